# Cross-building for 64-bit Windows with Debian's mingw-w64 (the POSIX
# thread model, whose libstdc++ has std::thread and std::mutex):
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake ...
# Libraries built for the target (freeglut, GoogleTest) are found as CMake
# packages through CMAKE_PREFIX_PATH, which is searched before anything
# else; headers and libraries only in the mingw-w64 tree and below those
# prefixes, never the build machine's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TABLETOP_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TABLETOP_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TABLETOP_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TABLETOP_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TABLETOP_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# One exe a program, with the C and C++ runtimes inside: a Windows user
# needs no DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
