#!/usr/bin/env bash
# Side-by-side figures on one core: qqwing (the Debian package) against our generator and
# uniqueness test. Usage: compare_qqwing.sh [build folder] [bench-data folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-"$root/build"}
data=${2:-${SUDOKU_BENCH_DATA:-"$root/../shared/bench-data"}}
. "$root/bench/generator/qqwing.sh"
# The build puts the tool under tools/ and the benchmarks under bench/.
tool=$build/tools/leveltool; [ -x "$tool" ] || tool=$build/leveltool
bench=$build/bench/bench_generator; [ -x "$bench" ] || bench=$build/bench_generator
for exe in "$qqwing" "$tool" "$bench"; do
  [ -x "$exe" ] || { echo "missing $exe" >&2; exit 2; }
done
rate() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%.0f/s", n / s }'; }
seconds() { local t0 t1; t0=$(date +%s.%N); "$@" >/dev/null; t1=$(date +%s.%N); awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }'; }

n=1000
echo "== load at the start: $(uptime | sed 's/.*load average/load average/')"
echo "== qqwing, one core"
# qqwing's simple and easy runs retry for a very long time; "any" is its usual rate.
for d in any intermediate expert; do
  count=$n; [ "$d" != any ] && count=200
  s=$(seconds taskset -c 0 "$qqwing" --generate "$count" --difficulty "$d" --one-line)
  echo "generate $d: $(rate "$count" "$s")"
done
s=$(seconds taskset -c 0 "$qqwing" --solve --one-line <"$data/puzzles2_17_clue.txt")
echo "solve 17-clue: $(rate 49158 "$s")"

echo "== ours (leveltool, one thread)"
# Our difficulties are rungs of the technique ladder. qqwing knows singles, locked
# candidates and pairs and guesses beyond them, so its "intermediate" holds our Medium and
# Hard, and its "expert" our Expert (X-Wing, wings, colouring) and Extreme.
for d in 0 1 2 3 4 5; do
  count=$n
  s=$(seconds taskset -c 0 "$tool" generate -d "$d" -n "$count" -s 1 -j 1 -q)
  echo "generate difficulty $d: $(rate "$count" "$s")"
done
# The grader's flags can still ask for qqwing's intermediate class as one: a pair, a
# triple or locked candidates needed, no guessing.
intermediate=naked-pairs,naked-triples,hidden-pairs,hidden-triples,naked-quads,hidden-quads,pointing-pairs,box-line-reductions
s=$(seconds taskset -c 0 "$tool" generate --require "$intermediate" --reject random-placements --clues 24 \
  -n "$n" -s 1 -j 1 -q)
echo "generate qqwing's intermediate class (needs a pair, triple or locked candidates, no guessing): $(rate "$n" "$s")"
s=$(seconds taskset -c 0 "$tool" solve <"$data/puzzles2_17_clue.txt")
echo "solve 17-clue (leveltool solve, uniqueness proved, solutions printed): $(rate 49158 "$s")"
echo "== ours (bench_generator, uniqueness proofs)"
SUDOKU_BENCH_DATA="$data" taskset -c 0 "$bench" --benchmark_filter='Unique17Clue$|UniqueMagictour|Generate' \
  --benchmark_min_time=1
echo "== load at the end: $(uptime | sed 's/.*load average/load average/')"
