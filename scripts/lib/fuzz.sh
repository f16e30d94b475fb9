# The fuzzing stages of scripts/test: the libFuzzer targets of tests/fuzz,
# built by clang with the sanitizers in build-fuzz/, each run for a short
# fixed budget from its corpus in tests/fuzz/corpus/NAME/. Sourced after
# common.sh, not run.

# clang and llvm are Debian's default version (14 on Debian 12, 19 on
# Debian 13); libFuzzer and the sanitizer runtimes come in a package named
# for that version, installed by ensure_fuzz_packages once clang is there.
FUZZ_PACKAGES=(clang llvm)
FUZZ_BUILD="$TABLETOP_ROOT/build-fuzz"
FUZZ_TARGETS=(command_line matrix_invert noise_texels)
# Seconds of fuzzing per target; raise it for a longer session by hand.
FUZZ_SECONDS=${FUZZ_SECONDS:-20}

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
  cmake -S "$TABLETOP_ROOT" -B "$FUZZ_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DTABLETOP_FUZZ=ON -DTABLETOP_SANITIZE=ON -DTABLETOP_TESTS=OFF -DTABLETOP_BENCH=OFF \
    -Wno-dev || return 1
  cmake --build "$FUZZ_BUILD" -j "$(nproc)" --target tabletop_fuzz
}

# run_fuzzer NAME: fuzzes for FUZZ_SECONDS. New inputs go to a scratch
# directory in build-fuzz/, never into the corpus in the repository; a
# crashing, leaking, sanitizer-reported or hanging (over 5 s) input is saved
# there too, and its path is printed. Fails on any of those.
run_fuzzer() {
  local name=$1
  local scratch="$FUZZ_BUILD/runs/$name"
  rm -rf "$scratch"
  mkdir -p "$scratch/new" "$scratch/found"
  (
    cd "$scratch" || exit 1
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    "$FUZZ_BUILD/tests/fuzz/fuzz_$name" -max_total_time="$FUZZ_SECONDS" -timeout=5 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$scratch/found/" \
      "$scratch/new" "$TABLETOP_ROOT/tests/fuzz/corpus/$name"
  )
}
