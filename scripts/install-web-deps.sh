#!/usr/bin/env bash
# Installs the Debian packages the web build and its browser test need, when
# any is missing (through scripts/install-deps.sh): Debian's emscripten, the
# tools that unpack and build Debian's source packages, the header-only
# libraries, Chromium for the browser test and npm for Playwright.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

PACKAGES=(
  emscripten node-acorn dpkg-dev tcl cmake ninja-build make gcc xz-utils
  chromium fonts-dejavu-core nlohmann-json3-dev libcli11-dev libfmt-dev libutfcpp-dev
)
# A node from elsewhere (with its own npm) serves as well as Debian's.
command -v npm >/dev/null 2>&1 || PACKAGES+=(npm)
exec "$root/scripts/install-deps.sh" "${PACKAGES[@]}"
