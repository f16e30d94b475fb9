#!/usr/bin/env bash
# run_fuzzer.sh FUZZER CORPUS SCRATCH: fuzzes for FUZZ_SECONDS (default 20;
# raise it by hand for a longer session, with ctest's --timeout beyond 25
# minutes). New inputs go to SCRATCH/new, never into the corpus in the
# repository; a crashing, leaking, sanitizer-reported or hanging (over 5 s)
# input is saved in SCRATCH/found, and its path is printed. Fails on any of
# those.
set -u
fuzzer=$1
corpus=$2
scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch/new" "$scratch/found" && cd "$scratch" || exit 1
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
exec "$fuzzer" -max_total_time="${FUZZ_SECONDS:-20}" -timeout=5 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$scratch/found/" "$scratch/new" "$corpus"
