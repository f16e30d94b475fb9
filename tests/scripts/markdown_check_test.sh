#!/usr/bin/env bash
# scripts/lib/check-markdown on small repositories made here: each holds one
# Markdown file (and the files it links to), and the check must pass it or
# name the fault with its file and line. Needs cmark-gfm and git; skipped
# (77) without them.
set -u
check="$(dirname "$0")/../../scripts/lib/check-markdown"

if ! command -v cmark-gfm git >/dev/null; then
  echo "skipped: needs cmark-gfm and git"
  exit 77
fi

source "$(dirname "${BASH_SOURCE[0]}")/../support/shell_test.sh"

good_table='| Option | Default |
|---|---|
| `--board-size N` | 11 |'

# Name, Markdown text of doc/guide.md, expected status, expected output
# (an extended regular expression). Every fixture repository also holds
# doc/picture.png, doc/notes.md and top.md, both without faults (so three
# Markdown files are checked), the ignored build/log.txt, doc/new.png and
# doc/pic*ure.png not yet added to git, and a file outside it,
# ../outside.md.
cases=(
  "good table and links|# Guide

$good_table

See [notes](notes.md), [a section](notes.md#usage), ![picture](picture.png),
[the top](../top.md), [the folder](.), <https://example.org> and [here](#guide).
<img src=\"picture.png\" alt=\"raw HTML\">|0|^3 Markdown files checked$"
  "header and divider differ|Text.

| Input | Effect |
|---|---|---|
| \`f\` | fullscreen ||1|^doc/guide.md:3: error: a table that does not render"
  "no divider row|| a | b |
| 1 | 2 ||1|^doc/guide.md:1: error: a table that does not render"
  "table inside a list item|- Options:

  | a | b |
  |---|
  | 1 | 2 ||1|^doc/guide.md:3: error: a table that does not render"
  "pipe lines in code are no table|    | not | a | table |
    |---|

\`\`\`
| also | code |
\`\`\`|0|^3 Markdown files checked$"
  "dead link|See [the manual](manual.md) for more.|1|^doc/guide.md:1: error: link to a file that is not in the repository: manual.md$"
  "dead image on a later line|Intro.

![demo](demo.gif)|1|^doc/guide.md:3: error: link to a file that is not in the repository: demo.gif$"
  "dead link in raw HTML|<p>
<img src=\"missing.png\">
</p>|1|^doc/guide.md:1: error: link to a file that is not in the repository: missing.png$"
  "dead reference link|See [notes][n].

[n]: notez.md|1|link to a file that is not in the repository: notez.md$"
  "link out of the repository|[outside](../../outside.md)|1|not in the repository: \.\./\.\./outside\.md$"
  "ignored file on disk|[log](../build/log.txt)|1|git does not track: \.\./build/log\.txt "
  "new file not yet added|![new](new.png)|1|^doc/guide.md:1: error: link to a file that git does not track: new\.png "
  "new file whose name is a pattern of a tracked one|![new](pic*ure.png)|1|^doc/guide.md:1: error: link to a file that git does not track: pic\*ure\.png "
  "anchors as GitHub makes them|# What \`scripts/test\` checks

## Setup

## Setup

[checks](#what-scriptstest-checks), [the second setup](#setup-1), [usage](notes.md#Usage).|0|^3 Markdown files checked$"
  "anchor to no heading|# Guide

[the setup](#setup)|1|^doc/guide.md:3: error: link to a heading that is not there: #setup$"
  "anchor to no heading of another file|[notes](notes.md#install)|1|^doc/guide.md:1: error: link to a heading that is not there: notes.md#install$"
  "escaped file name|![picture](pic%20ture.png)|1|not in the repository: pic%20ture\.png$"
)

make_repository() {
  local repository=$1 text=$2
  mkdir -p "$repository/doc" "$repository/build"
  printf '%s\n' "$text" >"$repository/doc/guide.md"
  printf '# Notes\n\n## Usage\n' >"$repository/doc/notes.md"
  printf '# Top\n' >"$repository/top.md"
  printf 'png\n' >"$repository/doc/picture.png"
  printf 'log\n' >"$repository/build/log.txt"
  printf 'build/\n' >"$repository/.gitignore"
  printf '# Outside\n' >"$(dirname "$repository")/outside.md"
  git -C "$repository" init -q && git -C "$repository" add -A
  # On disk but not yet added; the Markdown files not yet added are checked
  # all the same.
  printf 'png\n' >"$repository/doc/new.png"
  printf 'png\n' >"$repository/doc/pic*ure.png"
}

number=0
for entry in "${cases[@]}"; do
  name=${entry%%|*}
  expected_output=${entry##*|}
  rest=${entry%|*}
  expected_status=${rest##*|}
  rest=${rest%|*}
  text=${rest#"$name|"}
  number=$((number + 1))
  repository="$work/$number/repository"
  make_repository "$repository" "$text"
  output=$("$check" "$repository" 2>&1)
  status=$?
  if [ "$status" != "$expected_status" ]; then
    fail "$name: status $status, expected $expected_status; output: $output"
  elif ! grep -Eq -- "$expected_output" <<<"$output"; then
    fail "$name: output does not match /$expected_output/: $output"
  elif [ "$expected_status" = 1 ] && [ "$(grep -c ': error: ' <<<"$output")" != 1 ]; then
    fail "$name: not exactly one fault reported: $output"
  fi
done

# An unpacked source archive has no git: files on disk count, build
# folders hold no Markdown that is checked.
archive="$work/archive"
mkdir -p "$archive/docs" "$archive/build"
printf '![shot](docs/shot.png) [gone](docs/gone.md)\n' >"$archive/README.md"
printf 'png\n' >"$archive/docs/shot.png"
printf '| a | b |\n|---|\n' >"$archive/build/generated.md"
output=$("$check" "$archive" 2>&1)
[ $? = 1 ] && [ "$output" = "README.md:1: error: link to a file that is not in the repository: docs/gone.md
1 fault(s) in the Markdown files" ] || fail "source archive: $output"

output=$("$check" "$work/no-such-folder" 2>&1)
[ $? = 2 ] || fail "a missing folder is not reported as an error: $output"

[ $failures -eq 0 ] && echo "ok   $number Markdown fixtures and a source archive"
exit $((failures > 0))
