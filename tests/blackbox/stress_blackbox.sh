#!/usr/bin/env bash
# The real tabletop binary ($1, started with the arguments that follow $2)
# on the X display of $DISPLAY under a few
# thousand events of a restless user, sent through xdotool: pointer motion
# over the window and along its edges, clicks and drags of buttons 1 to 3
# (some carried out of the window), wheel clicks, the zoom and fullscreen
# keys and other keys, window resizes down to 1 by 1. Then the window must
# come back to 640 by 480 with the fullscreen key and still draw, and Esc
# must end the program with status 0, nothing on standard error and on
# standard output what expected-console ($2) prints.
#
# The events come from a fixed seed (printed; bash's generator) and are
# sent in batches of chained xdotool commands.
set -u
program=$1
expected_console=$2
shift 2
source "$(dirname "$0")/../support/blackbox_common.sh"

SEED=4711
EVENTS=3000
BATCH=150

read_expected_console "$expected_console"

"$program" "$@" >"$work/out" 2>"$work/err" &
pid=$!
if ! window=$(wait_for_window "$pid" 60); then
  echo "FAIL no window"; cat "$work/err"; exit 1
fi
wait_for_first_frame "$window" 60 "$work/frame.png" || { echo "FAIL nothing drawn"; exit 1; }
# Keys go to the window wherever the pointer is.
xdotool windowfocus --sync "$window"

echo "seed $SEED, $EVENTS events"
RANDOM=$SEED

# The size the window should have now; the program may lag behind, which
# only means that some positions fall outside the window.
width=640
height=480
screen_width=1920
screen_height=1080
toggles=0
sent=0
batch=()

# Uniform in [$1, $2] into $r.
rand() { r=$(($1 + RANDOM % ($2 - $1 + 1))); }

in_window() {
  rand 0 $((width - 1)); x=$r
  rand 0 $((height - 1)); y=$r
}

at_edge() {
  in_window
  rand 0 3
  case $r in
    0) x=0 ;;
    1) x=$((width - 1)) ;;
    2) y=0 ;;
    3) y=$((height - 1)) ;;
  esac
}

add() {
  batch+=("$@")
  sent=$((sent + 1))
}

move_to() { add mousemove --window "$window" "$1" "$2"; }

# The zoom keys, twice as often as the others: letters, capitals, white
# space, digits and keys that GLUT reports to no callback of the program.
KEYS=(plus minus a z y plus minus a z y b q x A Z Y F space Return Tab BackSpace Delete 1 0
  Left Up F1 Home)

any_key() {
  rand 0 $((${#KEYS[@]} - 1))
  add key --delay 1 "${KEYS[$r]}"
}

toggle_fullscreen() {
  add key --delay 1 f
  toggles=$((toggles + 1))
  if [ $((toggles % 2)) -eq 1 ]; then
    width=$screen_width; height=$screen_height
  else
    width=640; height=480
  fi
}

# A press, motion in steps (a quarter of them jump out of the window, to
# the right and below, where X goes on reporting the pointer to the window
# while the button is held), and the release.
drag() {
  local button=$1 steps step
  in_window
  move_to "$x" "$y"
  add mousedown "$button"
  rand 2 12; steps=$r
  for ((step = 0; step < steps; step++)); do
    # Now and then a key in the middle of the drag, fullscreen included.
    rand 0 99
    if [ "$r" -lt 1 ]; then
      toggle_fullscreen
    elif [ "$r" -lt 6 ]; then
      any_key
    fi
    rand -30 30; x=$((x + r))
    rand -30 30; y=$((y + r))
    rand 0 3
    if [ "$r" -eq 0 ]; then
      rand 1 400; x=$((width + r))
      rand 1 300; y=$((height + r))
    fi
    [ "$x" -lt 0 ] && x=0
    [ "$y" -lt 0 ] && y=0
    [ "$x" -ge "$screen_width" ] && x=$((screen_width - 1))
    [ "$y" -ge "$screen_height" ] && y=$((screen_height - 1))
    move_to "$x" "$y"
  done
  add mouseup "$button"
}

next_event() {
  rand 0 99
  if [ "$r" -lt 35 ]; then
    in_window; move_to "$x" "$y"
  elif [ "$r" -lt 45 ]; then
    at_edge; move_to "$x" "$y"
  elif [ "$r" -lt 62 ]; then
    drag 1
  elif [ "$r" -lt 70 ]; then
    rand 2 3; drag "$r"
  elif [ "$r" -lt 76 ]; then
    in_window; move_to "$x" "$y"
    rand 1 5; add click "$r"
  elif [ "$r" -lt 94 ]; then
    any_key
  elif [ "$r" -lt 97 ]; then
    toggle_fullscreen
  else
    # A user dragging the border; sizes down to a single pixel.
    rand 0 3
    case $r in
      0) width=1; height=1 ;;
      1) rand 1 1200; width=$r; height=1 ;;
      *) rand 40 1500; width=$r; rand 30 1000; height=$r ;;
    esac
    add windowsize "$window" "$width" "$height"
  fi
}

