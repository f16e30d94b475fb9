#!/usr/bin/env bash
# The real tabletop binary ($1) under valgrind's memcheck on the X display
# of $DISPLAY: start, a few frames, a left drag of a figure (which picks it
# in GL selection mode), a right drag of the view, zoom keys, Esc. Aimed
# with board_pixel ($2); suppressions from $3; our sources are under $4.
#
# What counts: any error that the suppressions leave standing fails the
# test, and so does a definitely or indirectly lost block. The suppressions
# name only the dynamic loader, the GL driver and libXi, and only errors
# whose innermost frame, or leaks whose allocating caller, lies there. A
# failure counts the records whose innermost frame lies in our code.
#
# The driver is Mesa's llvmpipe, forced so that a machine with a GPU runs
# the same code. Under valgrind it reports nothing of its own but leaks;
# softpipe, though faster, branches on the storage of the shadow texture,
# which is made without data and stays undefined until the shadow capture
# fills it.
set -u
program=$1
board_pixel=$2
suppressions=$3
sources=$4
source "$(dirname "$0")/../support/blackbox_common.sh"

if ! command -v valgrind >/dev/null 2>&1; then
  echo "FAIL valgrind is not installed (Debian package valgrind)"
  exit 1
fi
# valgrind cannot run a program built with AddressSanitizer; the sanitizer
# run of the suite checks that build its own way.
if grep -q __asan_init "$program"; then
  echo "skipped: $program is built with AddressSanitizer"
  exit 77
fi

# Waits up to $2 seconds until window $1 shows something else than image
# $3; keeps the last capture in $4. Ends the test at once when the program
# ($pid) has ended: valgrind may stop it on a fault of its own.
wait_for_change() {
  local id=$1 seconds=$2 before=$3 after=$4
  local deadline=$((SECONDS + seconds)) changed
  while [ $SECONDS -lt $deadline ]; do
    program_ended && exit 1
    if capture_window "$id" "$after"; then
      changed=$(compare -metric AE -fuzz 5% "$before" "$after" null: 2>&1)
      [[ "$changed" =~ ^[0-9]+$ ]] && [ "$changed" -gt 1000 ] && return 0
    fi
    sleep 1
  done
  return 1
}

# Whether the program has ended; if so, says so with the lines of
# valgrind's log that tell why (its own failure, or the program's fatal
# signal), else with the log's end.
program_ended() {
  kill -0 "$pid" 2>/dev/null && return 1
  local why
  why=$(grep -E -A2 "the 'impossible' happened|storage exhausted|Process terminating" \
    "$work/valgrind.log" | head -n 12)
  echo "FAIL the program ended before Esc; valgrind's log says:"
  if [ -n "$why" ]; then echo "$why"; else tail -n 20 "$work/valgrind.log"; fi
}

# Player 1's first figure in its house, cell (0, 0), and its start field,
# cell (0, 4), on the default board.
read -r foot_x foot_y < <("$board_pixel" -0.4090909 0 -0.4090909)
read -r start_x start_y < <("$board_pixel" -0.4090909 0 -0.0818182)

# valgrind translates the program in blocks of up to 50 instructions by
# default. A block of the AVX2 noise kernel (eight gathers at a time, each
# unrolled into its lanes' loads) then outgrows the fixed scratch space of
# valgrind 3.24's translator, which stops the program with "VEX temporary
# storage exhausted" (GCC 14's code, Debian 13). Blocks of 10 instructions
# keep every translation small; memcheck checks the same instructions.
LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe \
  valgrind --tool=memcheck --vex-guest-max-insns=10 --error-exitcode=99 --track-origins=yes \
  --leak-check=full --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect \
  --keep-debuginfo=yes --num-callers=40 --fullpath-after= \
  --suppressions="$suppressions" --log-file="$work/valgrind.log" \
  "$program" >"$work/out" 2>"$work/err" &
pid=$!
start=$SECONDS

if ! window=$(wait_for_window "$pid" 300); then
  echo "FAIL no window"; cat "$work/err" "$work/valgrind.log"; exit 1
