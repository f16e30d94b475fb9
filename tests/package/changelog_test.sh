#!/usr/bin/env bash
# The forms made from the changelog (packaging/changelog.cmake): the Debian
# changelog, the release notes and the AppStream releases, from a small
# changelog that holds what could break them (";", brackets, "&" and "<",
# backticks, wrapped items, an introduction, two versions); and the errors
# of a malformed changelog, each naming the file and line.
#   changelog_test.sh CMAKE CHANGELOG_SCRIPT
set -u
cmake=$1
script=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/shell_test.sh"

# form CHANGELOG FORMAT [VERSION]: the form on standard output, cmake's
# messages in $work/messages; fails as cmake fails.
form() {
  "$cmake" -DCHANGELOG="$1" -DFORMAT="$2" -DVERSION="${3:-}" \
    -DMAINTAINER="A Maintainer <someone@example.invalid>" -DOUTPUT="$work/out" \
    -P "$script" >"$work/messages" 2>&1 && cat "$work/out"
}

# expect NAME EXPECTED-FILE ACTUAL-FILE
expect() {
  if ! cmp -s "$2" "$3"; then
    fail "$1 differs from the expected text:"
    diff "$2" "$3" | head -n 20
  fi
}

cat >"$work/CHANGELOG.md" <<'EOF'
# Changes

An introduction that belongs to no version.

## 1.1.0 — 2027-02-28

Better in every way; really.

- A very long item that has to be wrapped in the Debian changelog because it is longer than a line
  there, with `code`, a [link](https://example.invalid) & a < sign.
- Short item.

## 1.0.0 - 2024-02-29

- The first; with a semicolon.
EOF

cat >"$work/debian" <<'EOF'
tabletop (1.1.0) unstable; urgency=medium

  * Better in every way; really.
  * A very long item that has to be wrapped in the Debian changelog because it
    is longer than a line there, with code, a [link](https://example.invalid) &
    a < sign.
  * Short item.

 -- A Maintainer <someone@example.invalid>  Sun, 28 Feb 2027 00:00:00 +0000

tabletop (1.0.0) unstable; urgency=medium

  * The first; with a semicolon.

 -- A Maintainer <someone@example.invalid>  Thu, 29 Feb 2024 00:00:00 +0000
EOF
form "$work/CHANGELOG.md" debian >"$work/debian.out" || fail "debian form: $(cat "$work/messages")"
expect "the Debian changelog" "$work/debian" "$work/debian.out"
if command -v dpkg-parsechangelog >/dev/null; then
  dpkg-parsechangelog -l "$work/debian.out" --all >/dev/null 2>"$work/parse.err" &&
    [ ! -s "$work/parse.err" ] || fail "dpkg-parsechangelog: $(cat "$work/parse.err")"
fi

# Versions of one day: each Debian entry later than the one below it.
cat >"$work/same-day.md" <<'EOF'
## 1.2.0 — 2026-12-13
- Third.
## 1.1.0 — 2026-12-13
- Second.
## 1.0.0 — 2026-12-12
- Before.
## 0.9.0 — 2026-12-12
- Before that.
EOF
form "$work/same-day.md" debian >"$work/same-day.out" || fail "same-day form: $(cat "$work/messages")"
times=$(sed -n 's/^ -- .*  \(.*\) +0000$/\1/p' "$work/same-day.out" | tr '\n' ';')
[ "$times" = "Sun, 13 Dec 2026 01:00:00;Sun, 13 Dec 2026 00:00:00;Sat, 12 Dec 2026 01:00:00;Sat, 12 Dec 2026 00:00:00;" ] ||
  fail "entries of one day dated '$times'"

cat >"$work/notes" <<'EOF'
# tabletop 1.1.0

Released on 2027-02-28.

Better in every way; really.

- A very long item that has to be wrapped in the Debian changelog because it is longer than a line there, with `code`, a [link](https://example.invalid) & a < sign.
- Short item.
EOF
form "$work/CHANGELOG.md" notes 1.1.0 >"$work/notes.out" || fail "notes form: $(cat "$work/messages")"
expect "the release notes" "$work/notes" "$work/notes.out"

cat >"$work/appstream" <<'EOF'
    <release version="1.1.0" date="2027-02-28">
      <description>
        <p>Better in every way; really.</p>
        <ul>
          <li>A very long item that has to be wrapped in the Debian changelog because it is longer than a line there, with code, a [link](https://example.invalid) &amp; a &lt; sign.</li>
          <li>Short item.</li>
        </ul>
      </description>
    </release>
    <release version="1.0.0" date="2024-02-29">
      <description>
        <ul>
          <li>The first; with a semicolon.</li>
        </ul>
      </description>
    </release>
EOF
form "$work/CHANGELOG.md" appstream >"$work/appstream.out" || fail "appstream form: $(cat "$work/messages")"
expect "the AppStream releases" "$work/appstream" "$work/appstream.out"

# Malformed changelogs: each case is the file's text, the arguments and a
# part of the expected message.
check_error() {
  local name=$1 text=$2 version=$3 message=$4
  printf '%s\n' "$text" >"$work/bad.md"
  if form "$work/bad.md" notes "$version" >/dev/null; then
    fail "$name: accepted"
  elif ! grep -qF -- "$message" "$work/messages"; then
    fail "$name: no message '$message' in: $(cat "$work/messages")"
  fi
}
check_error "heading without a date" $'# Changes\n\n## 1.0.0\n- x' 1.0.0 "bad.md:3: a version's heading"
check_error "date not in ISO form" $'## 1.0.0 — 13.12.2026\n- x' 1.0.0 "bad.md:1: a version's heading"
check_error "version given twice" $'## 1.0.0 — 2026-12-13\n- x\n## 1.0.0 — 2026-12-12' 1.0.0 \
  "bad.md:3: version 1.0.0 appears a second time"
check_error "no version" $'# Changes\n\nNothing yet.' 1.0.0 "no version heading"
check_error "no section for the version" $'## 1.0.0 — 2026-12-13\n- x' 2.0.0 \
  "no section for version 2.0.0"

[ $failures -eq 0 ] && echo "ok   changelog forms and errors"
exit $((failures > 0))
