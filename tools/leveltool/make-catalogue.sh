#!/usr/bin/env bash
# Regenerates the shipped level catalogue: 500 levels per difficulty with fixed seeds, so
# the same build always writes the same files, whatever the thread count (SUDOKU_JOBS,
# default 6, for a machine that others share). Every level keeps exactly its difficulty's
# clue target (--force). Usage: make-catalogue.sh [leveltool] [count]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tool=${1:-"$root/build/tools/leveltool"}
count=${2:-500}
jobs=${SUDOKU_JOBS:-6}
names=(Beginner Easy Medium Hard Expert Extreme)
for d in 0 1 2 3 4 5; do
  out="$root/assets/Levels/${names[$d]}"
  rm -rf "$out"
  "$tool" generate --difficulty "$d" --count "$count" --seed $(((d + 1) * 1000000)) --force -j "$jobs" -q --out "$out"
  "$tool" check --difficulty "$d" "$out"
done
