// Frames on a slow phone, and images decoded by the browser: the game played
// at 4 x CPU in fresh profiles, as it was (every image decoded on the frame
// that needs it, the canvas at the screen's full density) and as it is, side
// by side, through every screen change, the level screen's way home to the
// main menu included. Figures are reported, not asserted. Then the browser's pixels
// against the game's own decoder, a file the browser cannot decode, and the
// memory after one tour and after QUORIMBEL_WEB_TOURS (3; 10 for the full
// figure, about two minutes).
"use strict";

const W = 768, H = 1024;
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const BEFORE = "decode=frame&density=full";

// Every frame's start and every screen's first line, timed in the page.
function recordFrames() {
  const frames = { starts: [], scenes: [], work: [] };
  for (const kind of ["log", "warn"]) {
    const write = console[kind].bind(console);
    console[kind] = (...args) => {
      const m = /\[web\] Scene: (\S+)/.exec(String(args[0]));
      if (m) frames.scenes.push({ name: m[1], at: performance.now() });
      write(...args);
    };
  }
  // The game's own work in each frame, as the page is told it: Module.frames
  // holds the figures once index.html has made Module.
  let module, page;
  Object.defineProperty(window, "Module", { configurable: true, get: () => module, set: (m) => {
    if (m === module) return;
    module = m;
    m.frames = frames;
    Object.defineProperty(m, "page", { configurable: true, enumerable: true, get: () => page, set: (p) => {
      page = p;
      const done = p.frameDone;
      p.frameDone = (ms) => { frames.work.push({ at: performance.now(), ms }); done(ms); };
    } });
  } });
  const frame = (t) => { frames.starts.push(t); requestAnimationFrame(frame); };
  requestAnimationFrame(frame);
}

