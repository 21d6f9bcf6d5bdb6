#!/usr/bin/env bash
# The loading screen's first frame as the game draws it, made small: the
# page shows it in the canvas's place from its first paint until the game's
# own first frame covers it.
#   make_loading_still.sh NATIVE_PROGRAM OUT.webp
set -euo pipefail
program=$1
out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/store"
printf 'expect-scene Loading_Screen\nshot %s\n' "$work/first.png" |
  "$program" --headless --script - --data-dir "$work/store" >/dev/null
# Half the design size: the browser draws it up to the canvas's size, and
# it is on screen only while the code arrives.
cwebp -quiet -q 60 -m 6 -resize 384 512 "$work/first.png" -o "$out.part"
mv "$out.part" "$out"
