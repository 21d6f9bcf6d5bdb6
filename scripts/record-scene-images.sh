#!/usr/bin/env bash
# Records which images each screen of the demo's walk reads, and which
# screen follows which, into assets/scene_images.txt. Run it after a screen
# starts using other images or screens change places.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target quorimbel assets_manifest
"$build/quorimbel" --demo --record-scene-images assets/scene_images.txt >/dev/null
echo "assets/scene_images.txt: $(grep -c '^scene ' assets/scene_images.txt) screens," \
  "$(grep -c '^image ' assets/scene_images.txt) images"
