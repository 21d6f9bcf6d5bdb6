#!/usr/bin/env bash
# Serves the browser build (out/web/, made by scripts/web.sh) on the loopback
# address for a person to open: http://127.0.0.1:8080/ (PORT changes it).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f out/web/index.html ] || { echo "No out/web/: run scripts/web.sh first" >&2; exit 1; }
port=${PORT:-8080}
echo "Open http://127.0.0.1:$port/ (Ctrl-C ends it)"
exec python3 -m http.server --bind 127.0.0.1 "$port" --directory out/web
