#!/usr/bin/env bash
# Installs the Debian packages the web build and its browser test need, when
# any is missing: Debian's emscripten, the tools that unpack and build
# Debian's source packages, Chromium for the browser test and node/npm for
# Playwright. Runs apt-get as root, or through sudo for other users.
set -euo pipefail

PACKAGES=(
  emscripten node-acorn dpkg-dev tcl cmake make gcc xz-utils
  chromium fonts-dejavu-core nlohmann-json3-dev libcli11-dev libfmt-dev libutfcpp-dev
)

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
# A node from elsewhere (with its own npm) serves as well as Debian's.
command -v npm >/dev/null 2>&1 || missing+=(npm)
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
"${SUDO[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
