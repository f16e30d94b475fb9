# Shared by the shell tests: a work folder removed at exit and a count of
# failed checks. Sourced, not run; a test that needs more cleanup sets its
# own EXIT trap after sourcing this, and removes $work there too.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}
