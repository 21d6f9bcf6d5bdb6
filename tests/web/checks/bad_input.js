// Bad input, each in a fresh profile: the game keeps running and says why,
// once.
"use strict";
const path = require("path");
const { points } = require("./design_points");
const { sleep, assert, check, waitForLine, tap, variety, stillPlays } = require("./kit");
const { toFirstFrame } = require("./journeys");

// What goes wrong, the one line that says so, what breaks it before the page
// starts, and what makes the game meet it (from the main menu).
const cases = [
  ["no WebGL", /No WebGL/, async (p) => p.evaluateOnNewDocument(() => {
    const real = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return /webgl/.test(kind) ? null : real.call(this, kind, ...rest);
    };
  })],
  ["no audio", /no audio device/, async (p) => p.evaluateOnNewDocument(() => {
    delete window.AudioContext; delete window.webkitAudioContext;
  })],
  ["storage refused", /Saved games cannot be (read|kept)/, async (p) => p.evaluateOnNewDocument(() => {
    Object.defineProperty(window, "indexedDB", { get() { throw new DOMException("refused", "SecurityError"); } });
  })],
  ["storage full", /could not be saved/, async (p) => p.evaluateOnNewDocument(() => {
    IDBObjectStore.prototype.put = function () { throw new DOMException("full", "QuotaExceededError"); };
  }), async (p) => { await tap(p, points.menu.language); await sleep(2500); await tap(p, points.languages.french); await sleep(1000); }],
  ["the data missing", /could not be downloaded \(Failed/, async (p) => {
    await p.setRequestInterception(true);
    p.on("request", (r) => (/Loading_Screen\..*\.pack(\.gz)?$/.test(r.url()) ? r.abort() : r.continue()));
  }],
  ["the data broken", /could not be downloaded \(arrived damaged/, async (p) => {
    await p.setRequestInterception(true);
    p.on("request", (r) => (/Loading_Screen\..*\.pack(\.gz)?$/.test(r.url())
      ? r.respond({ status: 200, contentType: "application/octet-stream", body: Buffer.alloc(1000, 7) })
      : r.continue()));
  }],
];

module.exports = cases.map(([name, line, before, act]) =>
  check(`bad input, ${name}: one clear line, and the game goes on`, async (t) => {
    const p = await t.fresh("sw=off&log=1", { before });
    await toFirstFrame(p);
    if (!/data/.test(name)) t.report.firstFrameMsFresh.push(await p.evaluate(() => Module.page.firstFrameAt));
    if (act) { await sleep(11500); await act(p); } else await sleep(2000);
    await waitForLine(p, line, 5000);
    const count = p.lines.filter((l) => line.test(l)).length;
    assert(count === 1, `${count} lines like ${line}`);
    assert(await stillPlays(p, 500), "the game stopped");
    const file = path.join(t.reportDir, "bad_" + name.replace(/\W+/g, "_") + ".png");
    await p.screenshot({ path: file });
    assert(await variety(p, file) > 1, "a blank page");
  }));
