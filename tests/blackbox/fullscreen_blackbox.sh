#!/usr/bin/env bash
# The real tabletop binary ($1) switched to fullscreen and back with 'f',
# on a screen of its own without a window manager (a kiosk session) and on
# one under twm: after each switch, with no other input, the window must
# show the whole scene at its new size. Without a window manager no further
# events follow the switch, so a first frame that the driver drew into a
# buffer of the old size would stay on the screen. That happened in about
# half the first switches after start, so each case starts the program a
# few times. Skipped (77) without twm.
set -u
program=$1
source "$(dirname "$0")/../support/blackbox_common.sh"
source "$(dirname "$0")/../../scripts/lib/common.sh"

command -v twm >/dev/null || { echo "skip: twm is not installed"; exit 77; }

SCREEN_WIDTH=1024
SCREEN_HEIGHT=768
ROUNDS=${FULLSCREEN_ROUNDS:-4}
wm_pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT

# Whether each corner of image $1, a quarter of its width and height,
# shows the scene: a frame of the old size in a larger window leaves the
# rest black beyond it.
whole_scene() {
  local image=$1 corner mean
  for corner in NorthWest NorthEast SouthWest SouthEast; do
    mean=$(convert "$image" -gravity "$corner" -crop 25%x25%+0+0 +repage -format '%[fx:mean]' \
      info: 2>/dev/null)
    [ -n "$mean" ] && awk -v m="$mean" 'BEGIN { exit !(m > 0.1) }' || {
      echo "the $corner corner is black (mean ${mean:-unknown})"
      return 1
    }
  done
}

# The window's size as "WxH", by xdotool.
window_size() {
  xdotool getwindowgeometry "$window" 2>/dev/null | sed -n 's/^ *Geometry: //p'
}

# check_after_f CASE ROUND SIZE: waits, without any input or query of the
# window, for the switch and its frames to settle, then checks a screenshot
# and the window's size.
check_after_f() {
  sleep 2
  capture_window "$window" "$work/shot.png" || { fail "$1, round $2: no screenshot"; return; }
  local size why
  size=$(window_size)
  [ "$size" = "$3" ] || { fail "$1, round $2: the window is $size, not $3"; return; }
  why=$(whole_scene "$work/shot.png") || {
    fail "$1, round $2, at $3: not the whole scene: $why"
    [ -n "${KEEP_SCREENSHOTS:-}" ] && cp "$work/shot.png" "$KEEP_SCREENSHOTS/${1// /_}-$2-$3.png"
  }
}

# play CASE ROUND: starts the program, 'f' into fullscreen and out again,
# Esc.
play() {
  "$program" >"$work/out" 2>"$work/err" &
  pid=$!
  if ! window=$(wait_for_window "$pid" 60); then
    fail "$1: no window"; cat "$work/err"; return
  fi
  wait_for_first_frame "$window" 60 "$work/first.png" || { fail "$1: nothing drawn"; return; }
  press_key "$window" f
  check_after_f "$1" "$2" "${SCREEN_WIDTH}x$SCREEN_HEIGHT"
  press_key "$window" f
  check_after_f "$1" "$2" 640x480
  quit_with_esc "$1"
}

# play_rounds CASE: ROUNDS starts; the first switch after start went wrong
# most often.
play_rounds() {
  local round
  for round in $(seq "$ROUNDS"); do play "$1" "$round"; done
}

start_virtual_display "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24" || exit 1
play_rounds "without a window manager"
stop_virtual_display

start_virtual_display "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24" || exit 1
# New windows placed where they ask, not by the user's hand; the one font
# that Xvfb has without font packages.
{
  echo 'RandomPlacement'
  echo 'UsePPosition "on"'
  for font in TitleFont ResizeFont MenuFont IconFont IconManagerFont; do echo "$font \"fixed\""; done
} >"$work/twmrc"
twm -f "$work/twmrc" >"$work/twm.log" 2>&1 &
wm_pid=$!
sleep 1
kill -0 "$wm_pid" 2>/dev/null || { fail "twm did not start"; cat "$work/twm.log"; exit 1; }
play_rounds "under twm"

[ $failures -eq 0 ] && echo "ok   fullscreen and back shows the whole scene, with and without a window manager"
exit $((failures > 0))
