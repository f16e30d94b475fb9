#!/usr/bin/env bash
# try-installed.sh SCREENSHOT: starts the installed tabletop, as found on
# PATH, on a virtual display of its own, saves its first drawn frame to
# SCREENSHOT and ends it with Esc; fails unless the scene was drawn and the
# program ended with status 0. Needs Xvfb, xdotool and ImageMagick.
# scripts/check-fresh-machine runs it in a root where the package is
# installed.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/display.sh"
source "$(dirname "${BASH_SOURCE[0]}")/xwindow.sh"

program=$(command -v tabletop) || { echo "error: no tabletop on PATH ($PATH)" >&2; exit 1; }
echo "starting $program"
trap stop_virtual_display EXIT
start_virtual_display 1280x1024x24
capture_first_frame "$1" "$program"
echo "exit status $EXIT_STATUS"
[ "$EXIT_STATUS" = 0 ]
