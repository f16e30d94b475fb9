#!/usr/bin/env bash
# The real tabletop binary ($1) on the X display of $DISPLAY, played with
# the keyboard alone through xdotool: a figure of every player carried from
# its house to its start field (the focus reached with Shift+Tab for player
# 4, with Tab for the others; taken up and put down with Enter or Space),
# then the four moves undone with Ctrl+Z and redone with Ctrl+Y and
# Ctrl+Shift+Z. board_pixel ($2) tells where the cells show; the
# screenshots show where the figures stand. Then Esc.
set -u
program=$1
board_pixel=$2
source "$(dirname "$0")/../support/blackbox_common.sh"
source "$(dirname "$0")/../../scripts/lib/frame_probes.sh"

# Each player's corner house cell, holding its first figure, and its start
# field, both as "column row"; the arrow key that goes from one to the
# other in two steps with the default camera.
house=("0 0" "0 10" "10 10" "10 0")
start=("0 4" "4 10" "10 6" "6 0")

# "column row" of a cell and a height to the pixel that shows that point
# over the cell.
cell_pixel() {
  local column row
  read -r column row <<<"$1"
  "$board_pixel" "$(cell_centre "$column")" "$2" "$(cell_centre "$row")"
}
# Half way up a figure, and near its head, 5.5 units of a quarter field up,
# where the focus mark's band, drawn over the scene, does not reach.
HEAD_HEIGHT=0.0987

keys() {
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  xdotool key --clearmodifiers --delay 60 "$@"
}

screenshot() {
  sleep 1
  capture_window "$window" "$1" && [ -s "$1" ] || { echo "FAIL no screenshot"; exit 1; }
}

# figure_at IMAGE PLAYER CELL: the player's colour half way up or near the
# head of a figure there.
figure_at() {
  local height px py r g b
  for height in "$BODY_HALF_HEIGHT" "$HEAD_HEIGHT"; do
    read -r px py < <(cell_pixel "$3" "$height")
    read -r r g b < <(colour_at "$1" "$px" "$py")
    has_owners_colour "$r" "$g" "$b" "$2" && return 0
  done
  return 1
}

# unchanged_at IMAGE CELL: where a figure there would show, IMAGE shows what
# the first frame showed; a start field's own ring has its player's colour.
unchanged_at() {
  local height px py
  for height in "$BODY_HALF_HEIGHT" "$HEAD_HEIGHT"; do
    read -r px py < <(cell_pixel "$2" "$height")
    [ "$(colour_at "$1" "$px" "$py")" = "$(colour_at "$work/start.png" "$px" "$py")" ] || return 1
  done
}

# expect_places IMAGE WHERE WHAT: every player's first figure on its start
# field (WHERE "start") or in its house ("house"), and not at the other.
expect_places() {
  local image=$1 where=$2 what=$3 player here there
  for player in 1 2 3 4; do
    if [ "$where" = start ]; then
      here=${start[player - 1]} there=${house[player - 1]}
      figure_at "$image" "$player" "$there" &&
        fail "$what: player $player's figure still shows in its house"
    else
      here=${house[player - 1]} there=${start[player - 1]}
      unchanged_at "$image" "$there" ||
        fail "$what: something shows on player $player's start field"
    fi
    figure_at "$image" "$player" "$here" ||
      fail "$what: player $player's figure is not at cell $here"
  done
}

"$program" >"$work/out" 2>"$work/err" &
pid=$!
if ! window=$(wait_for_window "$pid" 60); then
  echo "FAIL no window"; cat "$work/err"; exit 1
fi
if ! wait_for_first_frame "$window" 60 "$work/start.png"; then
  echo "FAIL nothing drawn"; exit 1
fi
screenshot "$work/start.png"
check_first_frame "$work/start.png" "$board_pixel" || fail "the first frame is not as it should be"
expect_places "$work/start.png" house "at start"

# Player 4 (figure 13, the last but three): Shift+Tab from no focus.
keys shift+Tab shift+Tab shift+Tab shift+Tab Return Left Left Return
# On to players 1, 2 and 3, four figures apart.
keys Tab Tab Tab Tab space Down Down space
keys Tab Tab Tab Tab Return Right Right Return
keys Tab Tab Tab Tab space Up Up Return
screenshot "$work/moved.png"
expect_places "$work/moved.png" start "carried by keyboard"

keys ctrl+z ctrl+z ctrl+z ctrl+z
screenshot "$work/undone.png"
expect_places "$work/undone.png" house "after four undos"

keys ctrl+y ctrl+shift+z ctrl+y ctrl+shift+z
screenshot "$work/redone.png"
expect_places "$work/redone.png" start "after four redos"
changed=$(compare -metric AE -fuzz 10% "$work/moved.png" "$work/redone.png" null: 2>&1)
if ! [[ "$changed" =~ ^[0-9]+$ ]]; then
  fail "screenshots not comparable: $changed"
elif [ "$changed" -gt 100 ]; then
  fail "the redone frame differs from the one after the moves in $changed pixels"
fi

quit_with_esc

finish "carry a figure of every player with the keyboard, undo and redo"
