#!/usr/bin/env bash
# Records which images each screen of the demo's walk reads, and which
# screen follows which, into assets/scene_images.txt. The demo is followed
# by the ways it does not take (scripts/scene-walk-home.script). Run it
# after a screen starts using other images or screens change places.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$(nproc)" --target quorimbel assets_manifest
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT
cat platform/desktop/demo.script scripts/scene-walk-home.script |
  "$build/quorimbel" --headless --script - --data-dir "$store" \
    --record-scene-images assets/scene_images.txt >/dev/null
echo "assets/scene_images.txt: $(grep -c '^scene ' assets/scene_images.txt) screens," \
  "$(grep -c '^image ' assets/scene_images.txt) images"
