# Shared by the shell tests that drive the real program: the window helpers
# of scripts/lib, a work folder, the program's process ($pid) ended at exit,
# and a count of failed checks. Sourced, not run. A test that starts more
# than the program defines its own cleanup after sourcing this, and removes
# $work there too.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xwindow.sh"

source "$(dirname "${BASH_SOURCE[0]}")/shell_test.sh"
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# read_expected_console PROGRAM: what expected-console prints (the controls
# and the progress of content creation) into $work/expected_out; the test
# cannot go on without it.
read_expected_console() {
  if ! "$1" >"$work/expected_out"; then
    echo "FAIL expected-console could not tell the expected output"
    exit 1
  fi
}

# quit_with_esc [CASE]: Esc to the program's $window; fails unless the
# program ($pid) ends within 30 s with status 0 and without reporting GL
# errors on its standard error ($work/err).
quit_with_esc() {
  local prefix=${1:+$1: }
  press_key "$window" Escape
  if ! wait_for_exit "$pid" 30; then
    fail "${prefix}did not end after Esc"
  elif [ "$EXIT_STATUS" != 0 ]; then
    fail "${prefix}exit status $EXIT_STATUS"
  fi
  pid=
  if grep -q 'error: OpenGL error(s) occured' "$work/err"; then
    fail "${prefix}GL errors reported"; cat "$work/err"
  fi
}

# finish MESSAGE: keeps the screenshots where KEEP_SCREENSHOTS names a
# folder, says MESSAGE when every check passed, and exits with the verdict.
finish() {
  if [ -n "${KEEP_SCREENSHOTS:-}" ]; then cp "$work"/*.png "$KEEP_SCREENSHOTS"/; fi
  [ "$failures" -eq 0 ] && echo "ok   $1"
  exit $((failures > 0))
}
