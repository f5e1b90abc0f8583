#!/usr/bin/env bash
# Builds the web version and serves it: ./scripts/web.sh [--port N] [--host ADDRESS]
# It listens on 127.0.0.1 (this computer only) unless --host says otherwise;
# --host 0.0.0.0 lets a phone on the same network open it (see the README).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=8080
host=127.0.0.1
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port=${2:?--port needs a number}; shift 2 ;;
    --host) host=${2:?--host needs an address}; shift 2 ;;
    -h|--help) sed -n '2,4p' "$0" | sed 's/^# //'; exit 0 ;;
    *) echo "web.sh: unknown option $1 (use --port N, --host ADDRESS)" >&2; exit 2 ;;
  esac
done
case "$port" in ''|*[!0-9]*) echo "web.sh: --port needs a number" >&2; exit 2 ;; esac
"$root/scripts/web-build.sh"
echo "Serving the game on http://$host:$port/ (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind "$host" --directory "$root/build-web/page"
