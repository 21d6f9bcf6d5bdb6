#!/usr/bin/env bash
# Records which files each screen of the demo's walk asks for (images,
# sounds, particle files, fonts, music), and which screen follows which,
# into assets/scene_images.txt. Run it after a screen
# starts using other images or screens change places.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$(nproc)" --target quorimbel assets_manifest
"$build/quorimbel" --demo --record-scene-images assets/scene_images.txt >/dev/null
echo "assets/scene_images.txt: $(grep -c '^scene ' assets/scene_images.txt) screens," \
  "$(grep -c '^image ' assets/scene_images.txt) images," \
  "$(grep -c '^file ' assets/scene_images.txt) other files"
