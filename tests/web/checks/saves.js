// Saved games that no road can lose: the whole browser killed right after a
// reward, and two tabs unlocking different items at once.
//   QUORIMBEL_WEB_KILLS=40   kills spread from 0 to 200 ms after the reward
//                            (3, all at once after it, by default)
//   QUORIMBEL_WEB_STORAGE_PROBE=1   also measures whether localStorage
//                            outlives such a kill
"use strict";
const fs = require("fs");
const path = require("path");

module.exports = async function savesChecks(t) {
  const { check, assert, sleep, tap, openGame, waitForLine, report, reportDir, url } = t;
  const game = url + "index.html?video=1&sw=off&log=1";
  report.saves = {};

  // The game's store once it has taken the page's records at start: its
  // record lines, sorted.
  const startFile = (page) => page.evaluate(() => {
    try { return UTF8ToString(Module._web_store_lines()).split("\n").filter(Boolean).sort().join("\n"); } catch (e) { return ""; }
  });
  const hasUnlock = (file, line) => file.split("\n").includes(line);

  // From the main menu to the wardrobe's hair, rating first where the
  // wardrobe is still locked.
  const toHair = async (page) => {
    await waitForLine(page, /\[web\] Scene: HelloWorld/, 20000);
    await sleep(1500);
    await tap(page, 384, 200);
    await waitForLine(page, /\[web\] Scene: level_screen/, 5000);
    await sleep(1000);
    const from = page.lines.length;
    await tap(page, 374, 348);
    await sleep(600);
    if (!/i chack_lock_level 2/.test(await page.evaluate(() => UTF8ToString(Module._web_store_lines())))) {
      await tap(page, 293, 391);
      await waitForLine(page, /host: rateUs/, 5000, from);
      await page.click("#gate-cancel");
      await sleep(600);
      await tap(page, 374, 348);
    }
    await waitForLine(page, /\[web\] Scene: Dressup_playarea/, 6000, from);
    await sleep(1000);
    await tap(page, 70, 820);
    await sleep(1500);
    await tap(page, 70, 607);
    await sleep(1500);
  };
  // A tap on a locked item, the video to its end: the record line the reward
  // writes ("b hair[2] 1"). `onReward` runs the moment its line is logged.
  const earn = async (page, item, onReward) => {
    const from = page.lines.length;
    let fired = false;
    const listener = (m) => {
      if (!fired && /get_free_item_video callRewardedVideo/.test(m.text())) { fired = true; onReward && onReward(); }
    };
    page.on("console", listener);
    await tap(page, 722, item === 2 ? 660 : 410);
    await waitForLine(page, /host: callRewardedVideo/, 5000, from);
    const line = (await page.evaluate(() => UTF8ToString(Module._web_reward_keys()))).trim();
    assert(/^b \S+ 1$/.test(line), `no single reward key: ${JSON.stringify(line)}`);
    return { line, rewarded: waitForLine(page, /get_free_item_video callRewardedVideo/, 8000, from) };
  };

  const launch = (profile) => t.puppeteer.launch({ executablePath: t.chromium, args: t.args, headless: true, userDataDir: profile });
  // SIGKILL to the browser's whole process group, as a phone ends it.
  const killAll = async (browser) => {
    const pid = browser.process().pid;
    try { process.kill(-pid, "SIGKILL"); } catch (e) { /* gone */ }
    for (let k = 0; k < 200; k++) {
      try { process.kill(-pid, 0); } catch (e) { return; }
      await sleep(20);
    }
  };

  const kills = Math.max(1, parseInt(process.env.QUORIMBEL_WEB_KILLS, 10) || 3);
  const spread = kills > 3 ? 200 : 0;
  await check(`the whole browser killed 0-${spread} ms after a reward, ${kills} times: the unlock is there after`, async () => {
    const profile = fs.mkdtempSync(path.join(reportDir, "kill-profile-"));
    const trials = [];
    let browser = await launch(profile);
    let page = await openGame(browser.defaultBrowserContext(), game);
    try {
      for (let k = 0; k < kills; k++) {
        const delay = kills > 1 ? Math.round(k * spread / (kills - 1)) : 0;
        await toHair(page);
        let killed;
        const { line, rewarded } = await earn(page, 2, () => { killed = sleep(delay).then(() => killAll(browser)); });
        await rewarded;
        await killed;
        browser = await launch(profile);
        page = await openGame(browser.defaultBrowserContext(), game);
        await waitForLine(page, /\[web\] First frame drawn/, 20000);
        const kept = hasUnlock(await startFile(page), line);
        trials.push({ delay, kept });
        // Locked again for the next round: the record goes, the page starts over.
        await page.evaluate((key) => new Promise((done) => {
          const open = indexedDB.open("quorimbel-saves");
          open.onsuccess = () => {
            const tx = open.result.transaction("keys", "readwrite");
            tx.objectStore("keys").delete(key);
            tx.oncomplete = () => { open.result.close(); done(); };
          };
        }), line.split(" ")[1]);
        page.mark = page.lines.length;
        await page.reload();
      }
    } finally {
      await browser.close().catch(() => {});
      fs.rmSync(profile, { recursive: true, force: true });
    }
    const lost = trials.filter((r) => !r.kept);
    report.saves.kills = { trials: trials.length, lost: lost.length, lostAtMs: lost.map((r) => r.delay), spreadMs: spread };
    assert(lost.length === 0, `unlocks lost in ${lost.length} of ${trials.length} kills: ${JSON.stringify(lost)}`);
  });

  await check("two tabs each unlock a different item; a third tab sees both", async () => {
    const context = await t.browser.createBrowserContext();
    const [a, b] = await Promise.all([openGame(context, game), openGame(context, game)]);
    await a.bringToFront();
    await toHair(a);
    const first = await earn(a, 2);
    await first.rewarded;
    await b.bringToFront();
    await toHair(b);
    const second = await earn(b, 4);
    await second.rewarded;
    // B had no need to rate: A's rating reached it.
    assert(!b.lines.some((l) => /host: rateUs/.test(l)), "the second tab did not see the first one's rating");
    assert(first.line !== second.line, `both tabs unlocked ${first.line}`);
    await sleep(500);
    await a.close();
    await b.close();
    const c = await openGame(context, game);
    await waitForLine(c, /\[web\] First frame drawn/, 20000);
    const file = await startFile(c);
    const seen = [first.line, second.line].filter((line) => hasUnlock(file, line));
    report.saves.twoTabs = { unlocked: [first.line, second.line], seenByThird: seen.length };
    assert(seen.length === 2, `the third tab sees ${seen.length} of 2 unlocks:\n${file}`);
    await context.close();
  });

  await check("the site's storage cleared under the running game: it plays on and saves everything again", async () => {
    const context = t.browser.defaultBrowserContext();
    const page = await openGame(context, game);
    await waitForLine(page, /\[web\] First frame drawn/, 20000);
    await sleep(500);
    const before = await startFile(page);
    const cdp = await page.createCDPSession();
    await cdp.send("Storage.clearDataForOrigin", { origin: new URL(url).origin, storageTypes: "indexeddb" });
    await waitForLine(page, /saved games were cleared by the browser: saving them again/, 5000);
    await sleep(500);
    const frames = await page.evaluate(() => Module.page.frameWork.length);
    await sleep(300);
    assert(await page.evaluate(() => Module.page.frameWork.length) > frames, "the game stopped");
    const other = await openGame(context, game);
    await waitForLine(other, /\[web\] First frame drawn/, 20000);
    const after = await startFile(other);
    assert(before && after === before, `not saved again:\n${after}\nwhere it was:\n${before}`);
    await other.close();
    await page.close();
  });

  if (process.env.QUORIMBEL_WEB_STORAGE_PROBE) {
    await check("measured: does localStorage outlive a kill of the whole browser?", async () => {
      const profile = fs.mkdtempSync(path.join(reportDir, "probe-profile-"));
      const results = [];
      for (const delay of [0, 0, 0, 0, 0, 100, 500, 2000, 6000]) {
        const browser = await launch(profile);
        const page = await browser.newPage();
        await page.goto(url + "sw.js");
        const stamp = String(Date.now());
        await page.evaluate((s) => localStorage.setItem("probe", s), stamp);
        await sleep(delay);
        await killAll(browser);
        const again = await launch(profile);
        const p = await again.newPage();
        await p.goto(url + "sw.js");
        results.push({ delay, kept: (await p.evaluate(() => localStorage.getItem("probe"))) === stamp });
        await again.close();
      }
      fs.rmSync(profile, { recursive: true, force: true });
      report.saves.localStorageAfterKill = results;
    });
  }
};
