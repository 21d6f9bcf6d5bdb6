import assert from "node:assert/strict";
import { test } from "node:test";

import { wakeAudioOnGestures, WAKE_EVENTS } from "../lib/audio_wake.js";
import { makeBackdrop } from "../lib/backdrop.js";
import { canvasBox } from "../lib/canvas_box.js";
import { watchTurn } from "../lib/turn_watch.js";

test("the canvas keeps 3:4 in whole pixels, centred, on a tall phone, sideways and on a tablet", () => {
  const cases = [
    [390, 844, { width: 390, height: 520, left: 0, top: 162 }],
    [844, 390, { width: 292, height: 390, left: 275, top: 0 }],
    [768, 1024, { width: 768, height: 1024, left: 0, top: 0 }],
    [1000, 700, { width: 525, height: 700, left: 237, top: 0 }],
  ];
  for (const [w, h, box] of cases) {
    const { width, height, left, top } = canvasBox(w, h);
    assert.deepEqual({ width, height, left, top }, box, `${w} x ${h}`);
  }
});

test("a gesture wakes a context that is not running, only while the game is seen", async () => {
  const target = new EventTarget();
  let context = null, unseen = false, resumed = 0;
  wakeAudioOnGestures(target, () => context, () => unseen);
  const gesture = (type) => target.dispatchEvent(new Event(type));
  gesture("touchend");  // before the game has sound: nothing to wake
  const states = [["suspended", true], ["interrupted", true], ["running", false], ["closed", false]];
  for (const [state, wakes] of states) {
    context = { state, resume: () => { resumed++; return Promise.resolve(); } };
    for (const type of WAKE_EVENTS) {
      resumed = 0;
      gesture(type);
      assert.equal(resumed, wakes ? 1 : 0, `${state} on ${type}`);
    }
  }
  context = { state: "suspended", resume: () => { resumed++; return Promise.reject(new Error("not allowed")); } };
  unseen = true;
  resumed = 0;
  gesture("touchend");
  assert.equal(resumed, 0, "woken while the game rests");
  unseen = false;
  gesture("touchend");  // a refusal is no error
  assert.equal(resumed, 1);
  // No mouse event stands for a tap: a phone sends none after a touch.
  resumed = 0;
  gesture("touchstart");
  gesture("mousedown");
  assert.equal(resumed, 0);
});

test("the backdrop reads each screen's picture once and keeps the last one when a file is missing", () => {
  const element = { style: { backgroundImage: "" } };
  const reads = [];
  const files = { "main_bg.png": new Uint8Array([1]), "level_Background.png": new Uint8Array([2]) };
  let made = 0;
  const show = makeBackdrop(element, (f) => {
    reads.push(f);
    if (!files[f]) throw new Error("no such file");
    return files[f];
  }, () => "blob:" + ++made);
  show("main_bg.png");
  assert.equal(element.style.backgroundImage, 'url("blob:1")');
  show("level_Background.png");
  show("main_bg.png");
  assert.equal(element.style.backgroundImage, 'url("blob:1")');
  show("gone.png");
  assert.equal(element.style.backgroundImage, 'url("blob:1")');
  assert.deepEqual(reads, ["main_bg.png", "level_Background.png", "gone.png"]);
  show("");
  assert.equal(element.style.backgroundImage, "");
});

test("the game hears of each turn once it runs, and only of changes", () => {
  const win = new EventTarget();
  let sideways = true;
  const told = [];
  const start = watchTurn(win, () => sideways, (s) => told.push(s));
  win.dispatchEvent(new Event("resize"));
  assert.deepEqual(told, [], "told before the game runs");
  start();  // loaded sideways
  for (const s of [true, false, false, true]) {
    sideways = s;
    win.dispatchEvent(new Event("resize"));
  }
  assert.deepEqual(told, [true, false, true]);
});
