// The first visit up to the main menu, the menu's buttons, and the level
// screen it opens, against the native program's shot and the reference
// pictures.
"use strict";
const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");
const { points, regions } = require("./design_points");
const { sleep, assert, check, reload, waitForLine, tap, shot, compare, variety } = require("./kit");
const { toMenu, tapTo, storeLines, chooseFrench } = require("./journeys");
const referencePictures = require("./reference_pictures");

const firstVisit = check("the loading screen, then the main menu", async (t) => {
  const page = await t.fresh();
  await waitForLine(page, /\[web\] Scene: Loading_Screen/);
  await waitForLine(page, /\[web\] First frame drawn/);
  t.report.firstFrameMs = await page.evaluate(() => Module.page.firstFrameAt);
  // What the first visit fetched (the service worker's own copy comes later).
  t.report.firstVisitBytes = await page.evaluate(() => performance.getEntriesByType("navigation")
    .concat(performance.getEntriesByType("resource"))
    .filter((e) => e.startTime < Module.page.firstFrameAt)
    .reduce((sum, e) => sum + e.transferSize, 0));
  await sleep(3000);
  const loading = await shot(page, "01_loading");
  assert(await variety(page, loading) > 20, "the loading screen shows next to nothing");
  await toMenu(page);
  await shot(page, "02_main_menu");
});

const backKey = check("the back key shows the exit dialog", async (t) => {
  const page = await t.fresh();
  await toMenu(page);
  const from = page.lines.length;
  await page.keyboard.press("Escape");
  await waitForLine(page, /host: extiDialog/, 5000, from);
  assert(await page.$eval("#exit-dialog", (e) => !e.hidden), "no exit dialog");
  await page.click("#exit-stay");
  assert(await page.$eval("#exit-dialog", (e) => e.hidden), "the dialog stays");
});

const languageKept = check("a language chosen in the overlay is still shown after a reload", async (t) => {
  const page = await t.fresh();
  await toMenu(page);
  // The title rocks to and fro: shots over a swing are compared pairwise,
  // so that the words, not the angle, decide.
  const swing = async (name) => {
    const files = [];
    for (let k = 0; k < 8; k++) {
      files.push(await shot(page, `${name}_${k}`, regions.menuTitle));
      await sleep(130);
    }
    return files;
  };
  const closest = async (as, bs) => {
    let best = 1e9;
    for (const a of as) for (const b of bs) best = Math.min(best, (await compare(page, a, b)).mean);
    return best;
  };
  const english = await swing("03_menu_english");
  await chooseFrench(page);
  await sleep(4000);  // the rebuilt menu settles
  const french = await swing("04_menu_french");
  const language = async () => (/set_language (\d+)/.exec(await storeLines(page)) || [])[1];
  const chosen = await language();
  assert(chosen, "the choice was not saved");
  await reload(page);
  await toMenu(page);
  assert(await language() === chosen, "the saved choice did not survive the reload");
  await sleep(2500);
  const again = await swing("05_menu_after_reload");
  t.report.languageAfterReload = { toFrench: await closest(again, french), toEnglish: await closest(again, english) };
  assert(t.report.languageAfterReload.toFrench < t.report.languageAfterReload.toEnglish,
    `the reloaded menu looks English (${JSON.stringify(t.report.languageAfterReload)})`);
});

// The native program's shot of the level screen, at the same moments.
function nativeLevelShot({ nativeBuild, reportDir }) {
  const program = path.join(nativeBuild, "quorimbel");
  assert(fs.existsSync(program), `no native program at ${program} (build it first)`);
  const script = path.join(reportDir, "level_native.script");
  const file = path.join(reportDir, "level_native.png");
  fs.writeFileSync(script, ["expect-scene Loading_Screen", "wait 10.5", "expect-scene HelloWorld",
    "wait 1.5", `tap ${points.menu.play.join(" ")}`, "frames 1", "expect-scene level_screen", "wait 3", `shot ${file}`, ""].join("\n"));
  execFileSync(program, ["--headless", "--script", script, "--data-dir", fs.mkdtempSync(path.join(reportDir, "native-store-"))],
    { stdio: "ignore", timeout: 120000, env: { ...process.env, ASAN_OPTIONS: "detect_leaks=0" } });
  return file;
}

const playOpensLevel = check("a tap on the play button opens the level screen, as the native shot shows it", async (t) => {
  const page = await t.fresh();
  await toMenu(page);
  await tapTo(page, points.menu.play, "level_screen");
  await sleep(3000);
  const web = await shot(page, "06_level_screen");
  const d = await compare(page, web, nativeLevelShot(t));
  t.report.levelScreenVsNative = d;
  assert(d.mean < 12 && d.offShare < 0.1, `the level screen differs from the native one: ${JSON.stringify(d)}`);
});

// Shot afresh, a few times over a second each, so that this check stands on
// its own.
const asReferencePictures = check("the main menu and the level screen look as their reference pictures", async (t) => {
  const page = await t.fresh();
  await toMenu(page);
  await shot(page, "02_main_menu");
  await referencePictures.shootAround(page, shot, "02_main_menu");
  await tapTo(page, points.menu.play, "level_screen");
  await sleep(3000);
  await shot(page, "06_level_screen");
  await referencePictures.shootAround(page, shot, "06_level_screen");
  referencePictures.checkShots(t.reportDir, t.report);
});

module.exports = { firstVisit, backKey, languageKept, playOpensLevel, asReferencePictures };
