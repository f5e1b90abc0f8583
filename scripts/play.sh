#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
# Only the game: the tests and benchmarks wait for scripts/test.sh.
"$root/scripts/build.sh" release sudoku
exec "$root/build/src/sudoku" "$@"
