#!/usr/bin/env bash
# scripts/release makes a release of a commit only: in a clone of this
# checkout with a change that is not committed (a changed file, or a new
# one), it stops before building anything, names the change, and leaves an
# earlier dist/ as it was; a word it does not know gets the usage. Needs git;
# skipped (77) without it or outside a git checkout.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
if ! command -v git >/dev/null || ! git -C "$root" rev-parse --verify -q HEAD >/dev/null; then
  echo "skipped: needs git and a git checkout"
  exit 77
fi
source "$(dirname "${BASH_SOURCE[0]}")/../support/shell_test.sh"

git clone --quiet --no-hardlinks "$root" "$work/clone" || { echo "FAIL cannot clone $root"; exit 1; }
clone=$work/clone
# The scripts as they are in this tree, committed in the clone.
cp "$root/scripts/release" "$clone/scripts/" && cp "$root"/scripts/lib/*.sh "$clone/scripts/lib/" &&
  git -C "$clone" add -A &&
  git -C "$clone" -c user.name=test -c user.email=test@example.invalid commit --quiet --allow-empty \
    -m "the scripts under test" || { echo "FAIL cannot commit the scripts in the clone"; exit 1; }
mkdir "$clone/dist" && echo earlier >"$clone/dist/marker"

# change: a shell command run in the clone; expected: the name git shows.
for case in "echo changed >>CHANGELOG.md|CHANGELOG.md" "echo new >new-file.txt|new-file.txt"; do
  change=${case%%|*} expected=${case#*|}
  (cd "$clone" && git checkout --quiet -- . && git clean --quiet -fd -e dist && eval "$change")
  status=0
  "$clone/scripts/release" >"$work/out" 2>&1 || status=$?
  [ "$status" -eq 1 ] || fail "'$change': status $status, not 1"
  grep -q "error: changes that are not committed" "$work/out" || fail "'$change': no error line"
  grep -qF "$expected" "$work/out" || fail "'$change': the change $expected is not named"
  grep -q "building with" "$work/out" && fail "'$change': it went on to build"
  [ "$(cat "$clone/dist/marker" 2>/dev/null)" = earlier ] || fail "'$change': dist/ was touched"
done

status=0
"$clone/scripts/release" --force >"$work/out" 2>&1 || status=$?
[ "$status" -eq 2 ] && grep -q "^usage: scripts/release" "$work/out" ||
  fail "an unknown word: status $status, output: $(cat "$work/out")"

[ $failures -eq 0 ] && echo "ok   scripts/release refuses changes that are not committed"
exit $((failures > 0))
