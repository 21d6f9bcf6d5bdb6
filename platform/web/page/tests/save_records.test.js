import assert from "node:assert/strict";
import { test } from "node:test";

import { addPending, keptAside, linesOf, overKeptAside, takenFromOthers, wellFormed } from "../lib/save_records.js";

test("only the store's own record lines are let through", () => {
  const read = ["b dress[2] 1", "i coins -3", "b  2", "x dress 1", "b dress 1 2", "i coins 1.5", "b dress", 7, null,
    "b spa_done 0"];
  assert.deepEqual(read.filter(wellFormed), ["b dress[2] 1", "i coins -3", "b spa_done 0"]);
  assert.deepEqual(linesOf("b a 1\n\ni b 2\n"), ["b a 1", "i b 2"]);
});

test("saved keys merge: the latest change wins, a default never replaces a pending value", () => {
  const pending = {};
  addPending(pending, ["b a 1", "?b a 0", "?i b 5", "i b 6", "?i c 7"]);
  assert.deepEqual(pending, {
    a: { line: "b a 1", onlyIfAbsent: false },
    b: { line: "i b 6", onlyIfAbsent: false },
    c: { line: "i c 7", onlyIfAbsent: true }
  });
  // Another tab's records are taken only for keys this tab has not changed.
  assert.deepEqual(takenFromOthers(["b a 0", "i d 1", "i c 9"], pending), ["i d 1"]);
});

test("keys storage refused wait aside, and come back over what a reload reads", () => {
  const pending = {};
  addPending(pending, ["b hair[2] 1", "?i set_language 0"]);
  const aside = keptAside(pending);
  assert.deepEqual(aside, ["b hair[2] 1"], "a first-run default is not worth keeping aside");
  assert.deepEqual(overKeptAside(["b hair[2] 0", "i coins 3"], aside).sort(), ["b hair[2] 1", "i coins 3"]);
  assert.deepEqual(overKeptAside(["i coins 3"], []), ["i coins 3"]);
});
