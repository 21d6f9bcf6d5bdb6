#!/usr/bin/env bash
# Draws the reference pictures in tests/reference_pictures/ again: the demo
# played headless on the lossless art (each image as rendered, before it was
# made smaller), every screenshot averaged by reference_picture. Run it when
# the art, the renderer or the demo changes on purpose, and look at what
# changed before committing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc)}
[ "$jobs" -gt 6 ] && jobs=6
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j"$jobs" --target quorimbel reference_picture assets_manifest
build=$(cd "$build" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/quorimbel-references.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The build's assets, with each image replaced by its lossless rendering.
mkdir "$work/assets"
for file in "$build"/assets/*; do
  name=$(basename "$file")
  if [ -f "$build/assets-lossless/$name" ]; then
    ln -s "$build/assets-lossless/$name" "$work/assets/$name"
  else
    ln -s "$file" "$work/assets/$name"
  fi
done
(cd "$work" && "$build/quorimbel" --headless --demo --seed 1 --assets "$work/assets" \
  --data-dir "$work/data" >/dev/null)
out=tests/reference_pictures
rm -rf "$out"
mkdir -p "$out"
for shot in "$work"/out/demo/*.png; do
  "$build/reference_picture" make "$shot" "$out/$(basename "$shot")"
done
echo "$out: $(ls "$out" | wc -l) pictures, $(du -sh "$out" | cut -f1)"
