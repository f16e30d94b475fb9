# The sanitizer stage of scripts/test: the whole test suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer (preset asan, build-asan/)
# and run through CTest on the virtual display, GL tests included. Sourced
# after common.sh, not run.

ASAN_BUILD=$(preset_build_dir asan)
SANITIZER_SUPPRESSIONS="$TABLETOP_ROOT/tests/support/sanitizer"

build_asan() {
  build_preset asan || return 1
  ${CC:-cc} -shared -fPIC -O2 -Wall -Wextra -o "$ASAN_BUILD/keep_libraries_loaded.so" \
    "$SANITIZER_SUPPRESSIONS/keep_libraries_loaded.c"
}

# Runs the suite in build-asan/ with every sanitizer report written to a
# file of its own, so that a report from any process counts, even from a
# child whose exit status a test expects to be non-zero. Fails on a failed
# test or on any report; the reports are appended to the output.
run_asan_tests() {
  local reports="$ASAN_BUILD/sanitizer-reports"
  rm -rf "$reports"
  mkdir -p "$reports"
  local status=0
  (
    export LD_PRELOAD="$ASAN_BUILD/keep_libraries_loaded.so${LD_PRELOAD:+:$LD_PRELOAD}"
    # verify_asan_link_order=0 lets the preloaded library come before the
    # ASan runtime. It replaces only dlclose, whose interceptor merely notes
    # that a library was unloaded, and no library is unloaded any more.
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:verify_asan_link_order=0:log_path=$reports/asan"
    export LSAN_OPTIONS="suppressions=$SANITIZER_SUPPRESSIONS/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
    # A hung test fails after five minutes instead of eating the budget.
    ctest --test-dir "$ASAN_BUILD" --output-on-failure -j 2 --timeout 300
  ) || status=$?
  local report
  for report in "$reports"/*; do
    [ -e "$report" ] || continue
    echo "=== sanitizer report $report"
    cat "$report"
    status=1
  done
  return "$status"
}
