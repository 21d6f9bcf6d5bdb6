// Keys pressed while a card is up stay with the card, release included.
import { test } from "node:test";
import assert from "node:assert/strict";
import { keepKeysForCards } from "../lib/card_keys.js";

function fakePage() {
  const listeners = [];
  const card = { closed: 0, querySelector: () => ({ click() { card.closed++; page.up = false; } }) };
  const page = {
    up: true, card,
    doc: { querySelector: () => (page.up ? card : null) },
    win: { addEventListener: (type, fn) => listeners.push([type, fn]) },
    // true when the game behind would see the key
    send(type, key) {
      let reachesGame = true;
      const e = { type, key, code: key, repeat: false, stopImmediatePropagation() { reachesGame = false; }, preventDefault() {} };
      listeners.filter(([t]) => t === type).forEach(([, fn]) => fn(e));
      return reachesGame;
    },
  };
  keepKeysForCards(page.doc, page.win);
  return page;
}

test("Escape under a card closes the card and neither its press nor its release reaches the game", () => {
  const page = fakePage();
  assert.equal(page.send("keydown", "Escape"), false);
  assert.equal(page.card.closed, 1);
  assert.equal(page.up, false);
  assert.equal(page.send("keyup", "Escape"), false);
  // With no card up, keys are the game's again.
  assert.equal(page.send("keydown", "Escape"), true);
  assert.equal(page.send("keyup", "Escape"), true);
});

test("any key under a card stays with it", () => {
  const page = fakePage();
  assert.equal(page.send("keydown", "a"), false);
  assert.equal(page.send("keyup", "a"), false);
  assert.equal(page.card.closed, 0);
});
