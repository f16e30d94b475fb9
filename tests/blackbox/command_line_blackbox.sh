#!/usr/bin/env bash
# Starts the real tabletop binary ($1) on the X display of $DISPLAY with
# odd command lines, ends each run with an Esc key press, and checks its
# standard error and exit status.
set -u
program=$1
source "$(dirname "$0")/../support/blackbox_common.sh"

# check NAME EXPECTED_STDERR ARGS...: EXPECTED_STDERR holds the exact lines.
check() {
  local name=$1 expected=$2
  shift 2
  "$program" "$@" >"$work/out" 2>"$work/err" &
  local pid=$! window
  if ! window=$(wait_for_window "$pid" 60); then
    echo "FAIL $name: no window"; cat "$work/err"
    kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
    failures=$((failures + 1)); return
  fi
  press_key "$window" Escape
  if ! wait_for_exit "$pid" 30; then
    echo "FAIL $name: did not end after Esc"; failures=$((failures + 1)); return
  fi
  if [ "$EXIT_STATUS" != 0 ]; then
    echo "FAIL $name: exit status $EXIT_STATUS"; failures=$((failures + 1))
  fi
  if [ "$(cat "$work/err")" != "$expected" ]; then
    echo "FAIL $name: standard error differs"
    diff <(printf '%s\n' "$expected") "$work/err"
    failures=$((failures + 1))
  fi
  if ! grep -q '=== Controls ===' "$work/out"; then
    echo "FAIL $name: no controls text"; failures=$((failures + 1))
  fi
  echo "ok   $name"
}

range_error() {
  echo "error: value '$1' of argument '$2' is out of range ($3)"
}

check "defaults" ""
check "unknown word" "error: unknown argument 'bogus'" bogus --house-size 3
check "missing value" "error: argument '--board-size' must be followed by value" \
  --house-space 3 --board-size
check "board size 0" "$(range_error 0 --board-size '1 to 131072')" --board-size 0
check "negative board size" "$(range_error -7 --board-size '1 to 131072')" --board-size -7
check "negative house size" "$(range_error -1 --house-size '0 to 256')" --house-size -1
check "house size beyond 32 bits" "$(range_error 4294967298 --house-size '0 to 256')" \
  --house-size 4294967298
check "huge board size" "$(range_error 99999999999999999999 --board-size '1 to 131072')" \
  --board-size 99999999999999999999
check "not a number" "error: value 'abc' of argument '--board-size' is not a number" \
  --board-size abc
check "house size not a number" \
  "error: value '--board-size' of argument '--house-size' is not a number" --house-size --board-size
check "help as a value" "error: value '--help' of argument '--house-space' is not a number" \
  --house-space --help
check "show controls" "" --show-controls --board-size 9
check "board size 90 is odd but valid" "" --board-size 90
check "board size 200 is odd but valid" "" --board-size 200
check "house wider than its space" "" --house-size 5 --house-space 2
check "house size 0" "" --house-size 0
check "board size 1" "" --board-size 1
check "several errors in order" \
  "$(printf "error: unknown argument '-x'\n%s\nerror: argument '--house-size' must be followed by value" \
    "$(range_error 0 --board-size '1 to 131072')")" \
  -x --board-size 0 --house-size

exit $((failures > 0))
