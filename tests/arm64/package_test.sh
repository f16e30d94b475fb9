#!/usr/bin/env bash
# package_test.sh COMPARE ARM64_DEB AMD64_DEB: the arm64 package against the
# amd64 one with COMPARE (scripts/lib/compare-packages, with which
# scripts/release compares a release's packages). Skipped (77) while either
# package has not been made.
set -u
compare=$1
arm64_deb=$2
amd64_deb=$3
for deb in "$arm64_deb" "$amd64_deb"; do
  if [ ! -f "$deb" ]; then
    echo "skipped: $deb is missing (scripts/build-arm64 and scripts/package make the packages)"
    exit 77
  fi
done
exec "$compare" "$arm64_deb" "$amd64_deb"
