#!/usr/bin/env bash
# The arm64 Debian package ($1) against the amd64 one ($2) built from the
# same tree: the same control fields but for the architecture and the
# installed size, dependencies included (each computed by dpkg-shlibdeps
# from its own binary); the same files with the same modes; every file but
# the program with the same bytes (the icons are drawn at build time by the
# build's own code, under qemu-user for arm64); the program an arm64
# executable, stripped. lintian, where it is installed, must find no error.
set -u
arm64_deb=$1
amd64_deb=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/shell_test.sh"
for deb in "$arm64_deb" "$amd64_deb"; do
  dpkg-deb --info "$deb" >/dev/null 2>&1 || { echo "FAIL $deb is no Debian package"; exit 1; }
done

[ "$(dpkg-deb -f "$arm64_deb" Architecture)" = arm64 ] ||
  fail "Architecture is '$(dpkg-deb -f "$arm64_deb" Architecture)', not arm64"
[ "$(dpkg-deb -f "$amd64_deb" Architecture)" = amd64 ] ||
  fail "the package to compare with is no amd64 package"
# The control fields, one field a line (continuations kept with theirs).
fields() { dpkg-deb -f "$1" | grep -vE '^(Architecture|Installed-Size):'; }
if ! diff <(fields "$amd64_deb") <(fields "$arm64_deb") >/dev/null; then
  fail "control fields differ from the amd64 package's (< amd64, > arm64):"
  diff <(fields "$amd64_deb") <(fields "$arm64_deb") | head -n 20
fi
[ -n "$(dpkg-deb -f "$arm64_deb" Depends)" ] || fail "Depends is empty"

# Mode, owner and path of every entry.
entries() { dpkg-deb -c "$1" | awk '{ print $1, $2, $NF }'; }
if ! diff <(entries "$amd64_deb") <(entries "$arm64_deb") >/dev/null; then
  fail "the files differ from the amd64 package's (< amd64, > arm64):"
  diff <(entries "$amd64_deb") <(entries "$arm64_deb") | head -n 20
fi

program=usr/games/tabletop
sums() { dpkg-deb -I "$1" md5sums | grep -v " $program\$"; }
if ! diff <(sums "$amd64_deb") <(sums "$arm64_deb") >/dev/null; then
  fail "files other than the program differ from the amd64 package's (< amd64, > arm64):"
  diff <(sums "$amd64_deb") <(sums "$arm64_deb") | head -n 20
fi

dpkg-deb -x "$arm64_deb" "$work"
kind=$(file -b "$work/$program")
case $kind in
  *"ELF 64-bit LSB"*"ARM aarch64"*"interpreter /lib/ld-linux-aarch64.so.1"*", stripped"*) ;;
  *) fail "/$program is no stripped arm64 executable: $kind" ;;
esac

if command -v lintian >/dev/null; then
  lintian --fail-on error "$arm64_deb" || fail "lintian found errors in the arm64 package"
fi
[ $failures -eq 0 ] && echo "ok   the arm64 package matches the amd64 one: fields, dependencies, files"
exit $((failures > 0))
