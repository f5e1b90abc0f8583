#!/usr/bin/env bash
# Configures and builds one build folder: build/ (default), build-sanitize/ or
# build-fuzz/ (clang, the fuzz targets of fuzz/).
# Targets after the kind build only those (and what they need), e.g.
# `build.sh release sudoku`; without any, everything is built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-release}
targets=("${@:2}")
# SUDOKU_JOBS caps the parallel jobs on a machine that others share.
jobs=${SUDOKU_JOBS:-$(nproc 2>/dev/null || echo 2)}
case "$kind" in
  release)  dir="$root/build";          flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) dir="$root/build-sanitize"; flags=(-DCMAKE_BUILD_TYPE=Debug -DSUDOKU_SANITIZE=ON -DSUDOKU_BUILD_BENCH=OFF) ;;
  fuzz)     dir="$root/build-fuzz";     flags=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DSUDOKU_FUZZ=ON -DSUDOKU_BUILD_TESTS=OFF -DSUDOKU_BUILD_BENCH=OFF) ;;
  *) echo "usage: build.sh [release|sanitize|fuzz] [target...]" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$jobs" ${targets[@]+--target "${targets[@]}"}
