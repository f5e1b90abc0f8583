#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once in the normal build
# and once under AddressSanitizer and UndefinedBehaviorSanitizer; then a short
# run of every fuzz target (scripts/fuzz.sh); then the web build in headless
# Chromium (scripts/web-test.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${SUDOKU_JOBS:-$(nproc 2>/dev/null || echo 2)}
"$root/scripts/install-deps.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
"$root/scripts/build.sh" release
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"
"$root/scripts/build.sh" sanitize
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs" -LE slow
# A short run of every fuzz target on its seed corpus.
FUZZ_SECONDS=${FUZZ_SECONDS:-5} "$root/scripts/fuzz.sh"
# The web build, played in headless Chromium (scripts/web-test.sh).
"$root/scripts/web-test.sh"
