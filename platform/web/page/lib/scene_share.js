// How much of what a screen waits for has come (make_packs.py's list): its
// packs by the bytes fetched for each, a pack still streaming by the bytes
// in so far, so that the wait mark fills as the network brings them.

import { packFile } from "./pack_order.js";

// The bytes a browser fetches for a pack: the compressed copy when it
// unpacks one.
export function fetchedBytes(pack, unpacks) {
  return packFile(pack, unpacks) === pack.file ? pack.bytes : pack.gz;
}

// From 0 to 1 for the screen `key`; `arrivedBytes(n)` tells how many bytes
// of pack n have come (all of them once it is in). A screen the list does
// not know, or one with nothing to fetch, waits for nothing.
export function sceneShare(list, key, unpacks, arrivedBytes) {
  const scene = list && list.scenes[key];
  if (!scene) return 1;
  let total = 0, have = 0;
  for (const n of scene.packs) {
    const size = fetchedBytes(list.packs[n], unpacks);
    total += size;
    have += Math.min(size, Math.max(0, arrivedBytes(n)));
  }
  return total ? have / total : 1;
}

// Whether the pack on its way should give the network up to the waited-for
// screen's: not one of that screen's own, and most of it still to come.
export function yieldsTo(list, wanted, inFlight, arrived, unpacks) {
  const scene = list && list.scenes[wanted];
  if (!scene || inFlight < 0 || scene.packs.includes(inFlight)) return false;
  return arrived < fetchedBytes(list.packs[inFlight], unpacks) / 2;
}
