#!/usr/bin/env bash
# Starts the real tabletop binary ($1) on the X display of $DISPLAY, waits
# for its first frame, uses the zoom and fullscreen keys, ends it with Esc
# and checks its console output byte for byte (standard output against what
# expected-console, $2, prints) and its exit status; once more on a driver
# without anisotropic filtering, which must warn.
set -u
program=$1
expected_console=$2
source "$(dirname "$0")/../support/blackbox_common.sh"

read_expected_console "$expected_console"

# An X server started without -noreset resets whenever its last client
# leaves and refuses connections meanwhile: xdotool then fails, and is tried
# again.
send_key() {
  local attempt
  for attempt in 1 2 3 4 5; do
    press_key "$1" "$2" && return 0
    sleep 0.2
  done
  return 1
}

# Starts the program in the background (PID in program_pid), again when it
# could not connect to the X server for the same reason.
start_program() {
  local attempt
  for attempt in 1 2 3; do
    "$program" >"$work/out" 2>"$work/err" &
    program_pid=$!
    sleep 0.5
    if kill -0 "$program_pid" 2>/dev/null || ! grep -q 'failed to open display' "$work/err"; then
      return 0
    fi
    wait "$program_pid" 2>/dev/null
  done
  return 0
}

# run NAME EXPECTED_STDERR_FILE KEYS...: runs the program under the
# environment already exported, presses KEYS after the first frame, then Esc.
run() {
  local name=$1 expected_err=$2 failures_before=$failures
  shift 2
  start_program
  local pid=$program_pid window key
  if ! window=$(wait_for_window "$pid" 60); then
    fail "$name: no window"; cat "$work/err"
    kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
    return
  fi
  wait_for_first_frame "$window" 30 "$work/frame.png" || fail "$name: the window stayed black"
  for key in "$@"; do
    send_key "$window" "$key" || fail "$name: cannot press $key"
    sleep 0.2
  done
  send_key "$window" Escape || fail "$name: cannot press Escape"
  if ! wait_for_exit "$pid" 30; then
    fail "$name: did not end after Esc"
    return
  fi
  [ "$EXIT_STATUS" = 0 ] || fail "$name: exit status $EXIT_STATUS"
  if ! cmp -s "$work/expected_out" "$work/out"; then
    fail "$name: standard output differs"
    diff <(od -c "$work/expected_out") <(od -c "$work/out") | head -20
  fi
  if ! cmp -s "$expected_err" "$work/err"; then
    fail "$name: standard error differs"
    diff "$expected_err" "$work/err"
  fi
  [ "$failures" = "$failures_before" ] && echo "ok   $name"
}

: >"$work/no_err"
run "start, zoom, fullscreen twice, Esc" "$work/no_err" plus plus minus a z y f f

printf 'warning: GL_EXT_texture_filter_anisotropic not supported\n' >"$work/anisotropy_err"
MESA_EXTENSION_OVERRIDE=-GL_EXT_texture_filter_anisotropic \
  run "driver without anisotropic filtering" "$work/anisotropy_err"

exit $((failures > 0))
