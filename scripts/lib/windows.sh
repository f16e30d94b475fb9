# The Windows build: mingw-w64 cross-compilers, static freeglut built from
# Debian's source package, GoogleTest from Debian's sources, and Wine to run
# what comes out. Sourced after common.sh by scripts/build-windows and
# scripts/test, not run.
#
# Everything lives in build-windows/: the CMake build of tabletop (preset
# windows), and in deps/ the apt state that fetched freeglut's source, the
# freeglut and GoogleTest builds, their install prefix and the Wine prefix;
# tabletop-icon for this machine is built beside it (preset
# windows-host-tools, build-windows-host-tools/). Whatever is there already
# is kept, so only the first run builds the libraries and creates the Wine
# prefix.

# icoutils packs the exe's icon; with unzip and ImageMagick, the checks
# look into the zip and the resources. The build machine's own compiler,
# GL, GLUT and libpng build tabletop-icon for it.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 googletest cmake make
  icoutils unzip imagemagick g++ libglut-dev libglu1-mesa-dev libpng-dev)

WINDOWS_BUILD=$(preset_build_dir windows)
WINDOWS_DEPS="$WINDOWS_BUILD/deps"
# Where the preset windows expects freeglut and GoogleTest, which are built
# with its toolchain file (they are no project of ours, with no presets).
WINDOWS_PREFIX="$WINDOWS_DEPS/prefix"
WINDOWS_TOOLCHAIN="$TABLETOP_ROOT/cmake/mingw-w64-x86_64.cmake"
# Named with the version by package_windows.
WINDOWS_ZIP=

export WINEPREFIX="$WINDOWS_DEPS/wineprefix"
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"

# The freeglut that the exe carries: one Debian source package, the same
# whatever release the build machine runs, so that every Windows build of a
# version holds the same freeglut. Debian 12's, whose sources every Debian
# mirror keeps; the .dsc's checksum pins it, and the upstream archive must
# match the checksum that the .dsc gives.
FREEGLUT_SOURCE_SUITE=bookworm
FREEGLUT_SOURCE_VERSION=3.4.0-1
FREEGLUT_SOURCE_DSC_SHA256=74bbbf431dd96a8984603a6d9b1cac8ccfdfe9e2f57fee46924579f3e1a3ca78

