# Shared by the black-box tests that run a build for another platform (under
# Wine or qemu-user) beside the Linux build of the same tree: a time limit
# for the whole test, a run of a program from start to Esc, and the drag of
# player 1's first figure onto its start field (drag_figure of
# frame_probes.sh). Sourced after blackbox_common.sh and frame_probes.sh,
# not run.
#
# The caller sets WINDOW_WAIT and FRAME_WAIT (seconds until the window
# shows and until its first frame is drawn) and DRAG_WAIT (until a drop has
# been drawn) where an emulator needs longer than the defaults.
WINDOW_WAIT=${WINDOW_WAIT:-90}
FRAME_WAIT=${FRAME_WAIT:-60}

# start_time_limit SECONDS: a watchdog ($watchdog) that ends this script,
# whose exit trap then ends everything it started (the caller's cleanup
# kills $watchdog). It sleeps a second at a time, so that nothing of it
# outlives the script by more than that.
watchdog=
start_time_limit() {
  local limit=$1
  trap 'exit 1' TERM
  (
    for ((second = 0; second < limit; ++second)); do sleep 1; done
    echo "FAIL time limit of $limit s reached"
    kill -TERM $$
  ) &
  watchdog=$!
}

# run_to_esc NAME PROGRAM...: starts the program with its output in
# $work/NAME.out and .err, waits for its first frame ($work/NAME.png), runs
# the command in $after_first_frame, presses Esc and stores the exit status
# in EXIT_STATUS.
after_first_frame=:
run_to_esc() {
  local name=$1
  shift
  "$@" >"$work/$name.out" 2>"$work/$name.err" &
  pid=$!
  if ! window=$(wait_for_window "$pid" "$WINDOW_WAIT"); then
    fail "$name: no window"
    cat "$work/$name.err"
    return 1
  fi
  if ! wait_for_first_frame "$window" "$FRAME_WAIT" "$work/$name.png"; then
    fail "$name: the window stayed black"
    return 1
  fi
  sleep 0.5
  capture_window "$window" "$work/$name.png" || fail "$name: no screenshot"
  $after_first_frame
  press_key "$window" Escape 2>/dev/null || fail "$name: cannot press Escape"
  if ! wait_for_exit "$pid" 30; then
    fail "$name: did not end after Esc"
  fi
  pid=
}