fi
if ! wait_for_first_frame "$window" 300 "$work/first.png" "$pid"; then
  program_ended || echo "FAIL nothing drawn"
  exit 1
fi
echo "first frame after $((SECONDS - start)) s"

# Every motion and zoom key asks for a frame. The drag comes first, while
# board_pixel's default camera is the one shown.
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" "$foot_x" "$foot_y"
sleep 1
xdotool mousedown 1
sleep 1
for i in 1 2 3 4 5; do
  xdotool mousemove --window "$window" $((foot_x + (start_x - foot_x) * i / 5)) \
    $((foot_y + (start_y - foot_y) * i / 5))
  sleep 1
done
xdotool mouseup 1
wait_for_change "$window" 300 "$work/first.png" "$work/dragged.png" ||
  fail "the left drag moved nothing"
echo "figure dragged after $((SECONDS - start)) s"

xdotool mousemove --window "$window" 320 300 mousedown 3
sleep 1
xdotool mousemove --window "$window" 280 280 mousemove --window "$window" 240 260 mouseup 3
wait_for_change "$window" 300 "$work/dragged.png" "$work/turned.png" ||
  fail "the right drag turned nothing"
echo "view turned after $((SECONDS - start)) s"

xdotool key --delay 50 plus plus plus
wait_for_change "$window" 300 "$work/turned.png" "$work/zoomed.png" ||
  fail "the zoom keys changed nothing"
echo "zoomed after $((SECONDS - start)) s"

xdotool key Escape
if ! wait_for_exit "$pid" 600; then
  fail "did not end after Esc"
fi
pid=
echo "ended after $((SECONDS - start)) s"

log=$work/valgrind.log
if ! grep -q "ERROR SUMMARY:" "$log"; then
  fail "valgrind did not finish its report"
  cat "$log"
  exit 1
fi

# One record per error, as valgrind prints them: a headline, the stack,
# maybe a second stack, and an empty line.
records() {
  sed 's/^==[0-9]*== \{0,1\}//' "$log" | awk '
    /^(Invalid|Conditional|Use of uninitialised|Syscall param|Mismatched|Source and destination|Argument|Jump to|Process terminating|Warning: invalid|[0-9,]+ (\([0-9,]+ direct, [0-9,]+ indirect\) )?bytes in [0-9,]+ blocks are)/ {
      inside = 1
    }
    inside { print }
    inside && /^$/ { inside = 0 }'
}
records >"$work/records"

errors=$(sed -n 's/.*ERROR SUMMARY: \([0-9,]*\) errors.*/\1/p' "$log" | tr -d ,)
if [ "$EXIT_STATUS" = 99 ] || [ "${errors:-1}" != 0 ]; then
  fail "valgrind reports ${errors:-?} errors (exit status $EXIT_STATUS)"
  # Where each record happened: its innermost frame outside valgrind's own
  # replacements of malloc, memcpy and the like.
  ours=$(awk -v src="$sources/" '
    BEGIN { RS = "" }
    {
      n = split($0, line, "\n")
      for (i = 2; i <= n; i++) {
        if (line[i] !~ /^ *(at|by) 0x/ || line[i] ~ /vgpreload_/) continue
        if (index(line[i], src) || index(line[i], "/usr/include/")) count++
        break
      }
    }
    END { print count + 0 }' "$work/records")
  echo "$ours of these records happened in our code:"
  cat "$work/records"
elif [ "$EXIT_STATUS" != 0 ]; then
  fail "exit status $EXIT_STATUS"
fi
grep -q "LEAK SUMMARY:\|All heap blocks were freed" "$log" || fail "valgrind ran no leak check"
if [ -s "$work/err" ]; then
  fail "standard error is not empty:"
  head -20 "$work/err"
fi

grep -E "ERROR SUMMARY|definitely lost:|indirectly lost:" "$log" | sed 's/^==[0-9]*== */valgrind: /'
[ $failures -eq 0 ] && echo "ok   start, frames, drags and Esc under memcheck"
exit $((failures > 0))
