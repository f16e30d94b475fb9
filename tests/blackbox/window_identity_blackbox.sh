#!/usr/bin/env bash
# Starts the real tabletop binary ($1) on the X display of $DISPLAY and reads
# what the desktop knows of its window with xprop: the title, WM_CLASS
# ("tabletop", "tabletop"), _NET_WM_PID and, shortly after the first frame,
# _NET_WM_ICON with the icon in every installed size, opaque. Then ends it
# with Esc, and once more right after its first frame, while the icon may
# still be in the making: both end with status 0.
set -u
program=$1
source "$(dirname "$0")/../support/blackbox_common.sh"

# start NAME: starts the program; its window id in $window, or fails.
start() {
  "$program" >"$work/out" 2>"$work/err" &
  pid=$!
  if ! window=$(wait_for_window "$pid" 60); then
    fail "$1: no window"
    cat "$work/err"
    return 1
  fi
  wait_for_first_frame "$window" 30 "$work/frame.png" || fail "$1: the window stayed black"
}

# quit NAME: Esc, then status 0.
quit() {
  press_key "$window" Escape || fail "$1: cannot press Escape"
  if ! wait_for_exit "$pid" 30; then
    fail "$1: did not end after Esc"
  elif [ "$EXIT_STATUS" != 0 ]; then
    fail "$1: exit status $EXIT_STATUS"
  fi
  pid=
}

# The images of a _NET_WM_ICON printed as cardinals: "WxH" per image, then
# "opaque" or the first pixel that is not, then "end" or what is left over.
icon_images() {
  window_icon_cardinals "$window" |
    awk 'BEGIN { state = "width" }
         state == "width" { w = $1; state = "height"; next }
         state == "height" { h = $1; left = w * h; printf "%dx%d ", w, h; bad = "";
                             state = left > 0 ? "pixels" : "width"; next }
         state == "pixels" { if ($1 < 4278190080 && bad == "") bad = $1;
                             if (--left == 0) { printf "%s ", bad == "" ? "opaque" : "alpha:" bad;
                                                state = "width" } }
         END { print state == "width" ? "end" : "truncated" }'
}

if start "first run"; then
  title=$(xprop -id "$window" WM_NAME)
  [ "$title" = "WM_NAME(STRING) = \"$TABLETOP_TITLE\"" ] || fail "title: $title"
  class=$(xprop -id "$window" WM_CLASS)
  [ "$class" = 'WM_CLASS(STRING) = "tabletop", "tabletop"' ] || fail "class: $class"
  owner=$(xprop -id "$window" _NET_WM_PID)
  [ "$owner" = "_NET_WM_PID(CARDINAL) = $pid" ] || fail "pid: $owner (process $pid)"

  expected="32x32 opaque 48x48 opaque 64x64 opaque 128x128 opaque 256x256 opaque end"
  images=
  for _ in $(seq 100); do
    images=$(icon_images)
    [ "$images" = "$expected" ] && break
    sleep 0.1
  done
  [ "$images" = "$expected" ] || fail "icon: '$images', expected '$expected'"
  quit "first run"
fi

if start "Esc right after the first frame"; then
  quit "Esc right after the first frame"
fi

[ "$failures" = 0 ] && echo "ok   window class, pid and icon"
exit $((failures > 0))
