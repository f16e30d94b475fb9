#!/usr/bin/env bash
# start_virtual_display must get a display of its own while a foreign X
# server holds the number that would come first: a server of another root
# on this machine, whose lock file and socket file we cannot see but whose
# abstract socket is there. The foreign server is made one by removing its
# lock and socket files. Needs Xvfb and xdpyinfo; skipped (77) without them.
set -u
source "$(dirname "$0")/../../scripts/lib/display.sh"

if ! command -v Xvfb xdpyinfo >/dev/null; then
  echo "skipped: needs Xvfb and xdpyinfo"
  exit 77
fi

work=$(mktemp -d)
foreign_pid=
ours=()
cleanup() {
  local pid
  for pid in "${ours[@]}" $foreign_pid; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

# Prints the screen size of display $1, as xdpyinfo reports it.
screen_size() {
  xdpyinfo -display "$1" 2>/dev/null | awk '/dimensions:/ {print $2; exit}'
}

# The foreign server takes the number that a guess from the lock and socket
# files in our /tmp would give: the lowest without either. A server that we
# cannot see may hold it already (in a chroot, those of the machine outside);
# then the next number is tried.
foreign=
n=0
for _ in $(seq 1 20); do
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 320x200x24 -nolisten tcp >/dev/null 2>&1 &
  foreign_pid=$!
  for _ in $(seq 1 300); do
    kill -0 "$foreign_pid" 2>/dev/null || break
    if [ "$(screen_size ":$n")" = 320x200 ]; then
      foreign=":$n"
      rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
      break
    fi
    sleep 0.1
  done
  [ -n "$foreign" ] && break
  kill "$foreign_pid" 2>/dev/null
  wait "$foreign_pid" 2>/dev/null
  foreign_pid=
  n=$((n + 1))
done
[ -n "$foreign" ] || { echo "FAIL the foreign server did not start"; exit 1; }

# Two of ours, one after the other, each in a shell of its own as two
# scripts on this machine would be.
for size in 1280x1024 1920x1080; do
  (
    start_virtual_display "${size}x24" || exit 1
    echo "$DISPLAY $VIRTUAL_DISPLAY_PID" >"$work/ours-$size"
    # Keep the server: the test stops it.
    VIRTUAL_DISPLAY_PID=
  ) || fail "no virtual display for $size"
  [ -s "$work/ours-$size" ] || continue
  read -r display pid <"$work/ours-$size"
  ours+=("$pid")
  [ "$display" != "$foreign" ] || fail "$size: given the foreign server's $foreign"
  got=$(screen_size "$display")
  [ "$got" = "$size" ] || fail "$size: $display is not our server (screen $got)"
done
if [ ${#ours[@]} -eq 2 ]; then
  read -r first _ <"$work/ours-1280x1024"
  read -r second _ <"$work/ours-1920x1080"
  [ "$first" != "$second" ] || fail "both servers on $first"
fi

# Stopping ours leaves the foreign one running.
(
  VIRTUAL_DISPLAY_PID=${ours[0]:-}
  stop_virtual_display
)
[ "$(screen_size "$foreign")" = 320x200 ] || fail "the foreign server went away"

[ "$failures" -eq 0 ] && echo "ok   two displays of our own beside a foreign server on $foreign"
exit $((failures > 0))
