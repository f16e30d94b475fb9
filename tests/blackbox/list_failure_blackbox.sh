#!/usr/bin/env bash
# A build of the real program ($1) whose large allocations fail on request
# (fail_new_from_environment.cpp), on the X display of $DISPLAY, with
# houses of 256 by 256 figures: the field list (6.3 MB) and the figure list
# (4.2 MB) are its only requests of 4 MB or more. When either cannot be
# reserved the program must end by itself with status -1 (255), nothing on
# standard error, and on standard output what expected-console ($2) prints:
# the controls and the progress up to the last texture.
set -u
program=$1
expected_console=$2
source "$(dirname "$0")/../support/blackbox_common.sh"

read_expected_console "$expected_console"

# check NAME SERVED: the first SERVED requests of 4 MB or more go through.
check() {
  local name=$1 served=$2 failures_before=$failures
  TABLETOP_TEST_FAIL_NEW_FROM=4000000 TABLETOP_TEST_FAIL_NEW_AFTER=$served \
    "$program" --house-size 256 >"$work/out" 2>"$work/err" &
  local pid=$!
  if ! wait_for_exit "$pid" 120; then
    fail "$name: still running after two minutes"
    return
  fi
  [ "$EXIT_STATUS" = 255 ] || fail "$name: exit status $EXIT_STATUS"
  if [ -s "$work/err" ]; then
    fail "$name: standard error is not empty"
    cat "$work/err"
  fi
  if ! cmp -s "$work/expected_out" "$work/out"; then
    fail "$name: standard output differs"
    diff "$work/expected_out" "$work/out" | head -20
  fi
  [ "$failures" = "$failures_before" ] && echo "ok   $name"
}

check "no memory for the field list" 0
check "no memory for the figure list" 1

exit $((failures > 0))