module.exports = async function frameChecks({ browser, url, check, report, assert, sleep, waitForLine }) {
  const phone = async (query, { throttle = 1, viewport = PHONE, before } = {}) => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(viewport);
    page.lines = [];
    page.mark = 0;
    page.on("console", (m) => page.lines.push(m.text()));
    page.on("pageerror", (e) => page.lines.push("pageerror: " + e.message));
    await page.evaluateOnNewDocument(recordFrames);
    if (before) await before(page);
    page.cdp = await page.createCDPSession();
    if (throttle > 1) await page.cdp.send("Emulation.setCPUThrottlingRate", { rate: throttle });
    await page.goto(url + "index.html?log=1&sw=off&" + query);
    page.close = ((close) => async () => { await close.call(page); await context.close(); })(page.close);
    return page;
  };
  // A touch at design coordinates (origin bottom left).
  const touch = async (page, x, y) => {
    const box = await (await page.$("#canvas")).boundingBox();
    await page.touchscreen.tap(box.x + x * box.width / W, box.y + (H - y) * box.height / H);
  };
  // Does `act` and waits for `scene` to start.
  const go = async (page, act, scene) => {
    const from = page.lines.length;
    await act();
    await waitForLine(page, new RegExp(`\\[web\\] Scene: ${scene}\\b`), 30000, from);
  };
  const tapTo = (page, x, y, scene) => go(page, () => touch(page, x, y), scene);
  const back = (page, scene = "level_screen") => go(page, () => page.keyboard.press("Escape"), scene);
  // From the level screen through the three play areas and back; the
  // wardrobe is opened by rating the game the first time.
  const playAreas = async (page, { settle = 1500, makeupStay = 0, first = false } = {}) => {
    await tapTo(page, 186, 770, "spa_screen_playarea");
    await sleep(settle);
    await back(page);
    await sleep(settle);
    await tapTo(page, 586, 770, "Makeup_screen_playarea");
    await sleep(settle);
    let makeup = null;
    if (makeupStay) {
      const from = await page.evaluate(() => performance.now());
      await sleep(makeupStay);
      makeup = await page.evaluate((t) => {
        const s = Module.frames.starts.filter((x) => x >= t);
        const gaps = s.slice(1).map((x, i) => x - s[i]);
        return { frames: gaps.length, over33ms: gaps.filter((g) => g > 33.4).length,
          longestMs: Math.round(Math.max(0, ...gaps)) };
      }, from);
    }
    await back(page);
    await sleep(settle);
    if (first) {
      await touch(page, 374, 348);  // the rate-us popup; rating opens the wardrobe
      await sleep(800);
      await touch(page, 293, 391);
      await page.waitForSelector("#gate:not([hidden])", { timeout: 5000 });
      await page.click("#gate-cancel");
      await sleep(800);
    }
    await tapTo(page, 374, 348, "Dressup_playarea");
    await sleep(settle);
    await back(page);
    await sleep(settle);
    return makeup;
  };
  // The longest frame around each screen's first line: from a second before
  // it (the screen is built in the frame before it starts) to one after.
  const changes = (page) => page.evaluate(() => {
    const { starts, scenes, work } = Module.frames;
    const near = (t, at) => t >= at - 1000 && t <= at + 1000;
    return scenes.map(({ name, at }) => {
      let longest = 0, gameWork = 0;
      for (let i = 1; i < starts.length; i++) {
        if (near(starts[i], at)) longest = Math.max(longest, starts[i] - starts[i - 1]);
      }
      for (const w of work) if (near(w.at, at)) gameWork = Math.max(gameWork, w.ms);
      return { screen: name, longestMs: Math.round(longest), gameWorkMs: Math.round(gameWork) };
    });
  });
  const tour = async (query) => {
    const page = await phone(query, { throttle: 4 });
    await waitForLine(page, /\[web\] Scene: HelloWorld/, 60000);
    await sleep(1500);
    await tapTo(page, 384, 200, "level_screen");
    await sleep(1500);
    const makeup = await playAreas(page, { makeupStay: 5000, first: true });
    // And home again: the main menu, seen before, is built anew.
    await back(page, "HelloWorld");
    await sleep(1500);
    // Images decoded ahead and taken, and those needed before they came.
    const ahead = await page.evaluate(() => ({ delivered: Module._web_image_count(0),
      taken: Module._web_image_count(1), missed: Module._web_image_count(2) }));
    const result = { changes: await changes(page), makeup, ahead };
    await page.close();
    return result;
  };

  await check("frames at 4 x CPU on a dense phone, as it was and as it is", async () => {
    const before = await tour(BEFORE);
    const after = await tour("");
    const side = before.changes.map((c, i) => ({ screen: c.screen, beforeMs: c.longestMs,
      afterMs: after.changes[i] && after.changes[i].longestMs,
      gameWorkBeforeMs: c.gameWorkMs, gameWorkAfterMs: after.changes[i] && after.changes[i].gameWorkMs }));
    report.frames4x = { changes: side, makeupBefore: before.makeup, makeupAfter: after.makeup,
      decodedAhead: after.ahead };
    console.log("     longest frame at each screen change, 4 x CPU, before -> after (ms): " +
      side.map((c) => `${c.screen} ${c.beforeMs} -> ${c.afterMs} (game's work ${c.gameWorkBeforeMs} -> ${c.gameWorkAfterMs})`).join(", "));
    console.log(`     makeup table, frames over 33 ms in 5 s: ${before.makeup.over33ms} of ${before.makeup.frames}` +
      ` -> ${after.makeup.over33ms} of ${after.makeup.frames}; decoded ahead ${JSON.stringify(after.ahead)}`);
  });

  const everyPackIn = (page) => page.waitForFunction(
    () => Module.packs && Module.packs.allArrivedAt > 0, { timeout: 60000 });

  await check("the browser's pixels are the game's own decoder's", async () => {
    const page = await phone("", { viewport: { width: W, height: H, deviceScaleFactor: 1 } });
    await waitForLine(page, /\[web\] First frame drawn/, 20000);
    await everyPackIn(page);
    // Opaque backgrounds, see-through buttons and hair, small and large.
    const files = ["Makeup_Bg.png", "Play_Button_Anim_1.png", "makeupHair 1_Use.png", "Bird-1.png", "makeup_Character.png"];
    // The page is closed afterwards: what is copied in is not freed.
    const found = await page.evaluate(async (names) => {
      const out = {};
      for (const name of names) {
        const path = "/assets/" + name;
        const d = await Module.images.decode(path);
        if (d.error) { out[name] = d.error; continue; }
        const text = new TextEncoder().encode(path + "\0");
        const at = Module._malloc(d.pixels.byteLength), name8 = Module._malloc(text.length);
        Module.HEAPU8.set(new Uint8Array(d.pixels), at);
        Module.HEAPU8.set(text, name8);
        let seeThrough = 0;
        const px = new Uint8Array(d.pixels);
        for (let i = 3; i < px.length; i += 4) if (px[i] !== 255) seeThrough++;
        out[name] = { width: d.width, height: d.height, seeThrough,
          differ: Module._web_image_differences(name8, at, d.width, d.height) };
      }
      return out;
    }, files);
    report.browserDecodedPixels = found;
    for (const name of files) {
      assert(found[name] && found[name].differ === 0, `${name}: ${JSON.stringify(found[name])}`);
    }
    assert(files.some((n) => found[n].seeThrough > 0), "no see-through pixels compared");
    await page.close();
  });

  await check("an image the browser cannot decode: one line, and the stand-in drawn", async () => {
    const broken = "makeup_Character.png";
    const page = await phone("", { viewport: { width: W, height: H, deviceScaleFactor: 1 } });
    // Spoilt as its pack writes it into the page's files, before anything
    // reads it: the main menu's read-ahead already reaches the makeup table.
    // The game's files are there before its first frame; that pack comes later.
    await page.waitForFunction(() => window.Module && Module.FS, { polling: 10, timeout: 20000 });
    await page.evaluate((name) => {
      const write = Module.FS.writeFile;
      Module.FS.writeFile = function (path, data, ...rest) {
        return write.call(this, path, path === "/assets/" + name ? "not an image" : data, ...rest);
      };
    }, broken);
    await waitForLine(page, /\[web\] Scene: HelloWorld/, 20000);
    await page.waitForFunction(() => Module.images.stats.failed > 0, { timeout: 30000 });
    await sleep(1000);
    await tapTo(page, 384, 200, "level_screen");
    await tapTo(page, 586, 770, "Makeup_screen_playarea");
    await sleep(1500);
    const line = new RegExp(`${broken.replace(".", "\\.")}" could not be read`);
    const lines = page.lines.filter((l) => line.test(l));
    const tried = await page.evaluate(() => Module.images.stats.failed);
    const screen = "data:image/png;base64," + await page.screenshot({ encoding: "base64" });
    const magenta = await page.evaluate(async (url) => {
      const image = new Image();
      await new Promise((done) => { image.onload = done; image.src = url; });
      const c = document.createElement("canvas");
      c.width = image.width; c.height = image.height;
      const g = c.getContext("2d");
      g.drawImage(image, 0, 0);
      const d = g.getImageData(0, 0, c.width, c.height).data;
      let n = 0;
      for (let i = 0; i < d.length; i += 4) if (d[i] > 240 && d[i + 1] < 20 && Math.abs(d[i + 2] - 200) < 16) n++;
      return n;
    }, screen);
    report.undecodableImage = { lines: lines.length, browserFailures: tried, magentaPixels: magenta };
    assert(lines.length === 1, `${lines.length} lines like ${line}`);
    assert(tried >= 1, "the browser was never asked to decode it");
    assert(magenta > 1000, `no stand-in drawn (${magenta} magenta pixels)`);
    await page.close();
  });

  await check("memory after one tour of every screen and after several", async () => {
    const tours = Math.max(2, parseInt(process.env.QUORIMBEL_WEB_TOURS, 10) || 3);
    const page = await phone("", { viewport: { width: W, height: H, deviceScaleFactor: 1 } });
    await waitForLine(page, /\[web\] Scene: HelloWorld/, 20000);
    const memory = async () => {
      await page.cdp.send("HeapProfiler.collectGarbage");
      const heap = await page.cdp.send("Runtime.getHeapUsage");
      const inPage = await page.evaluate(() => ({ wasmBytes: Module.HEAPU8.length,
        aheadHeldBytes: Module._web_image_count(5), browser: Object.assign({}, Module.images.stats) }));
      return { jsHeapUsedBytes: heap.usedSize, jsHeapTotalBytes: heap.totalSize, ...inPage };
    };
    const seen = {};
    for (let k = 1; k <= tours; k++) {
      await sleep(1000);
      await tapTo(page, 384, 200, "level_screen");
      await sleep(1000);
      await playAreas(page, { settle: 700, first: k === 1 });
      await back(page, "HelloWorld");
      if (k === 1 || k === tours) seen[k] = await memory();
    }
    report.memoryAfterTours = seen;
    console.log(`     after 1 tour: JS heap ${seen[1].jsHeapUsedBytes} B, Wasm ${seen[1].wasmBytes} B; ` +
      `after ${tours}: JS heap ${seen[tours].jsHeapUsedBytes} B, Wasm ${seen[tours].wasmBytes} B`);
    assert(seen[tours].wasmBytes <= seen[1].wasmBytes * 1.5, `the game's memory grows: ${JSON.stringify(seen)}`);
    await page.close();
  });
};
