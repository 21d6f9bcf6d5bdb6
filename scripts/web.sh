#!/usr/bin/env bash
# Builds the game for the browser into out/web/ (a folder any static web
# host can serve). The libraries are built once from Debian's source
# packages and cached outside the work tree; a second run reuses them.
# The assets come from a native build (NATIVE_BUILD_DIR, default build).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)
[ "$jobs" -gt 6 ] && jobs=6

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# --- Debian packages: the native build's, emscripten and the source tools.
scripts/install-deps.sh
web_packages=(emscripten dpkg-dev xz-utils bzip2 python3 librsvg2-bin)
missing=()
for p in "${web_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

export NODE_PATH=/usr/share/nodejs
emulator="/usr/bin/node;--no-experimental-fetch"

# --- The library sysroot, keyed by its recipe and the compiler.
recipe=platform/web/sysroot
key=$( (cat "$recipe"/*; emcc --version | head -n1) | sha256sum | cut -c1-16)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quorimbel
sysroot=$cache/web-sysroot-$key
if [ ! -f "$sysroot/.complete" ]; then
  echo "Building the browser's libraries into $sysroot (once)"
  # The source packages need a deb-src entry like the deb one.
  if ! grep -rqs '^\(Types: *deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    src=$(grep -ls '^Types: *deb$' /etc/apt/sources.list.d/*.sources | head -n1 || true)
    if [ -n "$src" ]; then
      sed 's/^Types: *deb$/Types: deb-src/' "$src" | $sudo tee /etc/apt/sources.list.d/quorimbel-deb-src.sources >/dev/null
    else
      grep -hs '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
        $sudo tee /etc/apt/sources.list.d/quorimbel-deb-src.list >/dev/null
    fi
    $sudo apt-get update
  elif ! apt-cache showsrc libsdl2 >/dev/null 2>&1 || [ -z "$(apt-cache showsrc libsdl2 2>/dev/null)" ]; then
    $sudo apt-get update
  fi
  work=$(mktemp -d "${TMPDIR:-/tmp}/quorimbel-sysroot.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/src" "$cache"
  rm -rf "$sysroot"
  (cd "$work/src" && apt-get source -q libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer zlib \
      libpng1.6 freetype pugixml >"$work/apt-source.log" 2>&1) ||
    { tail -20 "$work/apt-source.log"; exit 1; }
  if ! "$recipe/build-sysroot.sh" "$work/src" "$work/build" "$sysroot"; then
    rm -rf "$sysroot"
    exit 1
  fi
  touch "$sysroot/.complete"
  rm -rf "$work"
  trap - EXIT
fi

# --- The assets, from a native build.
native=${NATIVE_BUILD_DIR:-build}
if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DQUORIMBEL_BENCH=OFF >/dev/null
fi
cmake --build "$native" -j"$jobs" --target assets assets_manifest
web_build=${WEB_BUILD_DIR:-build-web}
staged=$web_build/assets
rm -rf "$staged"
mkdir -p "$staged"
# Exactly the generated files, not the generator's build files. Times are
# not to be trusted (some files are rewritten unchanged): the stamp that
# relinks the game follows the contents.
(cd "$native/assets" && tar -cf - --exclude=CMakeFiles --exclude=Makefile \
  --exclude=cmake_install.cmake --exclude=CTestTestfile.cmake --exclude='*.stamp' .) | (cd "$staged" && tar -xf -)
listing=$(cd "$staged" && find . -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum)
if [ "$(cat "$web_build/assets.stamp" 2>/dev/null)" != "$listing" ]; then
  echo "$listing" >"$web_build/assets.stamp"
fi

# --- The game.
if [ ! -f "$web_build/CMakeCache.txt" ] ||
  ! grep -q "QUORIMBEL_WEB_SYSROOT:PATH=$sysroot\$" "$web_build/CMakeCache.txt"; then
  emcmake cmake -S . -B "$web_build" -DCMAKE_BUILD_TYPE=Release -DQUORIMBEL_WERROR=ON \
    -DQUORIMBEL_WEB_SYSROOT="$sysroot" -DQUORIMBEL_WEB_ASSETS="$root/$staged" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator" >/dev/null
fi
cmake --build "$web_build" -j"$jobs" --target quorimbel

# --- The page.
out=out/web
mkdir -p "$out"
page=platform/web/page
for f in quorimbel.js quorimbel.wasm quorimbel.data; do
  cmp -s "$web_build/$f" "$out/$f" || cp "$web_build/$f" "$out/$f"
done
# The page fetches the code compressed (and the plain file only where the
# browser cannot unpack it).
[ "$out/quorimbel.wasm.gz" -nt "$out/quorimbel.wasm" ] || gzip -9 -n -c "$out/quorimbel.wasm" >"$out/quorimbel.wasm.gz"
cp "$page/index.html" "$page/page.css" "$page/game.js" "$page/overlay_words.js" "$page/back_button.js" \
  "$page/manifest.webmanifest" "$out/"
[ -f "$out/icon-512.png" ] && [ "$out/icon-512.png" -nt "$page/make_icons.py" ] ||
  python3 "$page/make_icons.py" "$staged/Play_Button_Anim_1.png" "$out"
# A new build is a new cache for the service worker.
version=$(cat "$out"/quorimbel.js "$out"/quorimbel.wasm "$out"/quorimbel.data "$out"/index.html "$out"/page.css "$out"/game.js "$out"/overlay_words.js "$out"/back_button.js | sha256sum | cut -c1-12)
sed "s/@VERSION@/$version/" "$page/sw.js" >"$out/sw.js"
echo "The game for the browser is in $out/ ($(du -sh "$out" | cut -f1)); scripts/web-serve.sh serves it."
