#!/usr/bin/env bash
# check_layout.sh ROOT: the source tree's architecture, as CONTRIBUTING.md
# draws it. Each library of src/ and tools/ includes only from the libraries
# below it; math, board and texgen know no GL; nothing outside tests/ runs,
# sources or compiles a file of tests/ but the test command. Prints each
# breach with its file and line; exit status 1 when there is one.
set -uo pipefail
root=${1:?usage: check_layout.sh ROOT}
breaches=0
breach() {
  echo "$1"
  breaches=$((breaches + 1))
}

# What each library may include from, besides itself.
declare -A allowed=(
  [math]="" [board]="" [texgen]="math" [gl]="texgen math"
  [render]="board gl math texgen" [interaction]="board gl math render texgen"
  [history]="board math" [keyboard]="board math render gl texgen"
  [controls]="gl math texgen" [platform]="gl texgen math"
  [warmup]="interaction render board gl math texgen"
  [app]="math board texgen gl render interaction history keyboard controls platform warmup"
  [png]="" [texture-preview]="png texgen math" [tabletop-icon]="png texgen math"
)
no_gl=" math board texgen "
shopt -s nullglob

for dir in "$root"/src/*/ "$root"/tools/*/; do
  library=$(basename "$dir")
  if [ -z "${allowed[$library]+set}" ]; then
    breach "${dir#"$root"/}: a library that the layout does not name"
    continue
  fi
  while IFS=: read -r file line text; do
    include=${text#*\"}
    from=${include%%/*}
    [ "$from" = "$library" ] && continue
    case " ${allowed[$library]} " in
      *" $from "*) ;;
      *) breach "${file#"$root"/}:$line: $library includes from $from" ;;
    esac
  done < <(grep -Hn '^#include "[a-z_-]*/' "$dir"*.h "$dir"*.cpp /dev/null 2>/dev/null)
  if [[ "$no_gl" == *" $library "* ]]; then
    while IFS=: read -r file line _; do
      breach "${file#"$root"/}:$line: $library includes GL"
    done < <(grep -Hn '^#include <GL/' "$dir"*.h "$dir"*.cpp /dev/null 2>/dev/null)
  fi
done

# Outside tests/, only the test command (scripts/test and the stage helpers
# it sources) may run or source a file of tests/, and no CMake file outside
# tests/ compiles one.
while IFS=: read -r file line _; do
  case "${file#"$root"/}" in
    scripts/test | scripts/lib/sanitize.sh | scripts/lib/fuzz.sh) ;;
    *) breach "${file#"$root"/}:$line: reaches into tests/" ;;
  esac
done < <(grep -HnE '^[^#]*(source|bash|\.) +"?\$[A-Za-z_{}]*[^ ]*/tests/' \
           $(find "$root/scripts" -type f 2>/dev/null) /dev/null 2>/dev/null)
while IFS=: read -r file line _; do
  breach "${file#"$root"/}:$line: compiles a file of tests/"
done < <(grep -HnE '^[^#]*tests/[^ )]*\.(c|cpp)\b' \
           $(find "$root/src" "$root/tools" "$root/packaging" -name CMakeLists.txt 2>/dev/null) \
           "$root/CMakeLists.txt" 2>/dev/null)

exit $((breaches > 0))
