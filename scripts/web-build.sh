#!/usr/bin/env bash
# Builds the web version of the game into build-web/ (build-web/page holds the
# page: index.html, sudoku.js, sudoku.wasm, sudoku.data, the service worker,
# the manifest and the icons). The C libraries come from scripts/web-deps.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${SUDOKU_JOBS:-$(nproc 2>/dev/null || echo 2)}
"$root/scripts/install-web-deps.sh"
source "$root/scripts/web-env.sh"
prefix=$("$root/scripts/web-deps.sh" | tail -1)
dir="$root/build-web"
emcmake cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUDOKU_WEB_PREFIX="$prefix" >/dev/null
cmake --build "$dir" -j "$jobs" --target sudoku
echo "web-build: the page is in $dir/page (index.html)"
