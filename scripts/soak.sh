#!/usr/bin/env bash
# The long monkey and kill tests: the same tests CI runs for a few seconds,
# sized up through their environment variables, in the sanitizer build (so
# every monkey step runs under AddressSanitizer and UBSan) unless
# SOAK_BUILD=build names the normal one.
#   scripts/soak.sh [monkey|kill|both]
#   SUDOKU_MONKEY_RUNS (default 40) x SUDOKU_MONKEY_STEPS (default 2000), SUDOKU_MONKEY_SEED
#   SUDOKU_KILLS (default 300), SUDOKU_KILL_SEED, SUDOKU_KILL_MAX_MS
# Prints each test's figures line (runs and steps; kills, cells checked and
# moves lost). A sanitizer report or a lost move fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
which=${1:-both}
build=${SOAK_BUILD:-build-sanitize}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
if [ "$build" = build-sanitize ]; then
  "$root/scripts/build.sh" sanitize tests_script sudoku
else
  "$root/scripts/build.sh" release tests_script sudoku
fi
tests="$root/$build/tests/tests_script"
run() {
  local filter=$1
  echo "soak: $filter"
  "$tests" --gtest_filter="$filter" | grep -E "figures|OK|FAILED|PASSED"
}
case "$which" in
  monkey) SUDOKU_MONKEY_RUNS=${SUDOKU_MONKEY_RUNS:-40} SUDOKU_MONKEY_STEPS=${SUDOKU_MONKEY_STEPS:-2000} run 'MonkeyScript.*' ;;
  kill)   SUDOKU_KILLS=${SUDOKU_KILLS:-300} run 'RandomKillScript.*' ;;
  both)   "$0" monkey && "$0" kill ;;
  *) echo "usage: soak.sh [monkey|kill|both]" >&2; exit 2 ;;
esac
