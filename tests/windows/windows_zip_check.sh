#!/usr/bin/env bash
# The Windows zip ($1) of version $2, as a Windows user gets it:
#   - named tabletop-VERSION-windows-x86_64.zip, one folder tabletop-VERSION
#     with exactly tabletop.exe, README.txt, LICENSE.txt and
#     THIRD-PARTY-LICENSES.txt;
#   - in THIRD-PARTY-LICENSES.txt, the notice of every library that the
#     exe's linker map ($3) shows linked in;
#   - the texts with Windows line ends throughout; the README names the
#     version, the console, the controls (F1 and the wheel among them) and
#     every option;
#   - the exe stripped, with the icon group GLUT_ICON (freeglut's name for
#     the window class's icon) in the sizes from 16 to 256 pixels, and
#     version information naming the product, the version and the licence.
# Needs unzip, wrestool and icotool (icoutils), iconv, objdump and dpkg.
# Skipped (77) while the zip has not been packed.
set -u
zip=$1
version=$2
map=${3:-}
if [ ! -f "$zip" ]; then
  echo "skipped: $zip is missing (scripts/build-windows packs it)"
  exit 77
fi
source "$(dirname "${BASH_SOURCE[0]}")/../support/shell_test.sh"

folder="tabletop-$version"
[ "$(basename "$zip")" = "$folder-windows-x86_64.zip" ] || fail "the zip is named $(basename "$zip")"
unzip -q "$zip" -d "$work/unpacked" || { echo "FAIL cannot unpack $zip"; exit 1; }
listing=$(cd "$work/unpacked" && find . -mindepth 1 | sort)
expected=$(printf '%s\n' "./$folder" "./$folder/LICENSE.txt" "./$folder/README.txt" \
  "./$folder/THIRD-PARTY-LICENSES.txt" "./$folder/tabletop.exe")
[ "$listing" = "$expected" ] || fail "the zip holds"$'\n'"$listing"$'\n'"instead of"$'\n'"$expected"
dir="$work/unpacked/$folder"

# Every line of a text ends in \r\n: no \n without \r before it.
for text in README.txt LICENSE.txt THIRD-PARTY-LICENSES.txt; do
  [ -s "$dir/$text" ] || { fail "$text is missing or empty"; continue; }
  if [ "$(tr -cd '\n' <"$dir/$text" | wc -c)" -ne "$(grep -c $'\r$' "$dir/$text")" ]; then
    fail "$text has lines without Windows line ends"
  fi
done
for phrase in "tabletop $version" "console window" "F1" "Mouse wheel" "Esc" "Ctrl+Z" "Ctrl+Y" \
  "Tab" "Backspace" "--board-size" "--house-size" "--house-space" "--show-controls" "--help" \
  "--version" "MIT License" "LICENSE.txt" "THIRD-PARTY-LICENSES.txt"; do
  grep -qF -- "$phrase" "$dir/README.txt" || fail "README.txt does not mention '$phrase'"
done
grep -qs "Copyright" "$dir/LICENSE.txt" || fail "LICENSE.txt holds no copyright line"

# --- The notices of the libraries linked into the exe ---------------------

# notice_of PATH: the heading in THIRD-PARTY-LICENSES.txt and a phrase of
# the notice under it, "HEADING|PHRASE", for a file that the linker took
# into the exe; "own" for tabletop's own code; nothing when no notice is
# known for it. The cross-compilers' files are told apart by their Debian
# package; the libraries that the Windows build makes from source live in
# its deps/prefix. The map lies in packaging/windows of the build.
notice_of() {
  local path=$1 package
  # Relative to the build's top folder, where the exe is linked.
  case "$path" in
    /*) path=$(realpath -m "$path") ;;
    *) path="$build/$path" ;;
  esac
  case "$path" in
    "$build"/deps/prefix/lib/libfreeglut*.a) echo "1. freeglut|Pawel W. Olszta" && return ;;
    "$build"/deps/*) return ;;
    "$build"/*) echo own && return ;;
  esac
  package=$(dpkg -S "$path" 2>/dev/null | sed -n '1s/:.*//p')
  case "$package" in
    gcc-mingw-w64-* | g++-mingw-w64-*)
      echo "2. The GCC runtime: libgcc and libstdc++|GCC RUNTIME LIBRARY EXCEPTION" ;;
    mingw-w64-x86-64-dev | mingw-w64-common)
      echo "3. The MinGW-w64 runtime|mingw-w64-libraries/winpthreads" ;;
  esac
}

