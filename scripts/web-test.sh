#!/usr/bin/env bash
# Builds the web version and plays it in Debian's Chromium, headless, driven
# by Playwright (tests/web): screenshots and browser figures land in
# build-web/browser-test/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/web-build.sh"
cd "$root/tests/web"
npm ci --no-audit --no-fund --loglevel=error
node browser-test.mjs --page "$root/build-web/page" --out "$root/build-web/browser-test"
