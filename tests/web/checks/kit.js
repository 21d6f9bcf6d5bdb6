// What every browser check drives a page with: the game's console lines kept
// in order, waits on them, taps at design points, shots and their comparison.
"use strict";
const fs = require("fs");
const path = require("path");
const { W, H } = require("./design_points");

const root = path.resolve(__dirname, "../../..");
const reportDir = path.resolve(root, "out/web-test");

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
function assert(cond, what) { if (!cond) throw new Error(what); }

// A check for the browser test's table: its name and what it does with the
// test's kit (see browser_test.js).
const check = (name, run) => ({ name, run });

// A page with the game's console lines kept in order.
async function openGame(context, url, { before, viewport = { width: W, height: H, deviceScaleFactor: 1 } } = {}) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  page.lines = [];
  page.on("console", (m) => page.lines.push(m.text()));
  page.on("pageerror", (e) => page.lines.push("pageerror: " + e.message));
  if (before) await before(page);
  page.mark = 0;
  await page.goto(url);
  return page;
}

async function reload(page) {
  page.mark = page.lines.length;
  await page.reload();
}

// Lines since the last (re)load unless `from` says otherwise.
async function waitForLine(page, pattern, ms = 15000, from = page.mark || 0) {
  const end = Date.now() + ms;
  for (;;) {
    const i = page.lines.findIndex((l, k) => k >= from && pattern.test(l));
    if (i >= 0) return i;
    if (Date.now() > end) {
      throw new Error(`no console line like ${pattern} within ${ms} ms; last lines:\n       ` +
        page.lines.slice(-12).join("\n       "));
    }
    await sleep(50);
  }
}

// A point of the design space on the page, through the canvas's box.
async function onPage(page, [x, y]) {
  const box = await (await page.$("#canvas")).boundingBox();
  return { x: box.x + x * box.width / W, y: box.y + (H - y) * box.height / H };
}

// A tap at a design point; the finger rests a moment.
async function tap(page, point) {
  const { x, y } = await onPage(page, point);
  await page.mouse.move(x, y);
  await page.mouse.down();
  await sleep(40);
  await page.mouse.up();
}

// The same with a finger on a touch screen.
async function touch(page, point) {
  const { x, y } = await onPage(page, point);
  await page.touchscreen.tap(x, y);
}

async function shot(page, name, clip) {
  const box = await (await page.$("#canvas")).boundingBox();
  const file = path.join(reportDir, name + ".png");
  await page.screenshot({ path: file, clip: clip ? { x: box.x + clip[0], y: box.y + clip[1], width: clip[2], height: clip[3] } : box });
  return file;
}

const dataUrl = (file) => "data:image/png;base64," + fs.readFileSync(file).toString("base64");

// Mean absolute difference per channel (0-255) of two PNG files, and the
// share of pixels off by more than 48 in some channel; computed in a page.
async function compare(page, a, b) {
  return page.evaluate(async (ua, ub) => {
    const load = (u) => new Promise((res) => { const i = new Image(); i.onload = () => res(i); i.src = u; });
    const [ia, ib] = await Promise.all([load(ua), load(ub)]);
    const w = Math.min(ia.width, ib.width), h = Math.min(ia.height, ib.height);
    const pixels = (img) => {
      const c = document.createElement("canvas"); c.width = w; c.height = h;
      const g = c.getContext("2d"); g.drawImage(img, 0, 0, w, h);
      return g.getImageData(0, 0, w, h).data;
    };
    const pa = pixels(ia), pb = pixels(ib);
    let sum = 0, off = 0;
    for (let i = 0; i < pa.length; i += 4) {
      let worst = 0;
      for (let k = 0; k < 3; k++) { const d = Math.abs(pa[i + k] - pb[i + k]); sum += d; worst = Math.max(worst, d); }
      if (worst > 48) off++;
    }
    return { mean: sum / (w * h * 3), offShare: off / (w * h), width: w, height: h };
  }, dataUrl(a), dataUrl(b));
}

// How much a screenshot varies: a black (or blank) page varies not at all.
async function variety(page, file) {
  return page.evaluate(async (u) => {
    const i = await new Promise((res) => { const im = new Image(); im.onload = () => res(im); im.src = u; });
    const c = document.createElement("canvas"); c.width = i.width; c.height = i.height;
    const g = c.getContext("2d"); g.drawImage(i, 0, 0);
    const d = g.getImageData(0, 0, i.width, i.height).data;
    const seen = new Set();
    for (let k = 0; k < d.length; k += 4 * 37) seen.add((d[k] >> 4) << 8 | (d[k + 1] >> 4) << 4 | (d[k + 2] >> 4));
    return seen.size;
  }, dataUrl(file));
}

function median(values) {
  const s = values.slice().sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : 0;
}

// Whether the game draws frames: it has not stopped or hung.
async function stillPlays(page, ms = 300) {
  const frames = await page.evaluate(() => Module.page.frameWork.length);
  await sleep(ms);
  return (await page.evaluate(() => Module.page.frameWork.length)) > frames;
}

module.exports = { root, reportDir, sleep, assert, check, openGame, reload, waitForLine, tap, touch, shot,
  compare, variety, median, stillPlays };
