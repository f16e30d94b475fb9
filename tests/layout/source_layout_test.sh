#!/usr/bin/env bash
# The layout check on the repository, and on small trees that each break it
# once, so that the check is seen to catch what it is there for.
source "$(dirname "${BASH_SOURCE[0]}")/../support/shell_test.sh"
check="$(dirname "${BASH_SOURCE[0]}")/check_layout.sh"
root=${1:?usage: source_layout_test.sh SOURCE_ROOT}

if ! output=$(bash "$check" "$root"); then
  fail "the repository breaks its layout:"
  echo "$output"
fi

# A sound tree: app on top of a room and the math.
sound() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/src/math" "$work/tree/src/controls" "$work/tree/src/app" "$work/tree/scripts"
  printf '#include <cmath>\n' >"$work/tree/src/math/vector.h"
  printf '#include "gl/gl_state.h"\n' >"$work/tree/src/controls/panel.cpp"
  printf '#include "controls/panel.h"\n#include "math/vector.h"\n' >"$work/tree/src/app/main.cpp"
  printf 'source "$TABLETOP_ROOT/scripts/lib/xwindow.sh"\n' >"$work/tree/scripts/record-demo"
}

sound
bash "$check" "$work/tree" >/dev/null || fail "a sound tree is refused"

# CASE|file to write|its line|the breach the check must name
while IFS='|' read -r name file text expected; do
  sound
  mkdir -p "$(dirname "$work/tree/$file")"
  printf '%s\n' "$text" >>"$work/tree/$file"
  if output=$(bash "$check" "$work/tree"); then
    fail "$name: not caught"
  elif [[ "$output" != *"$expected"* ]]; then
    fail "$name: reported as '$output'"
  fi
done <<'CASES'
a room includes from app|src/controls/panel.cpp|#include "app/game_state.h"|src/controls/panel.cpp:2: controls includes from app
math includes GL|src/math/vector.h|#include <GL/gl.h>|src/math/vector.h:2: math includes GL
a library the layout does not name|src/extras/extra.cpp|int x;|src/extras/: a library that the layout does not name
a script sources a test helper|scripts/record-demo|source "$TABLETOP_ROOT/tests/support/blackbox_common.sh"|scripts/record-demo:2: reaches into tests/
a script runs a test|scripts/release|bash "$TABLETOP_ROOT/tests/arm64/package_compare.sh" a b|scripts/release:1: reaches into tests/
the program's build compiles a test file|src/app/CMakeLists.txt|add_library(x STATIC ../../tests/support/fake_glut_get.cpp)|src/app/CMakeLists.txt:1: compiles a file of tests/
CASES

[ "$failures" -eq 0 ] && echo "ok   the layout holds, and each planted breach is caught"
exit $((failures > 0))
