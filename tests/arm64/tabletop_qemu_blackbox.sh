#!/usr/bin/env bash
# The arm64 program ($1) under qemu-user on the X display of $DISPLAY,
# beside the Linux program of the build machine ($2) built from the same
# tree:
#   - both print the same standard output and standard error, start to Esc;
#   - the first frame shows what the Linux frame shows (figure colours in
#     their houses, paper, wood, a shadow), and no pixel of it differs from
#     the Linux frame's by 2 % or more;
#   - a left drag moves player 1's first figure onto its start field;
#   - Esc ends it with status 0.
# board_pixel ($3) aims the pointer. Emulation makes the arm64 program slow:
# its scene takes 10 to 30 seconds to appear and each frame a moment, so
# the waits are long, and the whole run has a time limit of its own.
# Skipped (77) while there is no arm64 program.
set -u
arm64_program=$1
linux_program=$2
board_pixel=$3
if [ ! -f "$arm64_program" ]; then
  echo "skipped: no arm64 build ($arm64_program is missing; scripts/build-arm64 makes it)"
  exit 77
fi
here=$(dirname "$0")
source "$here/../support/blackbox_common.sh"
source "$here/../../scripts/lib/frame_probes.sh"
WINDOW_WAIT=120 FRAME_WAIT=150 DRAG_WAIT=60
source "$here/../support/side_by_side.sh"
read -r -a emulator <<<"${ARM64_EMULATOR:-qemu-aarch64 -L /}"

cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  [ -n "$watchdog" ] && kill "$watchdog" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
start_time_limit 400

run_to_esc linux "$linux_program"

after_first_frame=drag_figure
run_to_esc arm64 "${emulator[@]}" "$arm64_program"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS after Esc"

check_first_frame "$work/arm64.png" "$board_pixel" || fail "the first frame differs from Linux's"
# Beyond the probes, the whole frame: arm64's Mesa rounds a few thousand
# pixels differently, none by as much as 2 %.
changed=$(/usr/bin/compare -metric AE -fuzz 2% "$work/linux.png" "$work/arm64.png" null: 2>&1)
[ "$changed" = 0 ] || fail "the first frame differs from Linux's by 2 % or more: $changed pixels"

for stream in out:output err:error; do
  name=${stream#*:} stream=${stream%%:*}
  if ! cmp -s "$work/linux.$stream" "$work/arm64.$stream"; then
    fail "standard $name differs from Linux's"
    diff "$work/linux.$stream" "$work/arm64.$stream" | head -n 20
  fi
done

if [ -n "${KEEP_SCREENSHOTS:-}" ]; then cp "$work"/*.png "$KEEP_SCREENSHOTS"/; fi
[ $failures -eq 0 ] && echo "ok   arm64 tabletop under qemu-user: console, first frame, drag, Esc"
exit $((failures > 0))
