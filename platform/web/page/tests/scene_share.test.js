import assert from "node:assert/strict";
import { test } from "node:test";

import { sceneShare, yieldsTo } from "../lib/scene_share.js";

// The makeup table needs its own pack and the shared one; the compressed
// copies are what a browser that unpacks fetches.
const list = {
  packs: [
    { file: "shared.aaaa.pack", bytes: 1000, gz: 400 },
    { file: "makeup.bbbb.pack", bytes: 3000, gz: 1600 },
    { file: "music.cccc.pack", bytes: 5000 },
    { file: "empty.dddd.pack", bytes: 0 }
  ],
  scenes: {
    makeup: { packs: [0, 1], next: [] },
    menu: { packs: [], next: [] },
    quiet: { packs: [3], next: [] }
  }
};

test("a screen's share counts the bytes of a pack still streaming, not only whole packs", () => {
  const cases = [
    // screen, unpacks, bytes in per pack, expected share
    ["makeup", true, [0, 0], 0],
    ["makeup", true, [400, 0], 0.2],
    ["makeup", true, [400, 800], 0.6],
    ["makeup", true, [200, 0], 0.1],
    ["makeup", true, [400, 1600], 1],
    ["makeup", true, [9999, 9999], 1],    // more than listed counts as whole
    ["makeup", true, [-5, 0], 0],
    ["makeup", false, [1000, 1500], 0.625],  // the plain files, where no unpacking
    ["menu", true, [], 1],
    ["quiet", true, [0], 1],
    ["unknown", true, [], 1]
  ];
  for (const [key, unpacks, bytes, expected] of cases) {
    const share = sceneShare(list, key, unpacks, (n) => bytes[n] ?? 0);
    assert.ok(Math.abs(share - expected) < 1e-9, `${key} ${unpacks} ${bytes}: ${share}, not ${expected}`);
  }
  assert.equal(sceneShare(null, "makeup", true, () => 0), 1);
});

test("a pack on its way makes way for a waited-for screen's only when not its own and mostly to come", () => {
  const cases = [
    // wanted, pack on its way, bytes in, expected
    ["makeup", 2, 0, true],
    ["makeup", 2, 2499, true],
    ["makeup", 2, 2500, false],
    ["makeup", 1, 0, false],
    ["makeup", 0, 0, false],
    ["makeup", -1, 0, false],
    ["unknown", 2, 0, false],
    ["", 2, 0, false]
  ];
  for (const [wanted, inFlight, arrived, expected] of cases) {
    assert.equal(yieldsTo(list, wanted, inFlight, arrived, true), expected, `${wanted} ${inFlight} ${arrived}`);
  }
});
