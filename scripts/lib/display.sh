# The X display: whether one is usable, and a virtual one (Xvfb) for the
# programs and tests that need GL without a screen. Sourced, not run.

display_usable() {
  [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1
}

# Starts Xvfb and exports DISPLAY; the server is stopped by
# stop_virtual_display (call it from a trap). The server picks a free display
# number itself (-displayfd) and reports it once it accepts connections: a
# number guessed from lock files could belong to a server of another root or
# container on this machine, whose lock files we cannot see but whose
# abstract socket we would connect to. -noreset: an X server resets itself
# whenever its last client leaves and refuses new connections meanwhile,
# which would fail the next test's window at random.
VIRTUAL_DISPLAY_PID=
start_virtual_display() {
  local size=${1:-1920x1080x24}
  local scratch
  scratch=$(mktemp -d) || return 1
  : >"$scratch/display"
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset \
    3>"$scratch/display" >"$scratch/log" 2>&1 &
  VIRTUAL_DISPLAY_PID=$!
  local number="" deadline=$((SECONDS + 60))
  while [ $SECONDS -lt $deadline ]; do
    # The number is written with a newline once the server is ready.
    if [ "$(tail -c 1 "$scratch/display" 2>/dev/null | od -An -c | tr -d ' ')" = '\n' ]; then
      number=$(head -n 1 "$scratch/display")
      break
    fi
    kill -0 "$VIRTUAL_DISPLAY_PID" 2>/dev/null || break
    sleep 0.1
  done
  if ! [[ "$number" =~ ^[0-9]+$ ]]; then
    echo "error: could not start a virtual X display (Xvfb):" >&2
    tail -n 5 "$scratch/log" >&2
    rm -rf "$scratch"
    stop_virtual_display
    return 1
  fi
  rm -rf "$scratch"
  export DISPLAY=":$number"
}

stop_virtual_display() {
  if [ -n "$VIRTUAL_DISPLAY_PID" ]; then
    kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null
    wait "$VIRTUAL_DISPLAY_PID" 2>/dev/null
    VIRTUAL_DISPLAY_PID=
  fi
}
