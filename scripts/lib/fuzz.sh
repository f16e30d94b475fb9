# The fuzzing stages of scripts/test: the libFuzzer targets of tests/fuzz,
# built by clang with the sanitizers (preset fuzz, build-fuzz/), each a
# CTest test (label fuzz) that fuzzes for a short fixed budget from its
# corpus in tests/fuzz/corpus/NAME/. Sourced after common.sh, not run.

# clang and llvm are Debian's default version (14 on Debian 12, 19 on
# Debian 13); libFuzzer and the sanitizer runtimes come in a package named
# for that version, installed by ensure_fuzz_packages once clang is there.
FUZZ_PACKAGES=(clang llvm)
FUZZ_BUILD=$(preset_build_dir fuzz)

# Installs clang, llvm and the runtime libraries (libFuzzer, the sanitizers)
# of the clang that they bring.
ensure_fuzz_packages() {
  ensure_packages "${FUZZ_PACKAGES[@]}" || return 1
  local major
  major=$(clang -dumpversion | cut -d . -f 1)
  [[ "$major" =~ ^[0-9]+$ ]] || { echo "error: cannot tell the version of clang" >&2; return 1; }
  ensure_packages "libclang-rt-$major-dev"
}

# Only the fuzz targets and the GL-free libraries that they link are built.
build_fuzz() {
  build_preset fuzz -- --target tabletop_fuzz
}

# Each fuzzer for FUZZ_SECONDS (default 20; see tests/fuzz/run_fuzzer.sh),
# one after the other.
run_fuzz_tests() {
  ctest --test-dir "$FUZZ_BUILD" -L '^fuzz$' --output-on-failure
}
