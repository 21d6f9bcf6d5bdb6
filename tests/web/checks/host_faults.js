// What real static hosts, releases and browsers do to the game's files,
// each on a fresh profile, injected by our own server (pack_server.js): a
// fallback page or a half file under a content name, the code failing, a
// hung pack beside a wanted screen, a first pack that never comes, a
// release that removes the open tab's files, and an update left half
// fetched before the player goes offline.
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const { points } = require("./design_points");
const { rate } = require("./journeys");
const zlib = require("zlib");
const { start } = require("./pack_server");
const { makeOtherVersion } = require("./packs");

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A new version whose HelloWorld pack changed (a byte more at its end), so
// that it needs a pack the old one never fetched.
function versionWithNewPack(webOut) {
  const other = makeOtherVersion(webOut);
  const hash = (b) => crypto.createHash("sha256").update(b).digest("hex").slice(0, 16);
  const index = path.join(other.dir, "index.html");
  const listName = fs.readdirSync(other.dir).find((f) => /^packs\.[0-9a-f]{16}\.json$/.test(f));
  const list = JSON.parse(fs.readFileSync(path.join(other.dir, listName), "utf8"));
  const pack = list.packs.find((p) => p.name === "HelloWorld");
  const body = Buffer.concat([fs.readFileSync(path.join(other.dir, pack.file)), Buffer.from([0])]);
  pack.file = `packs/HelloWorld.${hash(body)}.pack`;
  pack.bytes = body.length;
  fs.writeFileSync(path.join(other.dir, pack.file), body);
  if (pack.gz) {
    const packed = zlib.gzipSync(body, { level: 9 });
    fs.writeFileSync(path.join(other.dir, pack.file + ".gz"), packed);
    pack.gz = packed.length;
  }
  const text = JSON.stringify(list);
  const newList = `packs.${hash(text)}.json`;
  fs.writeFileSync(path.join(other.dir, newList), text);
  fs.writeFileSync(path.join(other.dir, newList + ".gz"), zlib.gzipSync(text, { level: 9 }));
  fs.writeFileSync(index, fs.readFileSync(index, "utf8").split(listName).join(newList));
  return { ...other, pack: new RegExp("^" + pack.file.replace(/[.]/g, "\\.")) };
}

