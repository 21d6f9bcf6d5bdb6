#!/usr/bin/env bash
# Records which files each screen of the demo's walk asks for (images,
# sounds, particle files, fonts, music), and which screen follows which,
# into assets/scene_images.txt. Run it after a screen starts using other
# files or screens change places. Each walk is the demo followed by the
# ways between screens it does not take (scripts/scene-walk-home.script);
# it is walked with several seeds (the game cheers at random) and the walks
# are merged, so the plan is the same every time it is recorded.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${BUILD_DIR:-build}
seeds=${SEEDS:-$(seq 1 12)}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target quorimbel assets_manifest
walks=$(mktemp -d)
trap 'rm -rf "$walks"' EXIT
for seed in $seeds; do
  mkdir "$walks/store-$seed"
  cat platform/desktop/demo.script scripts/scene-walk-home.script |
    "$build/quorimbel" --headless --script - --seed "$seed" --data-dir "$walks/store-$seed" \
      --record-scene-images "$walks/$seed.txt" >/dev/null
done
# Each screen once, in the order first seen; its lines too.
python3 - assets/scene_images.txt $(for seed in $seeds; do echo "$walks/$seed.txt"; done) <<'PY'
import sys
screens, order = {}, []
for walk in sys.argv[2:]:
    lines = None
    for line in open(walk, encoding="utf-8"):
        line = line.rstrip("\n")
        if line.startswith("scene "):
            key = line[len("scene "):]
            if key not in screens:
                screens[key] = []
                order.append(key)
            lines = screens[key]
        elif lines is not None and line not in lines:
            lines.append(line)
words = ("image", "music", "file", "next")
with open(sys.argv[1], "w", encoding="utf-8") as out:
    for key in order:
        out.write(f"scene {key}\n")
        for word in words:
            out.writelines(l + "\n" for l in screens[key] if l.split(" ", 1)[0] == word)
PY
echo "assets/scene_images.txt: $(grep -c '^scene ' assets/scene_images.txt) screens," \
  "$(grep -c '^image ' assets/scene_images.txt) images," \
  "$(grep -c '^file ' assets/scene_images.txt) other files"
