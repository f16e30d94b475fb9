# Debian packages: what building and running tabletop needs, their
# installation, and the Debian mirror of this machine. Sourced, not run.

# What building and running the program needs. libglut-dev, not its old
# name freeglut3-dev: that is only a transitional package on Debian 12 and
# 13, which a later release drops.
RUN_PACKAGES=(cmake make g++ libglut-dev libglu1-mesa-dev libgl1-mesa-dri libx11-dev x11-utils)
# What running it without a display needs.
VIRTUAL_DISPLAY_PACKAGES=(xvfb xauth xdotool imagemagick)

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

# The URIs of this machine's apt sources, one a line, in their order: the
# deb822 files first, then the lines of sources.list (options in brackets
# skipped).
debian_mirrors() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk '$1 == "URIs:" { for (i = 2; i <= NF; i++) print $i }' "$file"
  done
  [ -f /etc/apt/sources.list ] &&
    sed -n 's/^deb[ \t]\+\(\[[^]]*\][ \t]\+\)\?\([^ \t]\+\).*/\2/p' /etc/apt/sources.list
  return 0
}

# debian_mirror [security]: the first Debian mirror of the apt sources, or
# with "security" the first of the security updates; nothing when there is
# none.
debian_mirror() {
  if [ "${1:-}" = security ]; then
    debian_mirrors | grep -- security | head -n 1
  else
    debian_mirrors | grep -v -- security | head -n 1
  fi
}
