#!/usr/bin/env bash
# Grades a sample of each difficulty of the shipped catalogue with qqwing beside our ladder:
# for every difficulty the share of qqwing's classes, qqwing's mean guesses and the hardest
# technique our ladder used. Usage: grade_with_qqwing.sh [build folder] [levels per difficulty]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-"$root/build"}
sample=${2:-100}
. "$root/bench/generator/qqwing.sh"
tool=$build/tools/leveltool
[ -x "$tool" ] || { echo "missing $tool" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "| Difficulty | levels | qqwing simple | easy | intermediate | expert | qqwing mean guesses | our ladder's hardest technique |"
echo "|---|---|---|---|---|---|---|---|"
for name in Beginner Easy Medium Hard Expert Extreme; do
  folder="$root/assets/Levels/$name"
  # Every (500 / sample)-th level: the sample spreads over the whole folder.
  total=$(ls "$folder" | wc -l)
  step=$(( total / sample > 0 ? total / sample : 1 ))
  : >"$work/grid"
  for ((i = 1; i <= total; i += step)); do
    # A level line to an 81-character grid: clues as digits, the rest as dots.
    awk -F, '{ s = ""; for (i = 4; i <= NF; i++) s = s (substr($i, 1, 1) == "t" ? substr($i, 2) + 1 : "."); print s }' \
      "$folder/$i" >>"$work/grid"
  done
  count=$(wc -l <"$work/grid")
  "$qqwing" --solve --stats --csv --nosolution <"$work/grid" | tail -n +2 >"$work/qq"
  classes=$(awk -F, '{ n[$10]++; g += $8 } END {
      printf "%.0f%% | %.0f%% | %.0f%% | %.0f%% | %.2f", 100 * n["Simple"] / NR, 100 * n["Easy"] / NR,
        100 * n["Intermediate"] / NR, 100 * n["Expert"] / NR, g / NR }' "$work/qq")
  hardest=$("$tool" grade "$work/grid" | sed -n 's/.* hardest=\([^ ]*\).*/\1/p' | sort | uniq -c | sort -rn |
    awk '{ printf "%s%s %d", (NR > 1 ? ", " : ""), $2, $1 }')
  echo "| $name | $count | $classes | $hardest |"
done
