#!/usr/bin/env bash
# Measures how every looping sound wraps round in the mixer of each build:
# the desktop's (Debian's SDL_mixer: mpg123, libvorbisfile) and the page's
# (SDL_mixer built from Debian's source with the browser's options:
# stb_vorbis), built once for this machine and cached beside the browser's
# libraries. sound_wrap plays each loop into SDL's disk audio driver.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh native sources
build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc)}
[ "$jobs" -gt 6 ] && jobs=6
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j"$jobs" --target sound_wrap assets_sounds
build=$(cd "$build" && pwd)

# The page's mixer options, as its library recipe gives them.
recipe=platform/web/sysroot/build-sysroot.sh
options=$(sed -n '/^\(flags=[^ ]* \)\?cm sdl2_mixer/,/[^\\]$/p' "$recipe" | grep -o -- '-DSDL2MIXER_[A-Z0-9_]*=[A-Z0-9]*')
key=$( (echo "$options"; dpkg-query -W -f='${Version}' libsdl2-mixer-dev) | sha256sum | cut -c1-16)
mixer=${XDG_CACHE_HOME:-$HOME/.cache}/quorimbel/mixer-as-on-the-page-$key
if [ ! -f "$mixer/.complete" ]; then
  work=$(mktemp -d "${TMPDIR:-/tmp}/quorimbel-mixer.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && apt-get source -q libsdl2-mixer >apt-source.log 2>&1) ||
    { tail -5 "$work/apt-source.log"; echo "needs a deb-src entry: scripts/web.sh adds one"; exit 1; }
  # shellcheck disable=SC2086
  cmake -S "$(find "$work" -maxdepth 1 -type d -name 'libsdl2-mixer-*')" -B "$work/build" \
    -DCMAKE_BUILD_TYPE=Release $options >"$work/configure.log"
  cmake --build "$work/build" -j"$jobs" >"$work/build.log"
  mkdir -p "$mixer"
  cp -P "$work"/build/libSDL2_mixer*.so* "$mixer/"
  touch "$mixer/.complete"
fi

mapfile -t loops < <(grep -v '^\(#\|$\)' tests/scenarios/sound_loops.txt)
for where in desktop page; do
  echo "== the $where's mixer"
  for loop in "${loops[@]}"; do
    read -r file seconds kind <<<"$loop"
    if [ "$where" = page ]; then
      LD_LIBRARY_PATH=$mixer ASAN_OPTIONS=detect_leaks=0 \
        "$build/sound_wrap" $kind "$build/assets" "$file" "$seconds" 2>/dev/null
    else
      ASAN_OPTIONS=detect_leaks=0 "$build/sound_wrap" $kind "$build/assets" "$file" "$seconds" 2>/dev/null
    fi
  done
done
