# The 64-bit ARM Linux build: Debian's aarch64 cross-compilers, the arm64
# libraries through multiarch, and qemu-user to run what comes out on this
# machine. Sourced after common.sh by scripts/build-arm64 and scripts/test,
# not run.
#
# build-arm64/ (preset arm64) is one CMake build made as the Debian package
# is made (with Debian's hardening flags for arm64, installed under /usr
# with the program in /usr/games), with the tests that need no display
# beside the program; CPack packs it into
# build-arm64/tabletop_VERSION_arm64.deb. The build and ccache keep what did
# not change, so later runs rebuild little. What it made is checked against
# the build machine's own by the tests of build/ with the label arm64.

ARM64_ARCH=arm64
ARM64_PACKAGES=(g++-aarch64-linux-gnu qemu-user dpkg-dev file binutils cmake make
  libc6-dev:arm64 libglut-dev:arm64 libglu1-mesa-dev:arm64 libgl1-mesa-dri:arm64
  libx11-dev:arm64 libpng-dev:arm64 libgtest-dev:arm64)

ARM64_BUILD=$(preset_build_dir arm64)

# On an arm64 machine the ordinary build is the arm64 build: scripts/package
# makes its package and scripts/test tests it; there is nothing to cross.
arm64_is_native() {
  [ "$(dpkg --print-architecture 2>/dev/null)" = "$ARM64_ARCH" ]
}

# Packages of another architecture install only once dpkg knows it; the
# package lists then need its indexes too.
ensure_arm64_architecture() {
  dpkg --print-foreign-architectures | grep -qx "$ARM64_ARCH" && return 0
  echo "adding the $ARM64_ARCH architecture to dpkg"
  as_root dpkg --add-architecture "$ARM64_ARCH" && as_root apt-get update -qq >/dev/null
}

ensure_arm64_packages() {
  ensure_arm64_architecture || return 1
  ensure_packages "${ARM64_PACKAGES[@]}"
}

# The programs of the tests that need no display: every CTest entry without
# the label "gl" that is a target of the build (not a tool of this machine,
# such as desktop-file-validate).
arm64_unit_test_targets() {
  grep -Fxf <(cmake --build "$ARM64_BUILD" --target help | sed -n 's/^\.\.\. //p') \
    <((cd "$ARM64_BUILD" && ctest -N -LE gl) | sed -n 's/^ *Test *#[0-9]*: //p')
}

# build_arm64 [--package-only]: configures build-arm64/ and builds the
# program, its packaged files (icons, manual page, changelog) and, unless
# --package-only is given, the texture preview and the tests that need no
# display. Install rules then take what was built, without building all of
# the GL tests too.
build_arm64() {
  mkdir -p "$ARM64_BUILD"
  # The flags that Debian uses for arm64, not those of this machine.
  local flags
  flags=$(debian_build_flags "$ARM64_ARCH") || return 1
  mapfile -t flags <<<"$flags"
  configure_preset arm64 "${flags[@]}" "${COMPILER_LAUNCHER[@]}" >"$ARM64_BUILD/configure.log" 2>&1 || {
    cat "$ARM64_BUILD/configure.log" >&2
    echo "error: configuring the arm64 build failed" >&2
    return 1
  }
  local targets=(tabletop tabletop-docs tabletop-icons) tests
  if [ "${1:-}" != --package-only ]; then
    mapfile -t tests < <(arm64_unit_test_targets)
    targets+=(texture-preview "${tests[@]}")
  fi
  cmake --build "$ARM64_BUILD" -j "$(nproc)" --target "${targets[@]}" >"$ARM64_BUILD/build.log" 2>&1 || {
    grep -E 'error|Error' "$ARM64_BUILD/build.log" | head -n 30 >&2
    echo "error: the arm64 build failed; full log: $ARM64_BUILD/build.log" >&2
    return 1
  }
}

# The path of the arm64 package, once package_arm64 made it.
arm64_package_path() {
  debian_package_in "$ARM64_BUILD"
}

# Packs build-arm64/ into the Debian package; dpkg-shlibdeps computes its
# dependencies from the arm64 libraries that the binary links.
package_arm64() {
  debian_pack "$ARM64_BUILD" >"$ARM64_BUILD/package.log" 2>&1 || {
    cat "$ARM64_BUILD/package.log" >&2
    echo "error: the arm64 package could not be built" >&2
    return 1
  }
  arm64_package_path >/dev/null
}

# The display-free tests under qemu-user through CTest (the build's
# cross-compiling emulator). Emulation is slow: generous time limits.
run_arm64_unit_tests() {
  ctest --test-dir "$ARM64_BUILD" --output-on-failure -LE gl -j "$(nproc)" --timeout 600
}

# The two packages that the test arm64_package of build/ compares: the
# amd64 one that scripts/package makes and the arm64 one.
make_packages_to_compare() {
  local amd64_deb
  amd64_deb=$("$TABLETOP_ROOT/scripts/package" | tail -n 1) && [ -f "$amd64_deb" ] || {
    echo "error: scripts/package made no amd64 package to compare with" >&2
    return 1
  }
  package_arm64
}

# What the arm64 build made against what build/ makes, checks of build/
# (label arm64): the textures, the program on the virtual display ($DISPLAY
# must be set) and the package.
run_arm64_checks() {
  ctest --test-dir "$TABLETOP_ROOT/build" -L '^arm64$' --output-on-failure
}

# The stages of scripts/test for arm64, after the Linux build (build/ holds
# the program, texture-preview and board_pixel) and with the virtual display
# running.
run_arm64_stages() {
  if arm64_is_native; then
    echo "arm64-*: not run, this machine is arm64 itself (the main suite tests it)"
    return 0
  fi
  run_stage arm64-packages ensure_arm64_packages || return 1
  run_stage arm64-build build_arm64 || return 1
  run_stage arm64-tests run_arm64_unit_tests
  run_stage arm64-debs make_packages_to_compare
  run_stage arm64-checks run_arm64_checks
}
