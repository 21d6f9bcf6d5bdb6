// Which pack to fetch next (the list is make_packs.py's): the packs of the
// screen the game waits for, then those of the running screen and of the
// screens that can follow each; beyond those the plan's order (which puts
// the music early) decides.

// A pack's file as a browser fetches it: compressed when it can unpack it.
export function packFile(pack, unpacks) { return pack.gz && unpacks ? pack.file + ".gz" : pack.file; }

export function packsAhead(list, key) {
  const scene = list.scenes[key];
  if (!scene) return [];
  let order = scene.packs.slice();
  scene.next.forEach((k) => { if (list.scenes[k]) order = order.concat(list.scenes[k].packs); });
  return order;
}

// The pack to fetch next, or -1 when every pack is in (`got(n)`).
export function nextPack(list, wanted, running, got) {
  const candidates = (wanted ? packsAhead(list, wanted) : []).concat(packsAhead(list, running));
  for (let n = 0; n < list.packs.length; n++) candidates.push(n);
  for (const n of candidates) if (!got(n)) return n;
  return -1;
}

// The pack the build names as its first (by file name, with or without ".gz").
export function firstPackIndex(list, firstName) {
  return Math.max(0, list.packs.findIndex((p) => p.file === firstName.replace(/\.gz$/, "")));
}
