// The page's manners on phones and tablets: its cards in the game's
// language and sized with the canvas, the browser's back as the game's back
// key, a picture asking to turn a sideways phone upright, a quiet console,
// and no zooming without forbidding it in the viewport.
"use strict";
const { chooseFrench } = require("./journeys");

const { points } = require("./design_points");
const { sleep, tap } = require("./kit");

module.exports = async function manners({ browser, url, check, assert, openGame, waitForLine, report }) {
  const fresh = async (query, options = {}) => {
    const context = await browser.createBrowserContext();
    const page = await openGame(context, url + "index.html?sw=off" + query, options);
    page.context_ = context;
    return page;
  };
  const text = (page, selector) => page.$eval(selector, (e) => e.textContent.trim());

  await check("the page's cards speak the game's language: the browser's, then the one chosen", async () => {
    const page = await fresh("&log=1", { before: (p) => p.evaluateOnNewDocument(() => {
      Object.defineProperty(navigator, "languages", { get: () => ["de-AT", "de"] });
      Object.defineProperty(navigator, "language", { get: () => "de-AT" });
    }) });
    await waitForLine(page, /\[web\] Scene: HelloWorld/, 30000);
    assert(await page.evaluate(() => document.documentElement.lang) === "de", "the page is not in German");
    assert(await text(page, "#exit-stay") === "Bleiben", "the exit dialog is not in German");
    // Every language of the game has every word of the page.
    const gaps = await page.evaluate(() => {
      const page = Module.page, keys = [...document.querySelectorAll("[data-words]")]
        .map((e) => e.getAttribute("data-words")).concat(["seconds", "rateText", "rateLink", "shareText",
          "shareLink", "moreText", "moreLink", "lost"]);
      const english = {};
      page.setLanguage("en");
      keys.forEach((k) => { english[k] = page.word(k, 3); });
      const missing = [];
      for (const code of page.languages) {
        page.setLanguage(code);
        const same = keys.filter((k) => !page.word(k, 3) || (code !== "en" && page.word(k, 3) === english[k] && !["ok", "seconds"].includes(k)));
        if (same.length) missing.push(code + ": " + same.join(","));
      }
      page.setLanguage("de");
      return { languages: page.languages.slice().sort().join(" "), missing };
    });
    assert(gaps.languages === "ar de en es fr hi it ja ko ru zh", `not the game's eleven languages: ${gaps.languages}`);
    assert(!gaps.missing.length, `words left untranslated: ${gaps.missing.join("; ")}`);
    // French chosen in the game's own overlay.
    await chooseFrench(page);
    await sleep(500);
    assert(await page.evaluate(() => document.documentElement.lang) === "fr", "the page did not follow the game to French");
    await page.evaluate(() => Module.page.leaveGame("moreGames"));
    assert(/adultes/.test(await text(page, "#gate .small")), "the gate is not in French");
    await page.click("#gate-cancel");
    // Arabic reads from the right.
    await page.evaluate(() => Module.page.setLanguage("ar"));
    assert(await page.evaluate(() => document.documentElement.dir) === "rtl", "Arabic is not right to left");
    report.pageLanguages = { device: "de", chosen: "fr" };
    await page.context_.close();
  });

  await check("the cards' buttons grow with the canvas, and never below a finger's size", async () => {
    const page = await fresh("");
    await page.waitForFunction(() => Module.page.firstFrameAt > 0, { timeout: 30000 });
    const sizes = {};
    for (const [name, width, height] of [["phone", 390, 844], ["tablet", 768, 1024], ["small", 320, 568]]) {
      await page.setViewport({ width, height, deviceScaleFactor: 1 });
      await sleep(300);
      sizes[name] = await page.evaluate(() => {
        Module.page.showExitDialog();
        const b = document.getElementById("exit-stay").getBoundingClientRect();
        const c = document.getElementById("canvas").getBoundingClientRect();
        document.getElementById("exit-dialog").hidden = true;
        return { button: Math.round(b.height), canvas: Math.round(c.width) };
      });
    }
    report.pageButtonSizes = sizes;
    const grows = sizes.tablet.button / sizes.phone.button, canvasGrows = sizes.tablet.canvas / sizes.phone.canvas;
    assert(Math.abs(grows - canvasGrows) < 0.25, `buttons ${JSON.stringify(sizes)} do not follow the canvas`);
    assert(sizes.small.button >= 44 && sizes.phone.button >= 44, `a button smaller than a finger: ${JSON.stringify(sizes)}`);
    await page.context_.close();
  });

  await check("the browser's back is the game's back key: the exit dialog and the gate guard leaving", async () => {
    const page = await fresh("&log=1");
    await waitForLine(page, /\[web\] Scene: HelloWorld/, 30000);
    await sleep(1500);
    await tap(page, points.menu.sea);  // the page may now keep a history entry
    const start = await page.evaluate(() => history.length);
    const back = async () => { await page.evaluate(() => history.back()); await sleep(400); };
    let from = page.lines.length;
    await back();
    await waitForLine(page, /host: extiDialog/, 5000, from);
    assert(await page.$eval("#exit-dialog", (e) => !e.hidden), "no exit dialog");
    await back();
    assert(await page.$eval("#exit-dialog", (e) => e.hidden), "back did not close the exit dialog");
    await page.evaluate(() => Module.page.leaveGame("rateUs"));
    from = page.lines.length;
    await back();
    await waitForLine(page, /check was closed/, 3000, from);
    assert(page.url().startsWith(url), `the page left: ${page.url()}`);
    assert(await page.evaluate(() => history.length) === start, "each back piles up history entries");
    // Beyond the front screens too: the level screen's back leads home.
    await tap(page, points.menu.play);
    await waitForLine(page, /\[web\] Scene: level_screen/, 5000);
    await sleep(1000);
    from = page.lines.length;
    await back();
    await waitForLine(page, /\[web\] Scene: HelloWorld/, 5000, from);
    // Once the game has ended, back is the browser's again.
    await sleep(1500);
    from = page.lines.length;
    await back();
    await waitForLine(page, /host: extiDialog/, 5000, from);
    await page.click("#exit-leave");
    await waitForLine(page, /The game has ended/, 5000, from);
    await sleep(300);
    assert(await page.evaluate(() => !history.state), "the ended game still holds the back button");
    await page.context_.close();
  });

  await check("a phone held sideways shows a picture asking to turn it, without words", async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const turn = () => page.evaluate(() => {
      const e = document.getElementById("turn"), r = e.getBoundingClientRect();
      return { shown: getComputedStyle(e).display !== "none", covers: r.width >= innerWidth && r.height >= innerHeight,
        words: e.textContent.trim() };
    });
    const seen = {};
    for (const [name, viewport] of [
      ["sideways", { width: 844, height: 390, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true }],
      ["upright", { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true }],
      ["desktop", { width: 1280, height: 500, deviceScaleFactor: 1 }]]) {
      await page.setViewport(viewport);
      if (!seen.sideways) await page.goto(url + "index.html?sw=off");
      await sleep(300);
      seen[name] = await turn();
    }
    report.turnPicture = seen;
    assert(seen.sideways.shown && seen.sideways.covers && !seen.sideways.words, `sideways: ${JSON.stringify(seen.sideways)}`);
    assert(!seen.upright.shown && !seen.desktop.shown, `shown where it should not be: ${JSON.stringify(seen)}`);
    await context.close();
  });

  await check("the console is quiet unless asked, and still hears the warnings", async () => {
    const page = await fresh("", { before: (p) => p.evaluateOnNewDocument(() => {
      delete window.AudioContext; delete window.webkitAudioContext;
    }) });
    await page.waitForFunction(() => Module.page.firstFrameAt > 0, { timeout: 30000 });
    await sleep(3000);
    const lines = page.lines.slice();
    report.quietConsoleLines = lines.length;
    assert(lines.some((l) => /no audio device/.test(l)), "a warning did not reach the console");
    assert(lines.length <= 5 && !lines.some((l) => /\[web\] Scene|First frame/.test(l)),
      `${lines.length} lines without being asked:\n       ${lines.slice(0, 8).join("\n       ")}`);
    await page.context_.close();
  });

  await check("no pinch-zoom, without forbidding zoom in the viewport; a description and a theme colour", async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await page.goto(url + "index.html?sw=off");
    await page.waitForFunction(() => Module.page.firstFrameAt > 0, { timeout: 30000 });
    const meta = await page.evaluate(() => ({
      viewport: document.querySelector("meta[name=viewport]").content,
      description: (document.querySelector("meta[name=description]") || {}).content || "",
      theme: (document.querySelector("meta[name=theme-color]") || {}).content || "",
      touchAction: getComputedStyle(document.getElementById("canvas")).touchAction }));
    assert(!/user-scalable\s*=\s*(no|0)|maximum-scale/.test(meta.viewport), `the viewport forbids zoom: ${meta.viewport}`);
    assert(meta.description.length > 20 && /^#[0-9a-f]{6}$/i.test(meta.theme), `no description or theme colour: ${JSON.stringify(meta)}`);
    assert(meta.touchAction === "none", `the canvas lets the browser pan or zoom: ${meta.touchAction}`);
    // A touchpad's pinch, beside the canvas: a headless browser zooms on no
    // synthetic touch pinch, but on this one it does unless the page stops it.
    const session = await page.target().createCDPSession();
    await session.send("Input.synthesizePinchGesture", { x: 195, y: 70, scaleFactor: 2.5, gestureSourceType: "mouse" });
    await sleep(500);
    const scale = await page.evaluate(() => window.visualViewport.scale);
    report.pinchScale = scale;
    assert(scale === 1, `a pinch zoomed the page to ${scale}`);
    await context.close();
  });
};
