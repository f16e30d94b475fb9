# Wine as it runs the Windows build: 64-bit only, in the prefix that
# WINEPREFIX names (the caller sets it: build-windows/deps/wineprefix), with
# the Debian wrapper's hint about a missing 32-bit Wine and all of Wine's
# debug channels off, so that a program's standard error is its own (and
# freeglut's). Sourced by scripts/lib/windows.sh and by the tests that run
# the exe, not run.

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no offer to install Mono or Gecko
WINE=${WINE:-wine}

# Creates the Wine prefix on first use; later starts take half a second.
ensure_wine_prefix() {
  [ -n "${WINEPREFIX:-}" ] || { echo "error: WINEPREFIX is not set" >&2; return 1; }
  [ -f "$WINEPREFIX/system.reg" ] && return 0
  mkdir -p "$WINEPREFIX"
  DISPLAY= "$WINE" wineboot --init >/dev/null 2>&1
  wineserver -w
  [ -f "$WINEPREFIX/system.reg" ] || {
    echo "error: could not create the Wine prefix $WINEPREFIX" >&2
    return 1
  }
}

# Ends every process of our Wine prefix (and only those).
stop_wine() {
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
  return 0
}
