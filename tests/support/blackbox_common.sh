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