module.exports = async function hostFaultChecks(t) {
  const { browser, webOut, check, assert, report, openGame, waitForLine, tap } = t;
  const faults = report.hostFaults = {};
  const version = (page) => page.evaluate(() => Module.build.code);
  const until = async (page, test, ms, what) => {
    const end = Date.now() + ms;
    while (!(await page.evaluate(test).catch(() => false))) {
      if (Date.now() > end) throw new Error(`${what} not within ${ms} ms`);
      await sleep(200);
    }
  };
  // A fresh profile and server for `body(page, server)`.
  const fresh = async (address, before, body) => {
    const server = await start(webOut);
    await before(server);
    const ctx = await browser.createBrowserContext();
    try {
      const page = await openGame(ctx, server.url + address);
      await body(page, server);
    } finally {
      await ctx.close();
      await server.close();
    }
  };
  const toMenu = (page, ms = 40000) => waitForLine(page, /\[web\] Scene: HelloWorld/, ms);
  // A tap while the menu still settles on a loaded machine may go unseen:
  // the play button is tapped again until the level screen comes.
  const toLevel = async (page) => {
    await sleep(1500);
    const from = page.lines.length;
    for (let tries = 1; ; tries++) {
      await tap(page, points.menu.play);
      try {
        await waitForLine(page, /\[web\] Scene: level_screen|Moving to the newer version/, 8000, from);
        break;
      } catch (e) {
        if (tries === 3) throw e;
      }
    }
  };

  // A bad answer once under a content name: never kept, fetched again past
  // the HTTP cache, and the game plays, then again after a reload.
  const bad = [
    ["the pack list answered by the host's fallback page", /^packs\.[0-9a-f]{16}\.json/, "fallback"],
    ["the code answered by the host's fallback page", /^quorimbel\.[0-9a-f]{16}\.wasm/, "fallback"],
    ["a pack answered by the host's fallback page", /^packs\/HelloWorld\./, "fallback"],
    ["a pack cut short, its length matching", /^packs\/HelloWorld\./, "cut"],
    ["the code failing twice", /^quorimbel\.[0-9a-f]{16}\.wasm/, 404],
  ];
  for (const [name, pattern, how] of bad) {
    await check(`host faults, ${name}: not kept, fetched again, the game plays`, async () => {
      await fresh("index.html?log=1&sw=off", async (s) => (typeof how === "number" ? s.remove(pattern) : s.spoil(pattern, how, 2)),
        async (page, server) => {
          if (typeof how === "number") setTimeout(() => server.restore(), 2500);
          await toMenu(page);
          await toLevel(page);
          const whole = Object.keys(server.state.sent).filter((f) => pattern.test(f));
          assert(whole.length && server.state.log.some((l) => l.startsWith("200 " + whole[0])), `the file was not fetched whole: ${server.state.log}`);
          page.mark = page.lines.length;
          await page.reload();
          await toMenu(page);
          assert(!page.lines.slice(page.mark).some((l) => /did not arrive|could not/.test(l)), "a bad copy was kept");
        });
    });
  }

  await check("host faults, a pack that never answers: the wardrobe a child asks for comes at once", async () => {
    await fresh("index.html?log=1&sw=off&video=2", async (s) => s.hold(/^packs\/music\./), async (page) => {
      await toMenu(page);
      await toLevel(page);
      await rate(page);
      let from = page.lines.length;
      const asked = Date.now();
      await tap(page, points.levelScreen.wardrobe);
      await waitForLine(page, /\[web\] Scene: Dressup_playarea/, 60000, from);
      faults.wardrobeWaitWithHungMusicMs = Date.now() - asked;
      assert(faults.wardrobeWaitWithHungMusicMs < 10000, `the wardrobe waited ${faults.wardrobeWaitWithHungMusicMs} ms`);
    });
  });

  await check("host faults, a first pack that never comes: the game starts, the other packs come, then it plays", async () => {
    let held;
    await fresh("index.html?log=1&sw=off", async (s) => { held = s.hold(/^packs\/Loading_Screen\./); }, async (page, server) => {
      await waitForLine(page, /\[web\] First frame drawn/, 60000);
      await until(page, () => Module.packs.arrivedBytes > 0, 20000, "another pack");
      faults.firstPackHeld = { firstFrameMs: await page.evaluate(() => Module.page.firstFrameAt) };
      server.release(held);
      await toMenu(page, 60000);
    });
  });

  await check("host faults, a release removes the open tab's files: it moves to the new version at the next screen", async () => {
    const other = makeOtherVersion(webOut);
    try {
      let held;
      await fresh("index.html?log=1&sw=off", async (s) => { held = s.hold(/^packs\/Makeup_screen_playarea\./); }, async (page, server) => {
        await toMenu(page);
        const old = await version(page);
        server.setRoot(other.dir);
        server.remove(/^packs\/Makeup_screen_playarea\./);
        server.release(held);
        await waitForLine(page, /A newer version is on the host/, 30000);
        server.restore();
        page.mark = page.lines.length;
        await toLevel(page);
        await waitForLine(page, /\[web\] First frame drawn/, 30000);
        assert(old !== await version(page) && await version(page) === other.code, "the tab did not move to the new version");
      });
    } finally {
      fs.rmSync(other.dir, { recursive: true, force: true });
    }
  });

  await check("host faults, an update half fetched, then offline: the old version plays", async () => {
    const other = versionWithNewPack(webOut);
    try {
      await fresh("index.html?log=1", async () => {}, async (page, server) => {
        await until(page, () => Module.packs.allArrivedAt > 0, 60000, "every pack");
        await until(page, async () => !!(await navigator.serviceWorker.getRegistration())?.active, 20000, "the worker");
        await sleep(1500);
        const old = await version(page);
        server.setRoot(other.dir);
        server.hold(other.pack);  // the player leaves before it has come
        page.mark = page.lines.length;
        await page.reload();
        await waitForLine(page, /\[web\] First frame drawn/, 30000);
        await sleep(4000);  // the worker's look at the host
        assert(server.state.sent[other.code], `the worker did not look at the new version: ${server.state.log}`);
        await page.setOfflineMode(true);
        page.mark = page.lines.length;
        await page.reload();
        await toMenu(page, 30000);
        assert(await version(page) === old, "offline, a version without its packs ran");
        await toLevel(page);
        await page.setOfflineMode(false);
      });
    } finally {
      fs.rmSync(other.dir, { recursive: true, force: true });
    }
  });
};
