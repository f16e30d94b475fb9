#!/usr/bin/env bash
# The Windows program ($1, tabletop.exe) under Wine on the X display of
# $DISPLAY, beside the Linux program ($2) built from the same tree:
#   - both print the same standard output, start to Esc (lines ending in
#     \r\n on Windows, as its C runtime writes text);
#   - on standard error Windows adds only freeglut's two lines about
#     CreateDC, which it prints because under Wine $DISPLAY is set and it
#     hands that to CreateDC as a device name;
#   - the first frame shows what the Linux frame shows (figure colours in
#     their houses, paper, wood, a shadow);
#   - a left drag moves player 1's first figure onto its start field;
#   - the zoom and fullscreen keys work, and the window returns to 640 by
#     480 when it leaves fullscreen;
#   - Esc ends it with status 0;
#   - the window shows the exe's icon ($4, its 32 by 32 image): Wine hands
#     the window class's icon, which freeglut loads from the resource
#     GLUT_ICON, to X as _NET_WM_ICON.
# board_pixel ($3) aims the pointer. The Wine prefix is the caller's
# ($WINEPREFIX), made here when it is new; every process started here is
# ended here, wineserver included, and the whole run has a time limit of
# its own. Skipped (77) while there is no exe.
set -u
exe=$1
linux_program=$2
board_pixel=$3
icon_png=$4
if [ ! -f "$exe" ]; then
  echo "skipped: no Windows build ($exe is missing; scripts/build-windows makes it)"
  exit 77
fi
here=$(dirname "$0")
source "$here/../support/blackbox_common.sh"
source "$here/../../scripts/lib/frame_probes.sh"
source "$here/../support/side_by_side.sh"
source "$here/../../scripts/lib/wine.sh"

ensure_wine_prefix || exit 1
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  wineserver -k 2>/dev/null
  [ -n "$watchdog" ] && kill "$watchdog" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
start_time_limit 240

run_to_esc linux "$linux_program"

# The 32 by 32 image of the window's _NET_WM_ICON (width, height, then
# ARGB pixels, for each size) against the RGB bytes of $icon_png: less than
# 3 apart on average (the mirrored icon is 9 apart).
window_shows_icon() {
  local expected
  expected=$(/usr/bin/convert "$icon_png" -depth 8 rgb:- | od -An -tu1 -v | tr -s ' \n' ' ')
  window_icon_cardinals "$window" | awk -v expected="$expected" '
    BEGIN { n = split(expected, e, " "); state = "width" }
    state == "width" { w = $1; state = "height"; next }
    state == "height" { h = $1; left = w * h; i = 0; state = "pixels"; next }
    {
      if (w == 32 && h == 32) {
        found = 1
        r = int($1 / 65536) % 256; g = int($1 / 256) % 256; b = $1 % 256
        d = r - e[3 * i + 1]; total += d < 0 ? -d : d
        d = g - e[3 * i + 2]; total += d < 0 ? -d : d
        d = b - e[3 * i + 3]; total += d < 0 ? -d : d
      }
      ++i
      if (--left == 0) state = "width"
    }
    END {
      if (!found || n != 3072) { print "no 32 by 32 window icon"; exit 1 }
      if (total / 3072 >= 3) { printf "window icon %.1f apart on average\n", total / 3072; exit 1 }
    }'
}
# Then the zoom keys, and fullscreen on and off: the window is back at its
# size of 640 by 480.
use_the_window() {
  window_shows_icon || fail "the window does not show the icon of $icon_png"
  drag_figure
  local key size
  for key in plus plus minus a z y f f; do
    press_key "$window" "$key" 2>/dev/null || fail "cannot press $key"
    sleep 0.3
  done
  sleep 1
  size=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
  [ "$size" = 640x480 ] || fail "the window is $size after leaving fullscreen"
}
after_first_frame=use_the_window
run_to_esc windows "$WINE" "$exe"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS after Esc"

check_first_frame "$work/windows.png" "$board_pixel" || fail "the first frame differs from Linux's"

# The same text, each line ending as Windows ends it in text mode: \r\n.
crlf() { sed 's/$/\r/' "$@"; }
if ! cmp -s <(crlf "$work/linux.out") "$work/windows.out"; then
  fail "standard output differs from Linux's"
  diff <(crlf "$work/linux.out" | od -c) <(od -c "$work/windows.out") | head -n 20
fi
# freeglut names the program by its Windows path.
windows_path=$(winepath -w "$exe" 2>/dev/null)
{
  printf 'freeglut (%s): fgPlatformInitialize: CreateDC failed, Screen size info may be incorrect\n' \
    "$windows_path"
  printf "This is quite likely caused by a bad '-display' parameter\n"
} >"$work/allowed.err"
if ! cmp -s <(crlf "$work/allowed.err" "$work/linux.err") "$work/windows.err"; then
  fail "standard error has more than freeglut's CreateDC lines"
  diff <(crlf "$work/allowed.err" "$work/linux.err" | od -c) <(od -c "$work/windows.err") | head -n 20
fi

if [ -n "${KEEP_SCREENSHOTS:-}" ]; then cp "$work"/*.png "$KEEP_SCREENSHOTS"/; fi
[ $failures -eq 0 ] && echo "ok   tabletop.exe under Wine: console, first frame, drag, keys, Esc"
exit $((failures > 0))