notices="$dir/THIRD-PARTY-LICENSES.txt"
if [ -z "$map" ] || [ ! -s "$map" ]; then
  fail "no linker map of the exe ('$map'): the libraries linked into it are unknown"
else
  build=$(realpath -m "$(dirname "$map")/../..")
  # The archives that gave members to the exe (the map's first section),
  # and the object files loaded whole.
  linked=$( (sed -n '/^Archive member included/,/^Discarded input sections/{
      s/^\([^ ].*\.a\)(.*/\1/p
    }' "$map"
    sed -n 's/^LOAD \(.*\.o\)$/\1/p' "$map") | sort -u)
  [ -n "$linked" ] || fail "the linker map $map names no linked archive"
  headings=0
  while read -r path; do
    [ -n "$path" ] || continue
    notice=$(notice_of "$path")
    case "$notice" in
      own) continue ;;
      "") fail "$path is linked into the exe, but no notice for it is known"; continue ;;
    esac
    heading=${notice%%|*} phrase=${notice#*|}
    grep -qx -- "$heading"$'\r' "$notices" ||
      fail "$path is linked into the exe, but THIRD-PARTY-LICENSES.txt has no section '$heading'"
    grep -qF -- "$phrase" "$notices" ||
      fail "the section '$heading' of THIRD-PARTY-LICENSES.txt lacks its notice ('$phrase')"
    headings=$((headings + 1))
  done <<<"$linked"
  [ "$headings" -gt 0 ] || fail "the linker map shows no library besides tabletop's own"
fi

exe="$dir/tabletop.exe"
objdump=x86_64-w64-mingw32-objdump
command -v "$objdump" >/dev/null || objdump=objdump
if "$objdump" -h "$exe" | grep -q '\.debug_'; then
  fail "tabletop.exe has debug sections: not stripped"
fi

# wrestool -l lists one resource a line: --type=14 is an icon group,
# --type=16 version information.
resources=$(wrestool -l "$exe" 2>&1)
grep -q -- "--type=14 --name='GLUT_ICON'" <<<"$resources" ||
  fail "no icon group named GLUT_ICON among the resources:"$'\n'"$resources"
grep -q -- "--type=16" <<<"$resources" || fail "no version information among the resources"

wrestool -x --type=group_icon --name=GLUT_ICON "$exe" -o "$work/tabletop.ico" 2>/dev/null
sizes=$(icotool -l "$work/tabletop.ico" 2>/dev/null | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\).*/\1x\2/p' | sort -n | tr '\n' ' ')
[ "$sizes" = "16x16 24x24 32x32 48x48 64x64 128x128 256x256 " ] ||
  fail "the icon's sizes are '$sizes'"
# The images of 32 and 256 pixels opaque, as a window icon must be, and not
# all one colour: drawn, not blank.
if icotool -x -o "$work" "$work/tabletop.ico" 2>/dev/null; then
  for png in "$work"/tabletop_*_32x32x*.png "$work"/tabletop_*_256x256x*.png; do
    [ -f "$png" ] || { fail "no image $(basename "$png") in the icon"; continue; }
    colours=$(/usr/bin/convert "$png" -format '%k' info: 2>/dev/null)
    [ "${colours:-0}" -gt 16 ] || fail "$(basename "$png") has only ${colours:-no} colours"
    # ImageMagick 6 says "true", 7 "True".
    opaque=$(/usr/bin/convert "$png" -format '%[opaque]' info: 2>/dev/null)
    [ "${opaque,,}" = true ] || fail "$(basename "$png") is not opaque (ImageMagick: '$opaque')"
  done
else
  fail "icotool cannot read the icon"
fi

# The version information's strings are UTF-16.
wrestool -x --raw --type=16 "$exe" 2>/dev/null | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr -c '[:print:]' '\n' \
  >"$work/version.txt"
for pair in "ProductName|tabletop" "ProductVersion|$version" "FileVersion|$version" \
  "OriginalFilename|tabletop.exe" "LegalCopyright|MIT License"; do
  key=${pair%%|*} value=${pair#*|}
  grep -A3 -x "$key" "$work/version.txt" | grep -qF -- "$value" ||
    fail "the version information lacks $key with '$value'"
done

[ $failures -eq 0 ] && echo "ok   the Windows zip of $version: contents, texts, notices of the linked libraries, stripped exe, icon, version"
exit $((failures > 0))
