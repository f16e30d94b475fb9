#!/usr/bin/env bash
# The real tabletop binary ($1) on the X display of $DISPLAY, driven with
# the mouse through xdotool as a user would: drag player 1's first figure
# from its house onto its start field, then turn the view with a right drag,
# then Esc. The pointer is aimed with board_pixel ($2), which projects board
# points with the default camera; the screenshots show what happened.
set -u
program=$1
board_pixel=$2
source "$(dirname "$0")/../../scripts/lib/xwindow.sh"

work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# Default board: fields are 0.0718182 wide at a pitch of 0.0818182, the
# first centre at -0.4090909; the figure is 7 units of a quarter field tall,
# so half way up its body is at y = 3.5 * 0.0718182 / 4 = 0.0628.
house=(-0.4090909 -0.4090909)        # cell (0, 0), figure id 1
start_field=(-0.4090909 -0.0818182)  # cell (0, 4), player 1's start field
body_height=0.0628

pixel() { "$board_pixel" "$@"; }

# Saves a screenshot of the window to $1; the test stops without one.
screenshot() {
  capture_window "$window" "$1" && [ -s "$1" ] || { echo "FAIL no screenshot"; exit 1; }
}

# "R G B" of the 3 by 3 pixels around ($2, $3) in image $1, averaged.
colour_at() {
  convert "$1" -crop "3x3+$(($2 - 1))+$(($3 - 1))" +repage -scale '1x1!' \
    -format '%[fx:round(255*r)] %[fx:round(255*g)] %[fx:round(255*b)]' info:
}

# Whether a red figure shows at ($2, $3) of image $1: red well above green
# and blue. Neither the paper, the wood, the orange field rings nor the
# shadows are.
red_figure_at() {
  local r g b
  read -r r g b < <(colour_at "$@")
  [ "$r" -ge 60 ] && [ "$r" -ge $((2 * g)) ] && [ "$r" -ge $((2 * b)) ]
}

read -r foot_x foot_y < <(pixel "${house[0]}" 0 "${house[1]}")
read -r house_body_x house_body_y < <(pixel "${house[0]}" "$body_height" "${house[1]}")
read -r start_x start_y < <(pixel "${start_field[0]}" 0 "${start_field[1]}")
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

# The pixels are right: the figure stands in its house, the start field is
# free.
red_figure_at "$work/before.png" "$house_body_x" "$house_body_y" ||
  fail "no red figure in the house at start ($(colour_at "$work/before.png" "$house_body_x" "$house_body_y"))"
red_figure_at "$work/before.png" "$start_body_x" "$start_body_y" &&
  fail "a red figure on the start field at start"

# Left drag from the figure's foot to the start field's centre, in steps as
# a hand moves.
xdotool mousemove --window "$window" "$foot_x" "$foot_y"
sleep 0.3
xdotool mousedown 1
sleep 0.3
for i in 1 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove --window "$window" $((foot_x + (start_x - foot_x) * i / 10)) \
    $((foot_y + (start_y - foot_y) * i / 10))
  sleep 0.1
done
sleep 0.3
xdotool mouseup 1
sleep 1
screenshot "$work/dragged.png"

red_figure_at "$work/dragged.png" "$start_body_x" "$start_body_y" ||
  fail "no red figure on the start field after the drag ($(colour_at "$work/dragged.png" "$start_body_x" "$start_body_y"))"
red_figure_at "$work/dragged.png" "$house_body_x" "$house_body_y" &&
  fail "the red figure is still in its house after the drag"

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

press_key "$window" Escape
if ! wait_for_exit "$pid" 30; then
  fail "did not end after Esc"
elif [ "$EXIT_STATUS" != 0 ]; then
  fail "exit status $EXIT_STATUS"
fi
pid=
if grep -q 'error: OpenGL error(s) occured' "$work/err"; then
  fail "GL errors reported"; cat "$work/err"
fi

if [ -n "${KEEP_SCREENSHOTS:-}" ]; then cp "$work"/*.png "$KEEP_SCREENSHOTS"/; fi
[ $failures -eq 0 ] && echo "ok   drag a figure and turn the view"
exit $((failures > 0))
