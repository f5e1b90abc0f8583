#!/usr/bin/env bash
# Builds the fuzz targets (build-fuzz/, clang with libFuzzer and
# AddressSanitizer) and runs each one on its seed corpus in fuzz/corpus/ for
# FUZZ_SECONDS seconds (default 10). New inputs go to a scratch folder, so
# the corpus in the repository stays as it is. A crash fails the run and
# leaves its input in build-fuzz/crashes/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-10}
"$root/scripts/build.sh" fuzz
crashes="$root/build-fuzz/crashes"
mkdir -p "$crashes"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for source in "$root"/fuzz/*.cpp; do
  name=$(basename "$source" .cpp)
  mkdir -p "$scratch/$name"
  echo "fuzz: $name for ${seconds}s"
  if ! "$root/build-fuzz/fuzz/$name" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$crashes/$name-" "$scratch/$name" "$root/fuzz/corpus/$name" \
      >"$scratch/$name.log" 2>&1; then
    echo "fuzz: $name failed; its input is in $crashes" >&2
    tail -40 "$scratch/$name.log" >&2
    status=1
  else
    grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$scratch/$name.log" | tail -1
  fi
done
exit $status
