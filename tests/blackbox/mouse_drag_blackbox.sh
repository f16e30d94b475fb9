#!/usr/bin/env bash
# The real tabletop binary ($1) on the X display of $DISPLAY, driven with
# the mouse through xdotool as a user would: drag player 1's first figure
# from its house onto its start field, then turn the view with a right drag,
# then Esc. The pointer is aimed with board_pixel ($2), which projects board
# points with the default camera; the screenshots show what happened.
set -u
program=$1
board_pixel=$2
source "$(dirname "$0")/../support/blackbox_common.sh"
source "$(dirname "$0")/../../scripts/lib/frame_probes.sh"

# Cells of the default board: (0, 0) holds figure id 1, (0, 4) is player
# 1's start field.
house=("$(cell_centre 0)" "$(cell_centre 0)")
start_field=("$(cell_centre 0)" "$(cell_centre 4)")
body_height=$BODY_HALF_HEIGHT

pixel() { "$board_pixel" "$@"; }

# Saves a screenshot of the window to $1; the test stops without one.
screenshot() {
  capture_window "$window" "$1" && [ -s "$1" ] || { echo "FAIL no screenshot"; exit 1; }
}

read -r house_body_x house_body_y < <(pixel "${house[0]}" "$body_height" "${house[1]}")
read -r start_body_x start_body_y < <(pixel "${start_field[0]}" "$body_height" "${start_field[1]}")
read -r corner_x corner_y < <(pixel 0.5 0 0.5)

"$program" >"$work/out" 2>"$work/err" &
pid=$!
if ! window=$(wait_for_window "$pid" 60); then
  echo "FAIL no window"; cat "$work/err"; exit 1
fi
if ! wait_for_first_frame "$window" 60 "$work/before.png"; then
  echo "FAIL nothing drawn"; exit 1
fi
sleep 0.5
screenshot "$work/before.png"
check_first_frame "$work/before.png" "$board_pixel" || fail "the first frame is not as it should be"

# The pixels are right: the figure stands in its house, the start field is
# free.
red_figure_at "$work/before.png" "$house_body_x" "$house_body_y" ||
  fail "no red figure in the house at start ($(colour_at "$work/before.png" "$house_body_x" "$house_body_y"))"
red_figure_at "$work/before.png" "$start_body_x" "$start_body_y" &&
  fail "a red figure on the start field at start"

# Left drag from the figure's foot to the start field's centre.
drag_figure

# Right drag to the left and up: the view turns and tilts, and the board's
# near right corner moves away from where it was.
corner_before=$(colour_at "$work/dragged.png" "$corner_x" "$corner_y")
xdotool mousemove --window "$window" 320 300
sleep 0.3
xdotool mousedown 3
sleep 0.3
for i in 1 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove --window "$window" $((320 - 12 * i)) $((300 - 4 * i))
  sleep 0.1
done
xdotool mouseup 3
sleep 1
screenshot "$work/turned.png"
changed=$(compare -metric AE -fuzz 10% "$work/dragged.png" "$work/turned.png" null: 2>&1)
if ! [[ "$changed" =~ ^[0-9]+$ ]]; then
  fail "screenshots not comparable: $changed"
elif [ "$changed" -lt $((640 * 480 / 4)) ]; then
  fail "the view did not turn: $changed pixels changed"
fi
[ "$(colour_at "$work/turned.png" "$corner_x" "$corner_y")" = "$corner_before" ] &&
  fail "the board's corner did not move"

quit_with_esc

finish "drag a figure and turn the view"
