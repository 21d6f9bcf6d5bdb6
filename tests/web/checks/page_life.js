// The page around the game: its host, a hidden tab, a phone's screen, the
// grown-ups' gate, the service worker offline, and the goodbye.
"use strict";
const path = require("path");
const { points } = require("./design_points");
const { sleep, assert, check, reload, waitForLine, touch, stillPlays } = require("./kit");
const { toFirstFrame, toMenu, tapTo } = require("./journeys");

const hostLacks = check("the host names a method it lacks once, however often it is asked", async (t) => {
  const page = await t.fresh();
  await toFirstFrame(page);
  const from = page.lines.length;
  const asked = await page.evaluate(() => [0, 1, 0, 1, 0].map((k) => Module._web_ask_host(k)));
  assert(asked.every((a) => a === 0), `the host offered what it lacks: ${asked}`);
  await sleep(200);
  const said = page.lines.slice(from).filter((l) => /host: no method/.test(l));
  assert(said.length === 2 && said.some((l) => /no method noSuchMethod\(\)V/.test(l)) &&
    said.some((l) => /no method rateUs\(I\)V/.test(l)), `lines: ${JSON.stringify(said)}`);
});

const hiddenTab = check("a hidden tab pauses the game, and showing it again resumes it", async (t) => {
  const page = await t.fresh();
  await toFirstFrame(page);
  const from = page.lines.length;
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await setHidden(true);
  await waitForLine(page, /The tab is hidden: pausing/, 3000, from);
  assert(!(await stillPlays(page)), "frames ran while hidden");
  await setHidden(false);
  await waitForLine(page, /The tab is back: resuming/, 3000, from);
  assert(await stillPlays(page), "no frames after showing");
});

const phone = check("on a phone: a portrait canvas, crisp on a dense screen, nothing to scroll or zoom", async (t) => {
  const page = await t.fresh("sw=off&log=1",
    { viewport: { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true } });
  await toFirstFrame(page);
  await sleep(500);
  const m = await page.evaluate(() => {
    const c = document.getElementById("canvas"), r = c.getBoundingClientRect();
    return { cssW: r.width, cssH: r.height, w: c.width, h: c.height,
      scroll: document.scrollingElement.scrollHeight - innerHeight,
      zoom: document.querySelector("meta[name=viewport]").content,
      touchAction: getComputedStyle(document.body).touchAction,
      select: getComputedStyle(document.body).userSelect };
  });
  t.report.phoneCanvas = m;
  assert(Math.abs(m.cssW / m.cssH - 0.75) < 0.01 && m.cssW >= 389, `not a full-width portrait canvas: ${JSON.stringify(m)}`);
  assert(m.w === Math.round(m.cssW * 2) && m.h === Math.round(m.cssH * 2), `not drawn at the screen's density: ${JSON.stringify(m)}`);
  assert(m.scroll <= 0 && m.touchAction === "none" && m.select === "none",
    `the page scrolls, zooms or selects: ${JSON.stringify(m)}`);
  // A finger on the play button reaches the game through the scaled canvas.
  await toMenu(page);
  await tapTo(page, points.menu.play, "level_screen", 5000, touch);
});

const gate = check("the parental gate refuses random taps and lets a grown-up through", async (t) => {
  const page = await t.fresh();
  await toFirstFrame(page);
  let passes = 0;
  const trials = 40;
  for (let k = 0; k < trials; k++) {
    const from = page.lines.length;
    await page.evaluate(() => Module.page.leaveGame("moreGames"));
    for (let n = 0; n < 5 && !(await page.$eval("#gate", (e) => e.hidden)); n++) {
      const buttons = await page.$$("#gate-numbers button:not([disabled])");
      await buttons[Math.floor(Math.random() * buttons.length)].click();
    }
    if (page.lines.slice(from).some((l) => /check was passed/.test(l))) passes++;
    await page.evaluate(() => { document.getElementById("outside").hidden = true; document.getElementById("gate").hidden = true; });
  }
  t.report.gateRandomPasses = `${passes} of ${trials}`;
  assert(passes <= 3, `random taps passed the gate ${passes} times in ${trials}`);
  const from = page.lines.length;
  await page.evaluate(() => Module.page.leaveGame("rateUs"));
  await page.screenshot({ path: path.join(t.reportDir, "gate.png") });
  const numbers = await page.$$eval("#gate-numbers button", (bs) => bs.map((b) => +b.textContent));
  for (const n of numbers.slice().sort((a, b) => a - b)) {
    const bs = await page.$$("#gate-numbers button");
    for (const b of bs) if (+(await b.evaluate((e) => e.textContent)) === n) { await b.click(); break; }
  }
  await waitForLine(page, /check was passed/, 2000, from);
  assert(await page.$eval("#outside", (e) => !e.hidden), "nothing shown past the gate");
  await page.click("#outside-close");
});

const offline = check("the service worker serves the page with the network cut off", async (t) => {
  const page = await t.fresh();
  await toFirstFrame(page);
  // The worker starts once every pack is in.
  await page.waitForFunction(() => Module.packs.allArrivedAt > 0, { timeout: 60000 });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await reload(page);
  await toFirstFrame(page);
  await page.setOfflineMode(true);
  await reload(page);
  await waitForLine(page, /\[web\] Scene: Loading_Screen/, 20000);
  await toFirstFrame(page);
  await page.setOfflineMode(false);
});

const goodbye = check("leaving from the exit dialog ends the game on a goodbye, not a black page", async (t) => {
  const page = await t.fresh("sw=off&log=1");
  await toMenu(page);
  await page.keyboard.press("Escape");
  await waitForLine(page, /host: extiDialog/, 5000);
  await page.click("#exit-leave");
  await waitForLine(page, /The game has ended/, 5000);
  assert(await page.$eval("#goodbye", (e) => !e.hidden), "no goodbye");
  assert(!(await stillPlays(page)), "frames still run");
});

module.exports = { hostLacks, hiddenTab, phone, gate, offline, goodbye };
