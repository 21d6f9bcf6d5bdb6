#!/usr/bin/env bash
# Builds the game if needed and plays it; without a display it runs the
# headless demo instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORIMBEL_BENCH=OFF >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target quorimbel assets
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running the headless demo (screenshots in out/demo/)."
  exec "$build/quorimbel" --headless --demo "$@"
fi
exec "$build/quorimbel" "$@"
