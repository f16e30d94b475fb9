# Cross-building for 64-bit ARM Linux with Debian's cross-compilers and the
# arm64 libraries of a multiarch system (dpkg --add-architecture arm64):
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake ...
# Headers are shared between the architectures in /usr/include; libraries
# come only from the arm64 multiarch folders. Without this CMake takes the
# build machine's x86-64 libGL and libglut, and the link fails.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(TABLETOP_CROSS_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${TABLETOP_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TABLETOP_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${TABLETOP_CROSS_TRIPLET})

# The root is the machine's own: multiarch keeps the arm64 libraries in
# /usr/lib/aarch64-linux-gnu beside the x86-64 ones, and
# CMAKE_LIBRARY_ARCHITECTURE makes find_library look there first. Programs
# (gzip, desktop-file-validate) are the build machine's.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Only the arm64 folders: a library found in the plain /usr/lib or in the
# x86-64 folder would be the wrong architecture.
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu /lib/x86_64-linux-gnu)

# CTest runs the tests, and the build runs its own tools (the icon), through
# qemu-user; -L / lets the dynamic loader find the arm64 libraries of this
# machine.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)

# The Debian package is for arm64, whatever the build machine is.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
