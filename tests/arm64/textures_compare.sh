#!/usr/bin/env bash
# The textures that the arm64 texture preview ($1, run under qemu-user)
# writes against those of the build machine's ($2): the same files, and in
# each the same pixels, bit for bit. The noise behind them has a vector path
# that GCC maps to NEON on arm64, where char is unsigned and multiplies and
# adds may be fused: any of these would show here as changed texels.
# Skipped (77) while there is no arm64 texture preview.
set -u
arm64_preview=$1
host_preview=$2
if [ ! -f "$arm64_preview" ]; then
  echo "skipped: no arm64 build ($arm64_preview is missing; scripts/build-arm64 makes it)"
  exit 77
fi
read -r -a emulator <<<"${ARM64_EMULATOR:-qemu-aarch64 -L /}"
source "$(dirname "${BASH_SOURCE[0]}")/../support/shell_test.sh"
mkdir "$work/arm64" "$work/host"

"${emulator[@]}" "$arm64_preview" "$work/arm64" || { echo "FAIL the arm64 texture preview failed"; exit 1; }
"$host_preview" "$work/host" || { echo "FAIL the build machine's texture preview failed"; exit 1; }

files=$(cd "$work/host" && ls)
[ -n "$files" ] || { echo "FAIL the texture preview wrote no file"; exit 1; }
if [ "$(cd "$work/arm64" && ls)" != "$files" ]; then
  echo "FAIL the arm64 preview wrote other files:"
  diff <(cd "$work/host" && ls) <(cd "$work/arm64" && ls)
  exit 1
fi
count=0
for file in $files; do
  count=$((count + 1))
  # The PNG files may differ where zlib compresses differently; the pixels
  # may not.
  cmp -s "$work/host/$file" "$work/arm64/$file" && continue
  if ! cmp -s <(/usr/bin/convert "$work/host/$file" -depth 8 rgba:-) \
    <(/usr/bin/convert "$work/arm64/$file" -depth 8 rgba:-); then
    changed=$(/usr/bin/compare -metric AE "$work/host/$file" "$work/arm64/$file" null: 2>&1)
    fail "$file: $changed pixels differ on arm64"
  fi
done
[ $failures -eq 0 ] && echo "ok   $count textures of the arm64 build bit for bit those of the build machine"
exit $((failures > 0))
