# Driving the program's window on an X display with xdotool, as a user
# would. Sourced by scripts/run and by the black-box tests.

TABLETOP_TITLE="Game by -Morvane-"

# Prints the id of the visible window of process $1, waiting up to $2
# seconds (default 20); fails when the process ends or time runs out.
wait_for_window() {
  local pid=$1 seconds=${2:-20}
  local deadline=$((SECONDS + seconds)) id
  while [ $SECONDS -lt $deadline ]; do
    kill -0 "$pid" 2>/dev/null || return 1
    id=$(xdotool search --onlyvisible --pid "$pid" --name "^${TABLETOP_TITLE}\$" 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Saves a PNG of window $1 to $2. import grabs the X server while it reads
# the window; when the window's program dies meanwhile, import can wait on
# forever with the grab held, so it gets 20 seconds, which a capture never
# needs otherwise.
capture_window() {
  timeout --kill-after=5 20 import -window "$1" "$2" 2>/dev/null
}

# Waits until window $1 shows something other than black (the first frame
# has been drawn), up to $2 seconds; saves the last capture to $3. With a
# process id $4, gives up as soon as that process has ended.
wait_for_first_frame() {
  local id=$1 seconds=$2 file=$3 pid=${4:-}
  local deadline=$((SECONDS + seconds)) peak
  while [ $SECONDS -lt $deadline ]; do
    if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
      echo "error: the program ended before its first frame was seen" >&2
      return 1
    fi
    if capture_window "$id" "$file"; then
      peak=$(convert "$file" -format '%[fx:maxima]' info: 2>/dev/null)
      [ -n "$peak" ] && [ "$peak" != "0" ] && return 0
    fi
    sleep 0.2
  done
  return 1
}

# The cardinals of window $1's _NET_WM_ICON, one a line: for each image
# its width, its height, then its pixels as ARGB. xprop reads 250,000 bytes
# unless told otherwise; the program's icon is 357,416.
window_icon_cardinals() {
  xprop -len 1000000 -id "$1" -f _NET_WM_ICON 32c _NET_WM_ICON 2>/dev/null |
    sed -n 's/^_NET_WM_ICON(CARDINAL) = //p' | tr -d ' ' | tr ',' '\n'
}

# Presses and releases key $2 in window $1 through the XTEST extension:
# the window gets the input focus and the key goes to it like a real one.
press_key() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  xdotool key --clearmodifiers "$2"
}

# Waits up to $2 seconds for process $1, a child of this shell, to end and
# stores its exit status in EXIT_STATUS; kills it and fails on timeout.
EXIT_STATUS=
wait_for_exit() {
  local pid=$1 seconds=${2:-20}
  local deadline=$((SECONDS + seconds))
  while kill -0 "$pid" 2>/dev/null; do
    if [ $SECONDS -ge $deadline ]; then
      kill -9 "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null || true
      EXIT_STATUS=timeout
      return 1
    fi
    sleep 0.1
  done
  EXIT_STATUS=0
  wait "$pid" || EXIT_STATUS=$?
}

# capture_first_frame SCREENSHOT PROGRAM [ARGUMENT...]: starts PROGRAM on
# $DISPLAY, saves its first drawn frame to SCREENSHOT (removed first, so that
# no older picture can stand for it) and ends it with Esc. Stores the exit
# status in EXIT_STATUS. Fails, with the reason on standard error, when no
# window shows, the window stays black, no picture is saved or the program
# does not end after Esc.
capture_first_frame() {
  local screenshot=$1 pid window drawn=yes
  shift
  rm -f "$screenshot"
  "$@" &
  pid=$!
  if ! window=$(wait_for_window "$pid" 60); then
    echo "error: $1 showed no window" >&2
    wait_for_exit "$pid" 1 || true
    return 1
  fi
  wait_for_first_frame "$window" 30 "$screenshot" "$pid" || drawn=no
  press_key "$window" Escape
  if ! wait_for_exit "$pid" 30; then
    echo "error: $1 did not end after Esc" >&2
    return 1
  fi
  if [ ! -s "$screenshot" ]; then
    echo "error: no screenshot could be taken" >&2
    return 1
  fi
  if [ "$drawn" = no ]; then
    echo "error: the window stayed black: the scene was not drawn" >&2
    return 1
  fi
}
