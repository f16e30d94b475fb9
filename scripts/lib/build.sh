# The builds: the configurations named in CMakePresets.json, configured
# and built, and the Debian package made from one. Sourced after
# TABLETOP_ROOT is set (common.sh), not run.

# ccache, where it is installed, for the builds that are made again and
# again (the cross-builds and the libraries they need); CMake options.
COMPILER_LAUNCHER=()
if command -v ccache >/dev/null; then
  COMPILER_LAUNCHER=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# configure_preset PRESET [CMAKE-OPTION...]: configures the build of that
# preset; the options add what depends on this machine.
configure_preset() {
  cmake -S "$TABLETOP_ROOT" --preset "$@"
}

# preset_build_dir PRESET: the build folder of a preset, as
# CMakePresets.json names them: build-PRESET/, but build/ for release.
preset_build_dir() {
  case $1 in
    release) echo "$TABLETOP_ROOT/build" ;;
    *) echo "$TABLETOP_ROOT/build-$1" ;;
  esac
}

# debian_build_flags [ARCH]: the CMake options, one a line, that build as
# Debian builds a package: Debian's compiler and linker flags with every
# hardening option (bindnow included, as lintian asks), for the architecture
# ARCH when given, else for this machine. Asked in the source tree, which
# the flags' file prefix map then names ".".
debian_build_flags() {
  local settings=(DEB_BUILD_MAINT_OPTIONS=hardening=+all) name
  local -A flag
  [ $# -gt 0 ] && settings+=(DEB_HOST_ARCH="$1")
  for name in CPPFLAGS CFLAGS CXXFLAGS LDFLAGS; do
    flag[$name]=$(cd "$TABLETOP_ROOT" && env "${settings[@]}" dpkg-buildflags --get "$name") || {
      echo "error: dpkg-buildflags cannot tell $name${1:+ for $1}" >&2
      return 1
    }
  done
  echo "-DCMAKE_C_FLAGS=${flag[CFLAGS]} ${flag[CPPFLAGS]}"
  echo "-DCMAKE_CXX_FLAGS=${flag[CXXFLAGS]} ${flag[CPPFLAGS]}"
  echo "-DCMAKE_EXE_LINKER_FLAGS=${flag[LDFLAGS]}"
}

# debian_pack FOLDER: packs the CMake build FOLDER into its Debian package
# with CPack, in place of any package made there before.
debian_pack() {
  rm -f "$1"/tabletop_*.deb && (cd "$1" && cpack -G DEB)
}

# debian_package_in FOLDER: the path of the one Debian package in FOLDER.
debian_package_in() {
  local debs=("$1"/tabletop_*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || {
    echo "error: no single Debian package in $1" >&2
    return 1
  }
  echo "${debs[0]}"
}

# build_preset PRESET [CMAKE-OPTION...] [-- BUILD-OPTION...]: configures
# and builds the build of that preset, e.g. build_preset release -- --target
# tabletop. The build's output goes to build.log in its folder, shown when
# the build fails.
build_preset() {
  local preset=$1 configure=() dir
  shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    configure+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  dir=$(preset_build_dir "$preset")
  configure_preset "$preset" "${configure[@]}" >/dev/null || return 1
  cmake --build "$dir" -j "$(nproc)" "$@" >"$dir/build.log" 2>&1 || {
    cat "$dir/build.log" >&2
    return 1
  }
}

# build_release [CMAKE-OPTION...] [-- BUILD-OPTION...]: build_preset release.
build_release() {
  build_preset release "$@"
}
