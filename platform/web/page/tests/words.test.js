import assert from "node:assert/strict";
import { test } from "node:test";

import { WORDS, chooseLanguage, isRightToLeft, wordIn } from "../lib/words.js";

test("the page's language: the game's when the page has it, else English", () => {
  const cases = [["fr", "fr"], ["ar", "ar"], ["en", "en"], ["pt", "en"], ["", "en"], [undefined, "en"],
    ["toString", "en"]];
  for (const [asked, shown] of cases) assert.equal(chooseLanguage(asked), shown, `asked ${asked}`);
  assert.ok(isRightToLeft("ar"));
  assert.ok(!isRightToLeft("fr"));
  assert.equal(wordIn("de", "stay"), "Bleiben");
  assert.equal(wordIn("pt", "stay"), "Stay");
  assert.equal(wordIn("ko", "seconds", 3), "3초");
  assert.equal(wordIn("fr", "noSuchWord"), "noSuchWord");
  // Every language has every English word.
  for (const code of Object.keys(WORDS)) assert.deepEqual(Object.keys(WORDS[code]).sort(), Object.keys(WORDS.en).sort(), code);
});
