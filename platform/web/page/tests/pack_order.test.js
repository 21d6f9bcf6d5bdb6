import assert from "node:assert/strict";
import { test } from "node:test";

import { firstPackIndex, nextPack, packFile } from "../lib/pack_order.js";

// Four packs; the menu leads to the spa and the wardrobe, the spa to the menu.
const list = {
  packs: [
    { file: "menu.aaaa.pack", gz: true },
    { file: "music.bbbb.pack" },
    { file: "spa.cccc.pack", gz: true },
    { file: "wardrobe.dddd.pack" }
  ],
  scenes: {
    menu: { packs: [0], next: ["spa", "wardrobe", "gone"] },
    spa: { packs: [2], next: ["menu"] },
    wardrobe: { packs: [3, 1], next: [] }
  }
};

test("the next pack: the wanted screen's, then the running one's and its followers', then the plan's", () => {
  const cases = [
    // wanted, running, already in, expected
    ["", "", [], 0],
    ["", "menu", [0], 2],
    ["", "menu", [0, 2], 3],
    ["", "menu", [0, 2, 3], 1],
    ["wardrobe", "menu", [0], 3],
    ["wardrobe", "menu", [0, 3], 1],
    ["spa", "wardrobe", [3], 2],
    ["unknown", "unknown", [0], 1],
    ["", "spa", [0, 1, 2, 3], -1]
  ];
  for (const [wanted, running, have, expected] of cases) {
    const got = (n) => have.includes(n);
    assert.equal(nextPack(list, wanted, running, got), expected, `wanted ${wanted}, running ${running}, in ${have}`);
  }
});

test("a pack's name as fetched, and the first pack found by either name", () => {
  assert.equal(packFile(list.packs[0], true), "menu.aaaa.pack.gz");
  assert.equal(packFile(list.packs[0], false), "menu.aaaa.pack");
  assert.equal(packFile(list.packs[1], true), "music.bbbb.pack");
  assert.equal(firstPackIndex(list, "spa.cccc.pack.gz"), 2);
  assert.equal(firstPackIndex(list, "wardrobe.dddd.pack"), 3);
  assert.equal(firstPackIndex(list, "other.eeee.pack"), 0);
});
