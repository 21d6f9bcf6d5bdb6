// The saved games under storage faults, each on a fresh profile: records
// the game cannot read among good ones, another tab's key kept through this
// tab's next save, storage that refuses every write across a reload, a
// reopen that fails after the site's data is cleared, and the browser killed
// right after a choice.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { points } = require("./design_points");
const { rate, chooseFrench } = require("./journeys");

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

module.exports = async function savesFaultChecks(t) {
  const { browser, url, check, assert, report, openGame, waitForLine, tap } = t;
  const faults = report.savesFaults = {};
  const game = url + "index.html?log=1&sw=off";
  const storeLines = (page) => page.evaluate(() => {
    try { return UTF8ToString(Module._web_store_lines()).split("\n").filter(Boolean); } catch (e) { return []; }
  });
  const toMenu = async (page) => {
    await waitForLine(page, /\[web\] Scene: HelloWorld/, 40000);
    await sleep(1500);
  };
  // The language overlay, and the fourth language in it: "i set_language 4".
  const chooseLanguage = async (page) => {
    await chooseFrench(page);
    await sleep(500);
  };
  const language = (lines) => lines.find((l) => /^i set_language /.test(l));
  const putRecords = (page, records) => page.evaluate((rs) => new Promise((done, fail) => {
    const open = indexedDB.open("quorimbel-saves");
    open.onerror = () => fail(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction("keys", "readwrite");
      rs.forEach(([key, line]) => tx.objectStore("keys").put(line, key));
      tx.oncomplete = () => { open.result.close(); done(); };
    };
  }), records);

  await check("saves faults, records the game cannot read among good ones: only those are left out", async () => {
    const ctx = await browser.createBrowserContext();
    try {
      const page = await openGame(ctx, game);
      await toMenu(page);
      await putRecords(page, [["café", "b café 1"], ["temp9", "i temp9 99999999999"], ["sound", "b sound 2"],
        ["set_language", "i set_language 3"]]);
      page.mark = page.lines.length;
      await page.reload();
      await toMenu(page);
      const lines = await storeLines(page);
      assert(language(lines) === "i set_language 3", `the good record was lost: ${lines}`);
      assert(!lines.some((l) => /café|temp9|sound 2/.test(l)), `a bad record was taken: ${lines}`);
    } finally {
      await ctx.close();
    }
  });

  await check("saves faults, another tab's key outlives this tab's next save", async () => {
    const ctx = await browser.createBrowserContext();
    try {
      // Each reaches the menu in front: a tab behind is paused.
      const a = await openGame(ctx, game);
      await toMenu(a);
      const b = await openGame(ctx, game);
      await toMenu(b);
      await a.bringToFront();
      await chooseLanguage(a);
      const chosen = language(await storeLines(a));
      await b.bringToFront();
      await b.evaluate(() => document.dispatchEvent(new Event("visibilitychange")));
      await sleep(1000);
      assert(language(await storeLines(b)) === chosen, "the other tab's choice did not reach this one");
      // A save of this tab's own: the rating the level screen's popup asks for.
      let from = b.lines.length;
      await tap(b, points.menu.play);
      await waitForLine(b, /\[web\] Scene: level_screen/, 10000, from);
      await sleep(1000);
      await rate(b, { settle: 800 });
      const lines = await storeLines(b);
      assert(lines.includes("i chack_lock_level 2"), `this tab's own save did not happen: ${lines}`);
      assert(language(lines) === chosen, `the other tab's choice went at this tab's save: ${lines}`);
    } finally {
      await ctx.close();
    }
  });

  await check("saves faults, the site's data cleared and the first reopen failing: a choice after is kept", async () => {
    const ctx = await browser.createBrowserContext();
    try {
      const page = await openGame(ctx, game);
      await toMenu(page);
      await page.evaluate(() => {
        const open = IDBFactory.prototype.open;
        let failing = 1;
        IDBFactory.prototype.open = function (...rest) {
          if (failing-- > 0) throw new DOMException("The connection was closed", "InvalidStateError");
          return open.apply(this, rest);
        };
      });
      const cdp = await page.createCDPSession();
      await cdp.send("Storage.clearDataForOrigin", { origin: new URL(url).origin, storageTypes: "indexeddb" });
      await waitForLine(page, /cannot be opened again yet/, 5000);
      await chooseLanguage(page);
      const chosen = language(await storeLines(page));
      await sleep(3000);
      const other = await openGame(ctx, game);
      await toMenu(other);
      assert(chosen && language(await storeLines(other)) === chosen, `the choice after the clearing was not saved (${chosen})`);
    } finally {
      await ctx.close();
    }
  });

  await check("saves faults, the whole browser killed 0 and 20 ms after a language is chosen: the choice is kept", async () => {
    const trials = [];
    for (const delay of [0, 20]) {
      const profile = fs.mkdtempSync(path.join(os.tmpdir(), "quorimbel-kill-"));
      const launch = () => t.puppeteer.launch({ executablePath: t.chromium, args: t.args, headless: true, userDataDir: profile });
      let killer = await launch();
      try {
        const page = await openGame(killer.defaultBrowserContext(), game);
        await toMenu(page);
        await chooseFrench(page);
        await sleep(delay);
        const pid = killer.process().pid;
        try { process.kill(-pid, "SIGKILL"); } catch (e) { process.kill(pid, "SIGKILL"); }
        await sleep(1000);
        killer = await launch();
        const again = await openGame(killer.defaultBrowserContext(), game);
        await toMenu(again);
        trials.push({ delay, kept: language(await storeLines(again)) === "i set_language 4" });
      } finally {
        await killer.close().catch(() => {});
        fs.rmSync(profile, { recursive: true, force: true });
      }
    }
    faults.languageKills = trials;
    assert(trials.every((r) => r.kept), `a choice was lost: ${JSON.stringify(trials)}`);
  });

  await check("saves faults, storage that refuses every write: a choice survives a reload all the same", async () => {
    const ctx = await browser.createBrowserContext();
    try {
      const page = await openGame(ctx, game, { before: (p) => p.evaluateOnNewDocument(() => {
        IDBObjectStore.prototype.put = function () { throw new DOMException("full", "QuotaExceededError"); };
      }) });
      await toMenu(page);
      await chooseLanguage(page);
      const chosen = language(await storeLines(page));
      await waitForLine(page, /could not be saved/, 5000);
      page.mark = page.lines.length;
      await page.reload();
      await toMenu(page);
      faults.refusedStorage = { chosen, afterReload: language(await storeLines(page)) };
      assert(chosen && faults.refusedStorage.afterReload === chosen, `the choice was lost: ${JSON.stringify(faults.refusedStorage)}`);
    } finally {
      await ctx.close();
    }
  });
};
