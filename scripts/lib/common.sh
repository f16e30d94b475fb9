# Shared by scripts/run and scripts/test: package installation and the
# virtual X display. Sourced, not run.

TABLETOP_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Runs a command as root: directly when we are root, through sudo otherwise.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the Debian packages that are missing; silent when none is.
ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if ! as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null 2>&1; then
    as_root apt-get update -qq >/dev/null
    as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# What building and running the program needs.
RUN_PACKAGES=(cmake make g++ freeglut3-dev libglu1-mesa-dev libgl1-mesa-dri x11-utils)
# What running it without a display needs.
VIRTUAL_DISPLAY_PACKAGES=(xvfb xauth xdotool imagemagick)

# Configures and builds build/ as a Release build; extra arguments go to
# the build step (e.g. --target tabletop).
build_release() {
  cmake -S "$TABLETOP_ROOT" -B "$TABLETOP_ROOT/build" -DCMAKE_BUILD_TYPE=Release \
    -Wno-dev >/dev/null || return 1
  cmake --build "$TABLETOP_ROOT/build" -j "$(nproc)" "$@" >"$TABLETOP_ROOT/build/build.log" 2>&1 || {
    cat "$TABLETOP_ROOT/build/build.log" >&2
    return 1
  }
}

display_usable() {
  [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1
}

# Starts Xvfb on a free display number and exports DISPLAY; the server is
# stopped by stop_virtual_display (call it from a trap). -noreset: an X
# server resets itself whenever its last client leaves and refuses new
# connections meanwhile, which would fail the next test's window at random.
VIRTUAL_DISPLAY_PID=
start_virtual_display() {
  local size=${1:-1920x1080x24}
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "$size" -nolisten tcp -noreset >/dev/null 2>&1 &
    VIRTUAL_DISPLAY_PID=$!
    local tries
    for tries in $(seq 1 100); do
      if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
        export DISPLAY=":$n"
        return 0
      fi
      kill -0 "$VIRTUAL_DISPLAY_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null
    wait "$VIRTUAL_DISPLAY_PID" 2>/dev/null
  done
  echo "error: could not start a virtual X display (Xvfb)" >&2
  return 1
}

stop_virtual_display() {
  if [ -n "$VIRTUAL_DISPLAY_PID" ]; then
    kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null
    wait "$VIRTUAL_DISPLAY_PID" 2>/dev/null
    VIRTUAL_DISPLAY_PID=
  fi
}
