// Brings a page that has just started the game to the state a check needs,
// by the taps a child makes, each screen confirmed by its console line.
"use strict";
const { points } = require("./design_points");
const { sleep, assert, tap, waitForLine } = require("./kit");

const scene = (name) => new RegExp(`\\[web\\] Scene: ${name}\\b`);

async function toFirstFrame(page, ms = 20000) {
  await waitForLine(page, /\[web\] First frame drawn/, ms);
}

// Past the loading screen, the menu settled enough to answer taps.
async function toMenu(page, ms = 20000) {
  await waitForLine(page, scene("HelloWorld"), ms);
  await sleep(1500);
}

// Taps `point` and waits for `name` to start.
async function tapTo(page, point, name, ms = 5000, act = tap) {
  const from = page.lines.length;
  await act(page, point);
  await waitForLine(page, scene(name), ms, from);
}

async function toLevelScreen(page, { settle = 1000 } = {}) {
  await toMenu(page);
  await tapTo(page, points.menu.play, "level_screen");
  await sleep(settle);
}

// The store's record lines as the game holds them.
const storeLines = (page) => page.evaluate(() => {
  try { return UTF8ToString(Module._web_store_lines()); } catch (e) { return ""; }
});
const rated = async (page) => /i chack_lock_level 2/.test(await storeLines(page));

// On the main menu: the language overlay, and French in it (the game logs
// "lang_id3"); what the caller waits for after is its own.
async function chooseFrench(page) {
  await tap(page, points.menu.language);
  await sleep(2500);
  const from = page.lines.length;
  await tap(page, points.languages.french);
  await waitForLine(page, /lang_id3/, 5000, from);
}

// On the level screen of a game not yet rated: the wardrobe's rate-us popup,
// its "rate", the grown-ups' gate it leads to, cancelled. Rating unlocks the
// wardrobe.
// `settle`: ms for the popup and the gate to come and go; `within`: ms for
// the rating to be asked of the host (longer on a slow phone).
async function rate(page, { settle = 600, within = 5000 } = {}) {
  const from = page.lines.length;
  await tap(page, points.levelScreen.wardrobe);
  await sleep(settle);
  await tap(page, points.rateUs.rate);
  await waitForLine(page, /host: rateUs/, within, from);
  assert(await page.$eval("#gate", (e) => !e.hidden), "rating went past no grown-up check");
  await page.click("#gate-cancel");
  await sleep(settle);
}

// From the level screen into the wardrobe, rating first where it is locked.
async function toWardrobe(page) {
  if (!(await rated(page))) await rate(page);
  await tapTo(page, points.levelScreen.wardrobe, "Dressup_playarea", 6000);
  await sleep(1000);
}

// From the level screen to the wardrobe's hair.
async function toHair(page) {
  await toWardrobe(page);
  await tap(page, points.wardrobe.dresses);
  await sleep(1500);
  await tap(page, points.wardrobe.hair);
  await sleep(1500);
}

// From the level screen through every play area and back to it.
async function everyArea(page, { settle = 1500 } = {}) {
  for (const [point, name] of [[points.levelScreen.spa, "spa_screen_playarea"], [points.levelScreen.makeup, "Makeup_screen_playarea"]]) {
    await tapTo(page, point, name, 15000);
    await sleep(settle);
    await back(page);
    await sleep(settle);
  }
  await toWardrobe(page);
  await back(page);
}

// The back key, and the screen it leads to.
async function back(page, to = "level_screen") {
  const from = page.lines.length;
  await page.keyboard.press("Escape");
  await waitForLine(page, scene(to), 10000, from);
}

module.exports = { scene, chooseFrench, toFirstFrame, toMenu, tapTo, toLevelScreen, storeLines, rated, rate, toWardrobe, toHair,
  everyArea, back };