alive() { kill -0 "$pid" 2>/dev/null; }

while [ "$sent" -lt "$EVENTS" ]; do
  batch=()
  first=$sent
  while [ $((sent - first)) -lt $BATCH ] && [ "$sent" -lt "$EVENTS" ]; do next_event; done
  if ! alive; then
    fail "the program ended after fewer than $sent events"
    break
  fi
  xdotool "${batch[@]}" 2>>"$work/xdotool_err" || true
done
echo "sent $sent events, $toggles fullscreen toggles"

if alive; then
  # Out of fullscreen: 640 by 480 whatever size the window had before. The
  # program works through the queued events first.
  xdotool mouseup 1 mouseup 2 mouseup 3 2>/dev/null
  sleep 2
  if [ $((toggles % 2)) -eq 0 ]; then
    xdotool key --delay 1 f
    sleep 1
  fi
  xdotool key --delay 1 f
  geometry=
  for _ in $(seq 1 100); do
    geometry=$(xdotool getwindowgeometry "$window" 2>/dev/null | sed -n 's/^ *Geometry: //p')
    [ "$geometry" = 640x480 ] && break
    sleep 0.2
  done
  [ "$geometry" = 640x480 ] || fail "after leaving fullscreen the window is $geometry, not 640x480"
  # Still drawing: a motion asks for a frame, which must not be black.
  xdotool mousemove --window "$window" 320 240 mousemove --window "$window" 330 250
  wait_for_first_frame "$window" 60 "$work/end.png" || fail "the window is black at the end"
  # The input reached the program: the camera drags turned the view.
  changed=$(compare -metric AE -fuzz 10% "$work/frame.png" "$work/end.png" null: 2>&1)
  if ! [[ "$changed" =~ ^[0-9]+$ ]]; then
    fail "first and last frame not comparable: $changed"
  elif [ "$changed" -lt $((640 * 480 / 4)) ]; then
    fail "the view hardly changed: $changed pixels"
  fi
  xdotool windowfocus --sync "$window" 2>/dev/null
  xdotool key Escape
fi

if ! wait_for_exit "$pid" 180; then
  fail "did not end after Esc"
elif [ "$EXIT_STATUS" != 0 ]; then
  fail "exit status $EXIT_STATUS"
fi
pid=
if [ -s "$work/err" ]; then
  fail "standard error is not empty:"
  head -20 "$work/err"
fi
if ! cmp -s "$work/expected_out" "$work/out"; then
  fail "standard output differs"
  diff "$work/expected_out" "$work/out" | head -20
fi
if [ -s "$work/xdotool_err" ]; then
  echo "xdotool reported:"
  sort "$work/xdotool_err" | uniq -c | head -10
fi

finish "$sent events of random input, then Esc"
