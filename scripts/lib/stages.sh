# Stages of scripts/test: each is a shell function whose output goes to a
# log of its own, summed up in one line of standard output. Sourced after
# common.sh, not run.

STAGE_LOG_DIR="$TABLETOP_ROOT/build/test-logs"
FAILED_STAGES=()

# Lines worth showing when a stage fails: sanitizer and fuzzer verdicts,
# failed tests and the place where a crashing input was saved.
STAGE_DIGEST_PATTERN='ERROR: [A-Za-z]+Sanitizer|ERROR: libFuzzer|SUMMARY: |runtime error|_fuzz: |Test unit written|Slowest unit|\*\*\*Failed|\*\*\*Timeout|^FAIL|error:'

# run_stage NAME COMMAND [ARGUMENTS...]: runs the command with all its
# output in $STAGE_LOG_DIR/NAME.log and prints "NAME pass|FAIL SECONDS s".
# A failed stage is remembered in FAILED_STAGES and also shows a short
# digest of its log and the log's path. Returns the command's status.
run_stage() {
  local name=$1
  shift
  mkdir -p "$STAGE_LOG_DIR"
  local log="$STAGE_LOG_DIR/$name.log"
  local start=$SECONDS status=0
  "$@" >"$log" 2>&1 || status=$?
  local seconds=$((SECONDS - start))
  if [ "$status" -eq 0 ]; then
    printf '%-26s pass %5d s\n' "$name" "$seconds"
  else
    printf '%-26s FAIL %5d s  (status %d)\n' "$name" "$seconds" "$status"
    grep -E "$STAGE_DIGEST_PATTERN" "$log" | head -n 12 | sed 's/^/    /' | cut -c1-200
    echo "    full log: $log"
    FAILED_STAGES+=("$name")
  fi
  return "$status"
}
