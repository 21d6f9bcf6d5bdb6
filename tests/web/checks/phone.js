// The page on a phone in a child's hand: 390 x 844 at density 3, touch only,
// sound only after a gesture (as a phone's browser has it). Sound that
// starts on the first tap and again after an interruption; a game that rests
// while hidden or held sideways and keeps its timers; bands above and below
// the canvas that carry the screen's own picture; a canvas that never jumps;
// an answer to the video button; no warnings on a visit the worker serves.
"use strict";
const path = require("path");
const { points } = require("./design_points");

const W = 768, H = 1024;
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const SIDEWAYS = { ...PHONE, width: 844, height: 390, isLandscape: true };

module.exports = async function phoneChecks(t) {
  const { check, assert, sleep, waitForLine, report, url } = t;
  const args = t.args.filter((a) => !/autoplay-policy/.test(a)).concat("--autoplay-policy=document-user-activation-required");
  const browser = await t.puppeteer.launch({ executablePath: t.chromium, args, headless: true });
  report.phone = {};

  // A fresh profile on the phone; the page's layout shifts and any mouse
  // event are counted from its very start.
  const open = async (query) => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.context_ = context;
    await page.setViewport(PHONE);
    page.lines = [];
    page.times = [];
    page.on("console", (m) => { page.lines.push(m.text()); page.times.push(Date.now()); });
    await page.evaluateOnNewDocument(() => {
      window.phoneShifts = [];
      new PerformanceObserver((list) => list.getEntries().forEach((e) => window.phoneShifts.push(e.value)))
        .observe({ type: "layout-shift", buffered: true });
      window.phoneMice = 0;
      for (const type of ["mousedown", "mouseup", "click"]) {
        document.addEventListener(type, (e) => { if (e.target.id === "canvas") window.phoneMice++; }, true);
      }
    });
    page.mark = 0;
    await page.goto(url + "index.html" + query);
    return page;
  };
  const audio = (page) => page.evaluate(() => {
    const c = Module.SDL2 && Module.SDL2.audioContext;
    return c ? c.state : "none";
  });
  const audioBecomes = async (page, state, ms) => {
    const end = Date.now() + ms;
    while (Date.now() < end) {
      if (await audio(page) === state) return true;
      await sleep(50);
    }
    return false;
  };
  const canvasBox = async (page) => (await page.$("#canvas")).boundingBox();
  const fingerTap = async (page, x, y) => {
    const box = await canvasBox(page);
    await page.touchscreen.tap(box.x + x * box.width / W, box.y + (H - y) * box.height / H);
  };
  // Frames drawn in a second, and the main thread's busy milliseconds in it.
  const framesPerSecond = async (page) => {
    const count = () => page.evaluate(() => Module.page.frameWork.length);
    if (!page.cdp) {
      page.cdp = await page.createCDPSession();
      await page.cdp.send("Performance.enable");
    }
    const busy = async () => (await page.cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
    const before = await count(), busyBefore = await busy();
    await sleep(1000);
    page.busyMs = Math.round((await busy() - busyBefore) * 1000);
    return (await count()) - before;
  };
  const setHidden = (page, hidden) => page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);

  await check("phone: sound starts on the first touchend, and again on the next tap after an interruption", async () => {
    const page = await open("?sw=off&log=1");
    await waitForLine(page, /\[web\] First frame drawn/, 30000);
    await sleep(500);
    const before = await audio(page);
    await fingerTap(page, 384, 80);
    const first = await audioBecomes(page, "running", 2000);
    // An interruption (a call, the background) leaves the context suspended.
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    await sleep(300);
    await fingerTap(page, 384, 80);
    const again = await audioBecomes(page, "running", 2000);
    const mice = await page.evaluate(() => window.phoneMice);
    report.phone.audio = { beforeTap: before, afterFirstTouchend: first, afterInterruption: again, mouseEvents: mice };
    assert(mice === 0, `${mice} mouse events came with the taps`);
    assert(first && again, `no sound: ${JSON.stringify(report.phone.audio)}`);
    await page.context_.close();
  });

  await check("phone: hidden or sideways, nothing drawn and the sound suspended; back, both return at scale 1", async () => {
    const page = await open("?sw=off&log=1");
    await waitForLine(page, /\[web\] Scene: HelloWorld/, 30000);
    await fingerTap(page, 384, 80);
    assert(await audioBecomes(page, "running", 2000), "no sound to begin with");
    const rest = { upright: { framesPerSecond: await framesPerSecond(page) } };
    rest.upright.mainThreadMsPerSecond = page.busyMs;
    for (const [name, away, back] of [
      ["hidden", () => setHidden(page, true), () => setHidden(page, false)],
      ["sideways", () => page.setViewport(SIDEWAYS), () => page.setViewport(PHONE)]]) {
      await away();
      const suspended = await audioBecomes(page, "suspended", 1000);
      rest[name] = { framesPerSecond: await framesPerSecond(page), mainThreadMsPerSecond: page.busyMs,
        audio: await audio(page), suspendedWithinASecond: suspended };
      await back();
      await sleep(300);
      rest[name].framesPerSecondBack = await framesPerSecond(page);
      rest[name].audioBack = (await audioBecomes(page, "running", 2000)) ? "running" : await audio(page);
    }
    const fit = await page.evaluate(() => ({ scale: visualViewport.scale, width: document.getElementById("canvas").getBoundingClientRect().width }));
    report.phone.rest = rest;
    report.phone.afterTurningBack = fit;
    for (const name of ["hidden", "sideways"]) {
      const r = rest[name];
      assert(r.framesPerSecond === 0 && r.suspendedWithinASecond, `${name}: ${JSON.stringify(r)}`);
      assert(r.framesPerSecondBack > 10 && r.audioBack === "running", `${name}, back: ${JSON.stringify(r)}`);
    }
    assert(fit.scale === 1 && Math.abs(fit.width - 390) < 1, `after turning back: ${JSON.stringify(fit)}`);
    await page.context_.close();
  });

  await check("phone: the loading screen's 10 s are 10 s of play, however long the game rests in them", async () => {
    const page = await open("?sw=off&log=1");
    const started = page.times[await waitForLine(page, /\[web\] Scene: Loading_Screen/, 30000)];
    await sleep(2000);
    await setHidden(page, true);
    await sleep(2000);
    await setHidden(page, false);
    await sleep(1000);
    await page.setViewport(SIDEWAYS);
    await sleep(2000);
    await page.setViewport(PHONE);
    const ended = page.times[await waitForLine(page, /\[web\] Scene: HelloWorld/, 30000)];
    let rested = 0;
    page.lines.forEach((line, k) => {
      if (/: pausing$/.test(line)) rested -= page.times[k];
      if (/: resuming$/.test(line)) rested += page.times[k];
    });
    const played = (ended - started - rested) / 1000;
    report.phone.loadingScreen = { seconds: (ended - started) / 1000, rested: rested / 1000, played };
    assert(rested > 3500 && played > 9.6 && played < 11, `the loading screen: ${JSON.stringify(report.phone.loadingScreen)}`);
    await page.context_.close();
  });

  await check("phone: the bands carry the screen's own picture, the menu's and the spa's; the canvas never moved", async () => {
    const page = await open("?sw=off&log=1");
    await waitForLine(page, /\[web\] Scene: HelloWorld/, 30000);
    await sleep(1500);
    // The bands above and below the canvas, as the screen shows them.
    const bands = async (name) => {
      const box = await canvasBox(page);
      const pixels = [];
      for (const [y, height] of [[0, box.y], [box.y + box.height, PHONE.height - box.y - box.height]]) {
        const png = await page.screenshot({ clip: { x: 0, y, width: PHONE.width, height }, encoding: "base64" });
        pixels.push(await page.evaluate(async (data, rows) => {
          const i = await new Promise((res) => { const im = new Image(); im.onload = () => res(im); im.src = "data:image/png;base64," + data; });
          // One CSS pixel a sample: the density does not change what is flat.
          const c = document.createElement("canvas"); c.width = 390; c.height = rows;
          const g = c.getContext("2d"); g.drawImage(i, 0, 0, 390, rows);
          return { width: 390, height: rows, data: Array.from(g.getImageData(0, 0, 390, rows).data) };
        }, png, Math.round(height)));
      }
      // A row is flat when no channel varies by more than 8 along it.
      const flatRows = pixels.map((p) => {
        const flat = [];
        for (let y = 0; y < p.height; y++) {
          const lo = [255, 255, 255], hi = [0, 0, 0];
          for (let x = 0; x < p.width; x++) {
            for (let k = 0; k < 3; k++) {
              const v = p.data[(y * p.width + x) * 4 + k];
              lo[k] = Math.min(lo[k], v); hi[k] = Math.max(hi[k], v);
            }
          }
          flat.push(hi.every((h, k) => h - lo[k] <= 8));
        }
        return flat;
      });
      return { name, pixels, nextToCanvasFlat: flatRows[0][flatRows[0].length - 1] || flatRows[1][0],
        flatShare: flatRows.flat().filter(Boolean).length / PHONE.height };
    };
    const menu = await bands("menu");
    await page.screenshot({ path: path.join(t.reportDir, "phone_menu.png") });
    await fingerTap(page, ...points.menu.play);
    await waitForLine(page, /\[web\] Scene: level_screen/, 5000);
    await sleep(1500);
    await fingerTap(page, ...points.levelScreen.spa);
    await waitForLine(page, /\[web\] Scene: spa_screen_playarea/, 8000);
    await sleep(1500);
    const spa = await bands("spa");
    await page.screenshot({ path: path.join(t.reportDir, "phone_spa.png") });
    let sum = 0, n = 0;
    menu.pixels.forEach((p, b) => p.data.forEach((v, i) => { if (i % 4 < 3) { sum += Math.abs(v - spa.pixels[b].data[i]); n++; } }));
    const shifts = await page.evaluate(() => window.phoneShifts);
    report.phone.bands = { flatShareMenu: menu.flatShare, flatShareSpa: spa.flatShare, menuToSpa: sum / n };
    report.phone.layoutShift = shifts.reduce((a, b) => a + b, 0);
    // A scene's own sky may be even along a row far from the canvas; next to
    // it, the picture goes on.
    assert(!menu.nextToCanvasFlat && !spa.nextToCanvasFlat, `flat bands: ${JSON.stringify(report.phone.bands)}`);
    assert(report.phone.bands.menuToSpa > 10, `the bands stay the same from the menu to the spa: ${JSON.stringify(report.phone.bands)}`);
    assert(report.phone.layoutShift === 0, `the page shifted: ${JSON.stringify(shifts)}`);
    await page.context_.close();
  });

  await check("phone: the video button shows the film, and the film grants nothing", async () => {
    const page = await open("?sw=off&log=1&video=2");
    await waitForLine(page, /\[web\] Scene: HelloWorld/, 30000);
    await sleep(1500);
    await fingerTap(page, 100, 200);
    await waitForLine(page, /host: displayVideoAds/, 5000);
    await sleep(300);
    const shown = await page.$eval("#video", (e) => !e.hidden);
    await page.screenshot({ path: path.join(t.reportDir, "phone_film.png") });
    await waitForLine(page, /The video has ended/, 5000);
    await sleep(1500);
    const rewarded = page.lines.some((l) => /The video was watched|get_free_item_video/.test(l));
    const gone = await page.$eval("#video", (e) => e.hidden);
    report.phone.videoButton = { filmShown: shown, rewarded, backToTheGame: gone };
    assert(shown && !rewarded && gone, `the video button: ${JSON.stringify(report.phone.videoButton)}`);
    await page.context_.close();
  });

  await check("phone: a visit the worker serves has no warnings in the console", async () => {
    const page = await open("");
    await page.waitForFunction(() => Module.page && Module.page.firstFrameAt > 0, { timeout: 30000 });
    await page.evaluate(() => navigator.serviceWorker.ready);
    const session = await page.target().createCDPSession();
    await session.send("Log.enable");
    const said = [];
    // SDL's sound plays through a ScriptProcessorNode, which Chromium calls
    // deprecated: that one is SDL's, not the page's.
    const heard = (level, text) => { if (!/ScriptProcessorNode is deprecated/.test(text)) said.push(level + ": " + text); };
    session.on("Log.entryAdded", ({ entry }) => { if (entry.level === "warning" || entry.level === "error") heard(entry.level, entry.text); });
    page.on("console", (m) => { if (m.type() === "warn" || m.type() === "error") heard(m.type(), m.text()); });
    await page.reload();
    await page.waitForFunction(() => Module.page && Module.page.firstFrameAt > 0, { timeout: 30000 });
    const controlled = await page.evaluate(() => !!navigator.serviceWorker.controller);
    await fingerTap(page, 384, 80);
    await sleep(3000);
    report.phone.controlledVisitWarnings = said;
    assert(controlled, "the worker does not serve the page");
    assert(!said.length, `warnings:\n       ${said.join("\n       ")}`);
    await page.context_.close();
  });

  await browser.close();
};
