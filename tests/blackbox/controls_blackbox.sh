#!/usr/bin/env bash
# The real tabletop binary ($1) as a player meets it: --version and --help
# answered without a display; with --show-controls the controls panel over
# the first frame until the first key, then shown and hidden with F1; the
# mouse wheel zooming, and a wheel notch in the middle of a left drag that
# keeps the figure held. The pointer is aimed with board_pixel ($2); the
# console is compared with expected-console ($3); $4 is the project's
# version.
set -u
program=$1
board_pixel=$2
expected_console=$3
version=$4
source "$(dirname "$0")/../support/blackbox_common.sh"
source "$(dirname "$0")/../../scripts/lib/frame_probes.sh"

# --- Answers without a display --------------------------------------------

# passed NAME: "ok" for a part of the test in which no check failed since
# the last call.
counted=0
passed() {
  [ "$failures" = "$counted" ] && echo "ok   $1"
  counted=$failures
}

# answer NAME ARGS...: runs the program without a display into $work/answer
# and $work/answer_err; fails unless it ends with status 0 and prints
# nothing on standard error.
answer() {
  local name=$1 status=0
  shift
  env -u DISPLAY "$program" "$@" >"$work/answer" 2>"$work/answer_err" || status=$?
  [ "$status" = 0 ] || fail "$name: exit status $status"
  [ -s "$work/answer_err" ] && fail "$name: standard error: $(cat "$work/answer_err")"
}

answer "--version" --version
[ "$(cat "$work/answer")" = "tabletop $version" ] || fail "--version printed: $(cat "$work/answer")"
answer "--version after other words" bogus --board-size abc --show-controls --version
[ "$(cat "$work/answer")" = "tabletop $version" ] || fail "--version after other words printed: $(cat "$work/answer")"

answer "--help" --help
cp "$work/answer" "$work/help"
for part in --board-size --house-size --house-space --show-controls --help --version \
  "Right or middle drag" "turn and tilt" "Backspace (not Esc)" Ctrl+Z Ctrl+Y F1 wheel \
  "man 6 tabletop"; do
  grep -qF -- "$part" "$work/help" || fail "--help does not mention $part"
done
answer "-h" -h
cmp -s "$work/answer" "$work/help" || fail "-h and --help differ"

status=0
"$program" --version >/dev/full 2>"$work/answer_err" || status=$?
[ "$status" != 0 ] || fail "a failed write of --version still ended with status 0"
grep -q '^error: ' "$work/answer_err" || fail "a failed write of --version said nothing"
passed "--version and --help"

# --- The controls panel -----------------------------------------------------

read_expected_console "$expected_console"

# screenshot FILE: the window now, after its last frame has settled.
screenshot() {
  sleep 0.7
  capture_window "$window" "$1" && [ -s "$1" ] || { echo "FAIL no screenshot"; exit 1; }
}

# differing A B [CROP]: how many pixels of two screenshots differ clearly.
differing() {
  local crop=${3:-640x480+0+0}
  /usr/bin/convert "$1" -crop "$crop" +repage "$work/crop_a.png"
  /usr/bin/convert "$2" -crop "$crop" +repage "$work/crop_b.png"
  local count
  count=$(/usr/bin/compare -metric AE -fuzz 8% "$work/crop_a.png" "$work/crop_b.png" null: 2>&1)
  # Not a number when they cannot be compared: every check on it fails.
  [[ "$count" =~ ^[0-9]+$ ]] && echo "$count" || echo "not-comparable"
}

# The frame without the panel, for comparison.
start() {
  "$program" "$@" >"$work/out" 2>"$work/err" &
  pid=$!
  window=$(wait_for_window "$pid" 60) || { echo "FAIL no window"; cat "$work/err"; exit 1; }
  wait_for_first_frame "$window" 60 "$work/first.png" || { echo "FAIL nothing drawn"; exit 1; }
}
stop() {
  press_key "$window" Escape
  wait_for_exit "$pid" 30 || fail "did not end after Esc"
  [ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"
  pid=
  [ -s "$work/err" ] && fail "standard error: $(cat "$work/err")"
}

start
screenshot "$work/plain.png"
stop

start --show-controls
screenshot "$work/panel.png"
# The panel in the upper left: its box darkens the scene and its letters
# are white; the bottom fifth of the frame, below the box, is the plain
# one.
[ "$(differing "$work/plain.png" "$work/panel.png" 300x120+20+20)" -gt 10000 ] ||
  fail "no controls panel at start with --show-controls"
[ "$(differing "$work/plain.png" "$work/panel.png" 640x96+0+384)" -lt 20 ] ||
  fail "the panel changed the frame outside its box"
read -r r g b < <(colour_at "$work/panel.png" 80 100)
[ "$r" -lt 120 ] || fail "the panel's box is not dark: rgb($r, $g, $b)"

press_key "$window" x
screenshot "$work/after_key.png"
[ "$(differing "$work/plain.png" "$work/after_key.png")" -lt 20 ] ||
  fail "the start panel stayed after the first key"
press_key "$window" F1
screenshot "$work/f1.png"
[ "$(differing "$work/panel.png" "$work/f1.png")" -lt 20 ] || fail "F1 did not show the panel"
press_key "$window" F1
screenshot "$work/f1_again.png"
[ "$(differing "$work/plain.png" "$work/f1_again.png")" -lt 20 ] || fail "F1 did not hide the panel"
passed "controls panel at start and on F1"

# --- The wheel ----------------------------------------------------------------

xdotool mousemove --window "$window" 320 240
for _ in 1 2 3 4 5; do xdotool click 4; sleep 0.1; done
screenshot "$work/zoomed_in.png"
[ "$(differing "$work/plain.png" "$work/zoomed_in.png")" -gt 30000 ] ||
  fail "the wheel did not zoom in"
for _ in 1 2 3 4 5; do xdotool click 5; sleep 0.1; done
screenshot "$work/zoomed_back.png"
[ "$(differing "$work/plain.png" "$work/zoomed_back.png")" -lt 200 ] ||
  fail "as many notches down did not zoom back"

# Player 1's first figure from its house onto its start field, with a
# notch in and one out half way.
notch_in_and_out() {
  xdotool click 4; sleep 0.3; xdotool click 5; sleep 0.3
}
drag_figure notch_in_and_out
passed "wheel zoom, and a notch in mid-drag"

stop
cmp -s "$work/out" "$work/expected_out" || fail "standard output differs from the expected console"

finish "help, version, the panel and the wheel"
