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

# The project's version, from the project() line of CMakeLists.txt.
project_version() {
  sed -n 's/^project(tabletop VERSION \([0-9][0-9.]*\).*/\1/p' "$TABLETOP_ROOT/CMakeLists.txt"
}

# The file that names who publishes tabletop: home page, issue tracker,
# AppStream ids and the package's maintainer.
TABLETOP_IDENTITY="$TABLETOP_ROOT/packaging/identity.cmake"

# The AppStream component id, which also names the desktop entry, as
# $TABLETOP_IDENTITY sets it.
tabletop_app_id() {
  sed -n 's/^set(TABLETOP_APP_ID \([^ )]*\))$/\1/p' "$TABLETOP_IDENTITY"
}

# identity_placeholders [FILE]: the settings of FILE (default
# $TABLETOP_IDENTITY) that still hold a reserved placeholder, a name under
# the top-level domain "invalid" (or a reverse-DNS id of one), one a line;
# nothing once all are real.
identity_placeholders() {
  grep -v '^ *#' "${1:-$TABLETOP_IDENTITY}" | grep -E '(^|[ ("<])invalid[.]|[.]invalid([/:>") ]|$)'
}

# write_source_archive FILE: the source archive of the commit checked out,
# gzipped tar with every file in a folder tabletop-VERSION/; what
# scripts/release ships and scripts/check-fresh-machine builds.
write_source_archive() {
  local version
  version=$(project_version)
  [ -n "$version" ] || { echo "error: no project version in CMakeLists.txt" >&2; return 1; }
  git -C "$TABLETOP_ROOT" archive --format=tar.gz --prefix="tabletop-$version/" -o "$1" HEAD
}

# What building and running the program needs. libglut-dev, not its old
# name freeglut3-dev: that is only a transitional package on Debian 12 and
# 13, which a later release drops.
RUN_PACKAGES=(cmake make g++ libglut-dev libglu1-mesa-dev libgl1-mesa-dri libx11-dev x11-utils)
# What running it without a display needs.
VIRTUAL_DISPLAY_PACKAGES=(xvfb xauth xdotool imagemagick)

# debian_build_flags [ARCH]: the CMake options, one a line, that build as
# Debian builds a package: Debian's compiler and linker flags with every
# hardening option (bindnow included, as lintian asks), for the architecture
# ARCH when given, else for this machine. Asked in the source tree, which
# the flags' file prefix map then names ".".
debian_build_flags() {
  local settings=(DEB_BUILD_MAINT_OPTIONS=hardening=+all) name
  local -A flag
  [ $# -gt 0 ] && settings+=(DEB_HOST_ARCH="$1")
  for name in CPPFLAGS CFLAGS CXXFLAGS LDFLAGS; do
    flag[$name]=$(cd "$TABLETOP_ROOT" && env "${settings[@]}" dpkg-buildflags --get "$name") || {
      echo "error: dpkg-buildflags cannot tell $name${1:+ for $1}" >&2
      return 1
    }
  done
  echo "-DCMAKE_C_FLAGS=${flag[CFLAGS]} ${flag[CPPFLAGS]}"
  echo "-DCMAKE_CXX_FLAGS=${flag[CXXFLAGS]} ${flag[CPPFLAGS]}"
  echo "-DCMAKE_EXE_LINKER_FLAGS=${flag[LDFLAGS]}"
}

# debian_pack FOLDER: packs the CMake build FOLDER into its Debian package
# with CPack, in place of any package made there before.
debian_pack() {
  rm -f "$1"/tabletop_*.deb && (cd "$1" && cpack -G DEB)
}

# debian_package_in FOLDER: the path of the one Debian package in FOLDER.
debian_package_in() {
  local debs=("$1"/tabletop_*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || {
    echo "error: no single Debian package in $1" >&2
    return 1
  }
  echo "${debs[0]}"
}

# build_release [CMAKE-OPTION...] [-- BUILD-OPTION...]: configures and
# builds build/ as a Release build, e.g. build_release -- --target tabletop.
build_release() {
  local configure=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    configure+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  cmake -S "$TABLETOP_ROOT" -B "$TABLETOP_ROOT/build" -DCMAKE_BUILD_TYPE=Release \
    "${configure[@]}" -Wno-dev >/dev/null || return 1
  cmake --build "$TABLETOP_ROOT/build" -j "$(nproc)" "$@" >"$TABLETOP_ROOT/build/build.log" 2>&1 || {
    cat "$TABLETOP_ROOT/build/build.log" >&2
    return 1
  }
}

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
