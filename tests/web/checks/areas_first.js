// Each play area opened first, straight from the level screen, on a
// low-end phone's first visit over 3G: the area opens whole (no image "not
// found", no stand-in checker on screen), a wait mark fills meanwhile, and it
// is whole again when opened a second time once every pack is in.
"use strict";
const fs = require("fs");
const path = require("path");
const { start } = require("./pack_server");
const { points } = require("./design_points");
const { rate } = require("./journeys");

// 6 x slower CPU, 300 ms, 750 kbit/s down, 250 kbit/s up (bytes a second).
const SLOW_PHONE = { download: 93750, upload: 31250, latency: 300 };
const AREAS = [
  // scene, where on the level screen, whether it must be unlocked first
  ["spa_screen_playarea", points.levelScreen.spa, false],
  ["Dressup_playarea", points.levelScreen.wardrobe, true],
  ["Makeup_screen_playarea", points.levelScreen.makeup, false]
];

// Pixels of a PNG that pass `kind`'s test, counted in the page.
async function countPixels(page, file, kind) {
  return page.evaluate(async (u, k) => {
    const i = await new Promise((res) => { const im = new Image(); im.onload = () => res(im); im.src = u; });
    const c = document.createElement("canvas"); c.width = i.width; c.height = i.height;
    const g = c.getContext("2d"); g.drawImage(i, 0, 0);
    const d = g.getImageData(0, 0, i.width, i.height).data;
    // The stand-in's magenta squares (engine/textures/missing_image.cpp); the wait mark's pink dots.
    const test = k === "standIn"
      ? (r, gr, b) => r > 240 && gr < 20 && Math.abs(b - 200) < 16
      : (r, gr, b) => r > 230 && Math.abs(gr - 120) < 30 && Math.abs(b - 190) < 30;
    let n = 0;
    for (let p = 0; p < d.length; p += 4) if (test(d[p], d[p + 1], d[p + 2])) n++;
    return n;
  }, "data:image/png;base64," + fs.readFileSync(file).toString("base64"), kind);
}

module.exports = async function areasFirst(t) {
  const { browser, webOut, reportDir, check, assert, report, openGame, waitForLine, tap, sleep } = t;
  const figures = report.areasFirst = {};
  const missing = /not found|could not be read/;
  const canvasShot = async (page, name, corner) => {
    const box = await (await page.$("#canvas")).boundingBox();
    const file = path.join(reportDir, name + ".png");
    const clip = corner ? { x: box.x + box.width - 120, y: box.y + box.height - 120, width: 120, height: 120 } : box;
    await page.screenshot({ path: file, clip });
    return file;
  };

  // From the main menu, given `ms` to come, to the level screen, given `settle` ms there.
  const toLevelScreen = async (page, ms, settle) => {
    await waitForLine(page, /\[web\] Scene: HelloWorld/, ms);
    await sleep(2000);
    const from = page.lines.length;
    await tap(page, points.menu.play);
    await waitForLine(page, /\[web\] Scene: level_screen/, 20000, from);
    await sleep(settle);
  };

  for (const [scene, point, locked] of AREAS) {
    await check(`a first visit on 3G and a 6 x slower CPU, ${scene} opened first from the level screen: whole, then and again`, async () => {
      const server = await start(webOut);
      const ctx = await browser.createBrowserContext();
      try {
        const page = await openGame(ctx, server.url + "index.html?video=2&log=1", { before: async (p) => {
          await p.emulateCPUThrottling(6);
          await p.emulateNetworkConditions(SLOW_PHONE);
        } });
        await toLevelScreen(page, 150000, 2000);
        let from;
        if (locked) await rate(page, { settle: 1500, within: 10000 });  // rating unlocks the wardrobe
        // The shares the page feeds the wait mark, as they go.
        await page.evaluate(() => {
          const feed = Module.packs.onSceneShare;
          window.sharesFed = [];
          Module.packs.onSceneShare = (s) => { window.sharesFed.push(s); feed(s); };
        });
        from = page.lines.length;
        const tapped = Date.now();
        await tap(page, point);
        const opened = new RegExp(`\\[web\\] Scene: ${scene}`);
        const waits = /Waiting/.test(page.lines[
          await waitForLine(page, new RegExp(`Waiting for the data of ${scene}|Scene: ${scene}`), 10000, from)]);
        let markPixels = null;
        if (waits) {
          await sleep(1500);
          const corner = await canvasShot(page, `areas_${scene}_waiting`, true);
          const stillWaiting = !page.lines.slice(from).some((l) => opened.test(l));
          if (stillWaiting) markPixels = await countPixels(page, corner, "mark");
        }
        await waitForLine(page, opened, 150000, from);
        const tapToOpenMs = Date.now() - tapped;
        await sleep(3000);  // its first frames, on the slow CPU
        const firstShot = await canvasShot(page, `areas_${scene}_first`);
        const first = { notFound: page.lines.filter((l) => missing.test(l)),
          standInPixels: await countPixels(page, firstShot, "standIn") };
        const shares = await page.evaluate(() => window.sharesFed);

        // The rest of the packs at full speed, then the area again.
        await page.emulateCPUThrottling(1);
        await page.emulateNetworkConditions(null);
        const end = Date.now() + 120000;
        while (!(await page.evaluate(() => Module.packs.allArrivedAt > 0))) {
          assert(Date.now() < end, "not every pack arrived within 120 s");
          await sleep(200);
        }
        from = page.lines.length;
        await page.keyboard.press("Escape");
        await waitForLine(page, /\[web\] Scene: level_screen/, 15000, from);
        await sleep(1500);
        from = page.lines.length;
        await tap(page, point);
        await waitForLine(page, opened, 15000, from);
        await sleep(2000);
        const secondShot = await canvasShot(page, `areas_${scene}_second`);
        const second = { notFound: page.lines.slice(from).filter((l) => missing.test(l)),
          standInPixels: await countPixels(page, secondShot, "standIn") };

        figures[scene] = { tapToOpenMs, waited: waits, waitMarkPixels: markPixels,
          sharesFed: shares.length, shareSteps: shares.filter((s) => s > 0 && s < 1).length,
          first: { notFound: first.notFound.length, standInPixels: first.standInPixels },
          second: { notFound: second.notFound.length, standInPixels: second.standInPixels } };
        console.log(`     ${scene}: ${JSON.stringify(figures[scene])}`);
        for (const [visit, v] of [["first", first], ["second", second]]) {
          assert(!v.notFound.length, `${visit} visit: ${v.notFound.join("; ")}`);
          assert(v.standInPixels === 0, `${visit} visit: ${v.standInPixels} stand-in pixels on screen`);
        }
        if (markPixels !== null) assert(markPixels > 20, `no wait mark while waiting (${markPixels} pixels)`);
        if (waits) assert(figures[scene].shareSteps > 0, `the wait mark was fed no share between 0 and 1: ${shares}`);
      } finally {
        await ctx.close();
        await server.close();
      }
    });
  }
};