# Downloads the pinned freeglut source package into
# $WINDOWS_DEPS/freeglut-src through an apt state of our own: a deb-src
# entry for the machine's Debian mirror, signed by Debian's archive keys, so
# neither the system's sources nor its package lists change.
fetch_freeglut_source() {
  local source_dir="$WINDOWS_DEPS/freeglut-src"
  local stamp="$source_dir/.debian-source-version"
  [ -f "$source_dir/CMakeLists.txt" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$FREEGLUT_SOURCE_VERSION" ] &&
    return 0
  local apt_dir="$WINDOWS_DEPS/apt" mirror
  mirror=$(debian_mirror)
  mirror=${mirror:-http://deb.debian.org/debian}
  rm -rf "$apt_dir/download"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/download"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror" \
    "$FREEGLUT_SOURCE_SUITE main" >"$apt_dir/sources.list"
  local apt_options=(-o "Dir::State=$apt_dir" -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::State::status=/var/lib/dpkg/status" -o "Dir::Cache=$apt_dir/cache"
    -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=/nonexistent"
    -o "APT::Sandbox::User=root")
  apt-get "${apt_options[@]}" update -qq || {
    echo "error: cannot read the source index of $mirror $FREEGLUT_SOURCE_SUITE" >&2
    return 1
  }
  (cd "$apt_dir/download" &&
    apt-get "${apt_options[@]}" source --download-only -qq "freeglut=$FREEGLUT_SOURCE_VERSION") || {
    echo "error: cannot download the source package freeglut $FREEGLUT_SOURCE_VERSION" \
      "of $FREEGLUT_SOURCE_SUITE from $mirror" >&2
    return 1
  }
  local dsc="$apt_dir/download/freeglut_$FREEGLUT_SOURCE_VERSION.dsc" archive sum name
  [ "$(sha256sum <"$dsc" 2>/dev/null | cut -d ' ' -f 1)" = "$FREEGLUT_SOURCE_DSC_SHA256" ] || {
    echo "error: $dsc is not the pinned freeglut $FREEGLUT_SOURCE_VERSION (SHA-256 differs)" >&2
    return 1
  }
  read -r sum name < <(awk '/^Checksums-Sha256:/ {inside = 1; next} /^[^ ]/ {inside = 0}
    inside && $3 ~ /\.orig\.tar\./ {print $1, $3}' "$dsc")
  archive="$apt_dir/download/$name"
  [ -n "$name" ] && [ "$(sha256sum <"$archive" 2>/dev/null | cut -d ' ' -f 1)" = "$sum" ] || {
    echo "error: the upstream archive ${name:-(none named)} does not match $dsc" >&2
    return 1
  }
  rm -rf "$source_dir" && mkdir -p "$source_dir"
  tar -xf "$archive" -C "$source_dir" --strip-components=1 &&
    echo "$FREEGLUT_SOURCE_VERSION" >"$stamp"
}

# cross_build_library NAME SOURCE_DIR [CMAKE OPTIONS...]: builds and
# installs a CMake project into $WINDOWS_PREFIX for Windows.
cross_build_library() {
  local name=$1 source_dir=$2
  shift 2
  cmake -S "$source_dir" -B "$WINDOWS_DEPS/$name-build" -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$WINDOWS_PREFIX" "${COMPILER_LAUNCHER[@]}" \
    -Wno-dev "$@" >/dev/null &&
    cmake --build "$WINDOWS_DEPS/$name-build" -j "$(nproc)" >"$WINDOWS_DEPS/$name-build.log" 2>&1 &&
    cmake --install "$WINDOWS_DEPS/$name-build" >/dev/null || {
    tail -n 30 "$WINDOWS_DEPS/$name-build.log" >&2
    echo "error: building $name for Windows failed" >&2
    return 1
  }
}

build_windows_libraries() {
  mkdir -p "$WINDOWS_DEPS"
  if [ ! -f "$WINDOWS_PREFIX/lib/libfreeglut_static.a" ]; then
    fetch_freeglut_source || return 1
    cross_build_library freeglut "$WINDOWS_DEPS/freeglut-src" -DFREEGLUT_BUILD_SHARED_LIBS=OFF \
      -DFREEGLUT_BUILD_STATIC_LIBS=ON -DFREEGLUT_BUILD_DEMOS=OFF || return 1
  fi
  # freeglut's notice, for the zip's THIRD-PARTY-LICENSES.txt.
  if [ ! -f "$WINDOWS_PREFIX/share/doc/freeglut/COPYING" ]; then
    fetch_freeglut_source && install -D -m 644 "$WINDOWS_DEPS/freeglut-src/COPYING" \
      "$WINDOWS_PREFIX/share/doc/freeglut/COPYING" || return 1
  fi
  if [ ! -f "$WINDOWS_PREFIX/lib/libgtest.a" ]; then
    cross_build_library googletest /usr/src/googletest -DBUILD_GMOCK=OFF || return 1
  fi
}

# The tests of the cross-build that run under Wine: every CTest entry
# without the label "gl" (they need a display) or "windows" (the checks of
# what the build made, run on this machine).
WINDOWS_UNDER_WINE='^(gl|windows)$'
windows_unit_tests() {
  ctest --test-dir "$WINDOWS_BUILD" -N -LE "$WINDOWS_UNDER_WINE" | sed -n 's/^ *Test *#[0-9]*: //p'
}

# Configures build-windows/ and builds tabletop.exe and the tests that need
# no display. tabletop-icon is built for this machine first: it draws the
# exe's icon, and the one of the cross-build is a Windows program.
build_windows() {
  build_windows_libraries || return 1
  build_preset windows-host-tools "${COMPILER_LAUNCHER[@]}" -- --target tabletop-icon || {
    echo "error: could not build tabletop-icon for this machine (for the exe's icon)" >&2
    return 1
  }
  configure_preset windows "${COMPILER_LAUNCHER[@]}" >"$WINDOWS_DEPS/configure.log" 2>&1 || {
    cat "$WINDOWS_DEPS/configure.log" >&2
    return 1
  }
  local targets
  mapfile -t targets < <(windows_unit_tests)
  cmake --build "$WINDOWS_BUILD" -j "$(nproc)" --target tabletop "${targets[@]}" \
    >"$WINDOWS_BUILD/build.log" 2>&1 || {
    grep -E 'error|Error' "$WINDOWS_BUILD/build.log" | head -n 30 >&2
    echo "error: the Windows build failed; full log: $WINDOWS_BUILD/build.log" >&2
    return 1
  }
}

# The version of the Windows build, from its CMake cache.
windows_version() {
  sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$WINDOWS_BUILD/CMakeCache.txt"
}

# The zip a Windows user downloads, tabletop-VERSION-windows-x86_64.zip in
# build-windows/: the stripped tabletop.exe, the players' README.txt,
# LICENSE.txt and THIRD-PARTY-LICENSES.txt (with Windows line ends, made by
# the build), in a folder named tabletop-VERSION. Sets WINDOWS_ZIP.
package_windows() {
  local version strip
  version=$(windows_version)
  strip=$(sed -n 's/^CMAKE_STRIP:[A-Z]*=//p' "$WINDOWS_BUILD/CMakeCache.txt")
  [ -n "$version" ] && [ -n "$strip" ] || {
    echo "error: no version or strip tool in $WINDOWS_BUILD/CMakeCache.txt; build first" >&2
    return 1
  }
  local folder="tabletop-$version" texts="$WINDOWS_BUILD/packaging/windows"
  local stage="$WINDOWS_BUILD/package/$folder"
  WINDOWS_ZIP="$WINDOWS_BUILD/$folder-windows-x86_64.zip"
  rm -rf "$WINDOWS_BUILD/package" "$WINDOWS_BUILD"/tabletop*-windows-x86_64.zip && mkdir -p "$stage"
  "$strip" -o "$stage/tabletop.exe" "$WINDOWS_BUILD/tabletop.exe" &&
    cp "$texts/README.txt" "$texts/LICENSE.txt" "$texts/THIRD-PARTY-LICENSES.txt" "$stage/" &&
    (cd "$WINDOWS_BUILD/package" && cmake -E tar cf "$WINDOWS_ZIP" --format=zip "$folder") || {
    echo "error: could not write $WINDOWS_ZIP" >&2
    return 1
  }
}

# What a Windows user gets: the zip's contents, the exe's icon and version
# resources, and a notice for every library that the linker map shows in
# the exe. A check of the Windows build (label windows), run on this machine.
check_windows_zip() {
  ctest --test-dir "$WINDOWS_BUILD" -L '^windows$' --output-on-failure
}

# The unit tests built for Windows, under Wine through CTest (the build's
# cross-compiling emulator), with one wineserver kept for all of them.
run_windows_unit_tests() {
  ensure_wine_prefix || return 1
  # Wine's own background processes start with the first program and hold
  # on to its standard output; started here, they hold nothing of CTest's.
  wineserver -p
  "$WINE" cmd /c exit >/dev/null 2>&1
  local status=0
  ctest --test-dir "$WINDOWS_BUILD" --output-on-failure -LE "$WINDOWS_UNDER_WINE" --timeout 120 ||
    status=$?
  stop_wine
  return "$status"
}

# The real tabletop.exe on the virtual display beside the Linux program of
# build/: checks of build/ (label windows); $DISPLAY must be set.
run_windows_blackbox() {
  ctest --test-dir "$TABLETOP_ROOT/build" -L '^windows$' --output-on-failure
}

# The stages of scripts/test for Windows, after the Linux build and with the
# virtual display running.
run_windows_stages() {
  run_stage windows-packages ensure_packages "${WINDOWS_PACKAGES[@]}" || return 1
  run_stage windows-build build_windows || return 1
  run_stage windows-unit-tests run_windows_unit_tests
  run_stage windows-blackbox run_windows_blackbox
  run_stage windows-zip package_windows && run_stage windows-zip-check check_windows_zip
}
