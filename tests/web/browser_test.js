// The browser build played in Debian's Chromium: serves out/web on the
// loopback address, drives the page, and checks the game's own log lines
// and screenshots. Writes its figures to out/web-test/report.json.
//   node browser_test.js        (WEB_OUT, CHROMIUM, NATIVE_BUILD_DIR override)
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");
const puppeteer = require("puppeteer-core");
const { monkeyCheck } = require("./checks/monkey");
const referencePictures = require("./checks/reference_pictures");

const root = path.resolve(__dirname, "../..");
const webOut = path.resolve(root, process.env.WEB_OUT || "out/web");
const reportDir = path.resolve(root, "out/web-test");
const nativeBuild = path.resolve(root, process.env.NATIVE_BUILD_DIR || "build");
const W = 768, H = 1024;  // the design space, and the canvas at this viewport

const report = { checks: [], firstFrameMsFresh: [] };
let failures = 0;

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try { return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim(); } catch (e) { /* next */ }
  }
  throw new Error("No Chromium found on PATH; set CHROMIUM to its program");
}

async function serve(dir) {
  const server = await require("./checks/pack_server").start(dir);
  return { server: { kill: () => server.close() }, url: server.url };
}

async function check(name, body) {
  const started = Date.now();
  try {
    await body();
    report.checks.push({ name, ok: true, seconds: (Date.now() - started) / 1000 });
    console.log(`ok   ${name}`);
  } catch (e) {
    failures++;
    report.checks.push({ name, ok: false, error: String(e && e.stack || e) });
    console.log(`FAIL ${name}\n     ${e && e.stack || e}`);
  }
}

function assert(cond, what) { if (!cond) throw new Error(what); }

// A page with the game's console lines kept in order.
async function openGame(context, url, { before } = {}) {
  const page = await context.newPage();
  await page.setViewport({ width: W, height: H, deviceScaleFactor: 1 });
  page.lines = [];
  page.on("console", (m) => page.lines.push(m.text()));
  page.on("pageerror", (e) => page.lines.push("pageerror: " + e.message));
  if (before) await before(page);
  page.mark = 0;
  await page.goto(url);
  return page;
}

async function reload(page) {
  page.mark = page.lines.length;
  await page.reload();
}

// Lines since the last (re)load unless `from` says otherwise.
async function waitForLine(page, pattern, ms = 15000, from = page.mark || 0) {
  const end = Date.now() + ms;
  for (;;) {
    const i = page.lines.findIndex((l, k) => k >= from && pattern.test(l));
    if (i >= 0) return i;
    if (Date.now() > end) {
      throw new Error(`no console line like ${pattern} within ${ms} ms; last lines:\n       ` +
        page.lines.slice(-12).join("\n       "));
    }
    await sleep(50);
  }
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A tap at design coordinates (origin bottom left, as the headless scripts
// give them), through the canvas's box; the finger rests a moment.
async function tap(page, x, y) {
  const box = await (await page.$("#canvas")).boundingBox();
  await page.mouse.move(box.x + x * box.width / W, box.y + (H - y) * box.height / H);
  await page.mouse.down();
  await sleep(40);
  await page.mouse.up();
}

async function shot(page, name, clip) {
  const box = await (await page.$("#canvas")).boundingBox();
  const file = path.join(reportDir, name + ".png");
  await page.screenshot({ path: file, clip: clip ? { x: box.x + clip[0], y: box.y + clip[1], width: clip[2], height: clip[3] } : box });
  return file;
}

// Mean absolute difference per channel (0-255) of two PNG files, and the
// share of pixels off by more than 48 in some channel; computed in a page.
async function compare(page, a, b) {
  const url = (f) => "data:image/png;base64," + fs.readFileSync(f).toString("base64");
  return page.evaluate(async (ua, ub) => {
    const load = (u) => new Promise((res) => { const i = new Image(); i.onload = () => res(i); i.src = u; });
    const [ia, ib] = await Promise.all([load(ua), load(ub)]);
    const w = Math.min(ia.width, ib.width), h = Math.min(ia.height, ib.height);
    const pixels = (img) => {
      const c = document.createElement("canvas"); c.width = w; c.height = h;
      const g = c.getContext("2d"); g.drawImage(img, 0, 0, w, h);
      return g.getImageData(0, 0, w, h).data;
    };
    const pa = pixels(ia), pb = pixels(ib);
    let sum = 0, off = 0;
    for (let i = 0; i < pa.length; i += 4) {
      let worst = 0;
      for (let k = 0; k < 3; k++) { const d = Math.abs(pa[i + k] - pb[i + k]); sum += d; worst = Math.max(worst, d); }
      if (worst > 48) off++;
    }
    return { mean: sum / (w * h * 3), offShare: off / (w * h), width: w, height: h };
  }, url(a), url(b));
}

// How much a screenshot varies: a black (or blank) page varies not at all.
async function variety(page, file) {
  const url = "data:image/png;base64," + fs.readFileSync(file).toString("base64");
  return page.evaluate(async (u) => {
    const i = await new Promise((res) => { const im = new Image(); im.onload = () => res(im); im.src = u; });
    const c = document.createElement("canvas"); c.width = i.width; c.height = i.height;
    const g = c.getContext("2d"); g.drawImage(i, 0, 0);
    const d = g.getImageData(0, 0, i.width, i.height).data;
    const seen = new Set();
    for (let k = 0; k < d.length; k += 4 * 37) seen.add((d[k] >> 4) << 8 | (d[k + 1] >> 4) << 4 | (d[k + 2] >> 4));
    return seen.size;
  }, url);
}

function median(values) {
  const s = values.slice().sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : 0;
}

async function toMainMenu(page) {
  await waitForLine(page, /\[web\] Scene: HelloWorld/, 20000);
  await sleep(1500);
}

// The native program's shot of the level screen, at the same moments.
function nativeLevelShot() {
  const program = path.join(nativeBuild, "quorimbel");
  assert(fs.existsSync(program), `no native program at ${program} (build it first)`);
  const script = path.join(reportDir, "level_native.script");
  const file = path.join(reportDir, "level_native.png");
  fs.writeFileSync(script, ["expect-scene Loading_Screen", "wait 10.5", "expect-scene HelloWorld",
    "wait 1.5", "tap 384 200", "frames 1", "expect-scene level_screen", "wait 3", `shot ${file}`, ""].join("\n"));
  execFileSync(program, ["--headless", "--script", script, "--data-dir", fs.mkdtempSync(path.join(reportDir, "native-store-"))],
    { stdio: "ignore", timeout: 120000, env: { ...process.env, ASAN_OPTIONS: "detect_leaks=0" } });
  return file;
}

async function main() {
  fs.mkdirSync(reportDir, { recursive: true });
  for (const f of ["index.html", "sw.js"]) {
    assert(fs.existsSync(path.join(webOut, f)), `${webOut} has no ${f}: run scripts/web.sh first`);
  }
  const sizes = {};
  for (const f of fs.readdirSync(webOut)) sizes[f] = fs.statSync(path.join(webOut, f)).size;
  report.wasmBytes = sizes[Object.keys(sizes).find((f) => /^quorimbel\..*\.wasm$/.test(f))];
  report.fileBytes = sizes;

  const { server, url } = await serve(webOut);
  const args = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--no-first-run", "--disable-quic", "--autoplay-policy=no-user-gesture-required"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: findChromium(), args, headless: true });
  const game = url + "index.html?video=2&log=1";  // log: the game's lines in the console
  // WEB_CHECKS=host_faults,saves_faults: only those, while working on them.
  const only = process.env.WEB_CHECKS;
  const faultChecks = async () => {
    for (const name of ["host_faults", "saves_faults"].filter((n) => !only || only.split(",").includes(n))) {
      await require(`./checks/${name}`)({ browser, webOut, url, check, assert, report, openGame, waitForLine, tap,
        puppeteer, args, chromium: findChromium() });
    }
  };
  try {
    if (only) await faultChecks(); else {
    const context = await browser.createBrowserContext();
    let page;

    await check("the loading screen, then the main menu", async () => {
      page = await openGame(context, game);
      await waitForLine(page, /\[web\] Scene: Loading_Screen/);
      await waitForLine(page, /\[web\] First frame drawn/);
      report.firstFrameMs = await page.evaluate(() => Module.page.firstFrameAt);
      // What the first visit fetched (the service worker's own copy comes later).
      report.firstVisitBytes = await page.evaluate(() => performance.getEntriesByType("navigation")
        .concat(performance.getEntriesByType("resource"))
        .filter((e) => e.startTime < Module.page.firstFrameAt)
        .reduce((sum, e) => sum + e.transferSize, 0));
      await sleep(3000);
      const loading = await shot(page, "01_loading");
      assert(await variety(page, loading) > 20, "the loading screen shows next to nothing");
      await toMainMenu(page);
      await shot(page, "02_main_menu");
      await referencePictures.shootAround(page, shot, "02_main_menu");
    });

    await monkeyCheck({ browser, url, nativeBuild, check, assert, report });

    await check("the back key shows the exit dialog", async () => {
      const from = page.lines.length;
      await page.keyboard.press("Escape");
      await waitForLine(page, /host: extiDialog/, 5000, from);
      assert(await page.$eval("#exit-dialog", (e) => !e.hidden), "no exit dialog");
      await page.click("#exit-stay");
      assert(await page.$eval("#exit-dialog", (e) => e.hidden), "the dialog stays");
    });

    await check("the host names a method it lacks once, however often it is asked", async () => {
      const from = page.lines.length;
      const asked = await page.evaluate(() => [0, 1, 0, 1, 0].map((k) => Module._web_ask_host(k)));
      assert(asked.every((a) => a === 0), `the host offered what it lacks: ${asked}`);
      await sleep(200);
      const said = page.lines.slice(from).filter((l) => /host: no method/.test(l));
      assert(said.length === 2 && said.some((l) => /no method noSuchMethod\(\)V/.test(l)) &&
        said.some((l) => /no method rateUs\(I\)V/.test(l)), `lines: ${JSON.stringify(said)}`);
    });

    await check("a hidden tab pauses the game, and showing it again resumes it", async () => {
      const from = page.lines.length;
      const setHidden = (hidden) => page.evaluate((h) => {
        Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
        Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
        document.dispatchEvent(new Event("visibilitychange"));
      }, hidden);
      await setHidden(true);
      await waitForLine(page, /The tab is hidden: pausing/, 3000, from);
      const frames = await page.evaluate(() => Module.page.frameWork.length);
      await sleep(300);
      assert(await page.evaluate(() => Module.page.frameWork.length) === frames, "frames ran while hidden");
      await setHidden(false);
      await waitForLine(page, /The tab is back: resuming/, 3000, from);
      await sleep(300);
      assert(await page.evaluate(() => Module.page.frameWork.length) > frames, "no frames after showing");
    });

    await check("on a phone: a portrait canvas, crisp on a dense screen, nothing to scroll or zoom", async () => {
      const ctx = await browser.createBrowserContext();
      const p = await ctx.newPage();
      await p.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
      p.lines = [];
      p.on("console", (m) => p.lines.push(m.text()));
      await p.goto(url + "index.html?sw=off&log=1");
      await waitForLine(p, /\[web\] First frame drawn/, 20000);
      await sleep(500);
      const m = await p.evaluate(() => {
        const c = document.getElementById("canvas"), r = c.getBoundingClientRect();
        return { cssW: r.width, cssH: r.height, w: c.width, h: c.height,
          scroll: document.scrollingElement.scrollHeight - innerHeight,
          zoom: document.querySelector("meta[name=viewport]").content,
          touchAction: getComputedStyle(document.body).touchAction,
          select: getComputedStyle(document.body).userSelect };
      });
      report.phoneCanvas = m;
      assert(Math.abs(m.cssW / m.cssH - 0.75) < 0.01 && m.cssW >= 389, `not a full-width portrait canvas: ${JSON.stringify(m)}`);
      assert(m.w === Math.round(m.cssW * 2) && m.h === Math.round(m.cssH * 2), `not drawn at the screen's density: ${JSON.stringify(m)}`);
      assert(m.scroll <= 0 && m.touchAction === "none" && m.select === "none",
        `the page scrolls, zooms or selects: ${JSON.stringify(m)}`);
      // A finger on the play button reaches the game through the scaled canvas.
      await waitForLine(p, /\[web\] Scene: HelloWorld/, 20000);
      await sleep(1500);
      const top = (844 - m.cssH) / 2;
      await p.touchscreen.tap(384 * m.cssW / W, top + (H - 200) * m.cssH / H);
      await waitForLine(p, /\[web\] Scene: level_screen/, 5000);
      await ctx.close();
    });

    const title = [100, 0, 568, 210];  // the title, drawn in the chosen language
    await check("a language chosen in the overlay is still shown after a reload", async () => {
      // The title rocks to and fro: shots over a swing are compared pairwise,
      // so that the words, not the angle, decide.
      const swing = async (name) => {
        const files = [];
        for (let k = 0; k < 8; k++) {
          files.push(await shot(page, `${name}_${k}`, title));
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
      await tap(page, 100, 310);
      await sleep(2500);
      const from = page.lines.length;
      await tap(page, 180, 570);
      await waitForLine(page, /lang_id3/, 5000, from);
      await sleep(4000);  // the rebuilt menu settles
      const french = await swing("04_menu_french");
      const language = async () => (/set_language (\d+)/.exec(await page.evaluate(() => {
        try { return UTF8ToString(Module._web_store_lines()); } catch (e) { return ""; }
      })) || [])[1];
      const chosen = await language();
      assert(chosen, "the choice was not saved");
      await reload(page);
      await toMainMenu(page);
      assert(await language() === chosen, "the saved choice did not survive the reload");
      await sleep(2500);
      const again = await swing("05_menu_after_reload");
      report.languageAfterReload = { toFrench: await closest(again, french), toEnglish: await closest(again, english) };
      assert(report.languageAfterReload.toFrench < report.languageAfterReload.toEnglish,
        `the reloaded menu looks English (${JSON.stringify(report.languageAfterReload)})`);
    });

    await check("a tap on the play button opens the level screen, as the native shot shows it", async () => {
      const from = page.lines.length;
      await tap(page, 384, 200);
      await waitForLine(page, /\[web\] Scene: level_screen/, 5000, from);
      await sleep(3000);
      const web = await shot(page, "06_level_screen");
      await referencePictures.shootAround(page, shot, "06_level_screen");
      const native = nativeLevelShot();
      const d = await compare(page, web, native);
      report.levelScreenVsNative = d;
      assert(d.mean < 12 && d.offShare < 0.1, `the level screen differs from the native one: ${JSON.stringify(d)}`);
    });
    await check("the main menu and the level screen look as their reference pictures",
      async () => referencePictures.checkShots(reportDir, report));

    await check("the parental gate refuses random taps and lets a grown-up through", async () => {
      let passes = 0;
      const trials = 40;
      for (let t = 0; t < trials; t++) {
        const from = page.lines.length;
        await page.evaluate(() => Module.page.leaveGame("moreGames"));
        for (let k = 0; k < 5 && !(await page.$eval("#gate", (e) => e.hidden)); k++) {
          const buttons = await page.$$("#gate-numbers button:not([disabled])");
          await buttons[Math.floor(Math.random() * buttons.length)].click();
        }
        if (page.lines.slice(from).some((l) => /check was passed/.test(l))) passes++;
        await page.evaluate(() => { document.getElementById("outside").hidden = true; document.getElementById("gate").hidden = true; });
      }
      report.gateRandomPasses = `${passes} of ${trials}`;
      assert(passes <= 3, `random taps passed the gate ${passes} times in ${trials}`);
      const from = page.lines.length;
      await page.evaluate(() => Module.page.leaveGame("rateUs"));
      await page.screenshot({ path: path.join(reportDir, "gate.png") });
      const numbers = await page.$$eval("#gate-numbers button", (bs) => bs.map((b) => +b.textContent));
      for (const n of numbers.slice().sort((a, b) => a - b)) {
        const bs = await page.$$("#gate-numbers button");
        for (const b of bs) if (+(await b.evaluate((e) => e.textContent)) === n) { await b.click(); break; }
      }
      await waitForLine(page, /check was passed/, 2000, from);
      assert(await page.$eval("#outside", (e) => !e.hidden), "nothing shown past the gate");
      await page.click("#outside-close");
    });

    const card = [662, 366, 52, 52];  // the card's lock corner, from the top left
    let locked, unlocked;
    const toHair = async () => {
      const from = page.lines.length;
      await tap(page, 374, 348);
      await sleep(3100);
      await waitForLine(page, /\[web\] Scene: Dressup_playarea/, 5000, from);
      await sleep(1000);
      await tap(page, 70, 820);
      await sleep(1500);
      await tap(page, 70, 607);
      await sleep(1500);
    };
    await check("the wardrobe's locked item: the video, its end, the lock gone, still gone after a reload", async () => {
      // The rate-us popup unlocks the wardrobe (its "rate" passes the gate first).
      let from = page.lines.length;
      await tap(page, 374, 348);
      await sleep(600);
      await tap(page, 293, 391);
      await waitForLine(page, /host: rateUs/, 5000, from);
      assert(await page.$eval("#gate", (e) => !e.hidden), "rating went past no grown-up check");
      await page.click("#gate-cancel");
      await sleep(600);
      const busyFrom = await page.evaluate(() => Module.page.frameWork.length);
      await toHair();
      locked = await shot(page, "07_hair_locked", card);
      // A skipped video earns nothing.
      from = page.lines.length;
      await tap(page, 722, 660);
      await waitForLine(page, /host: callRewardedVideo/, 5000, from);
      await page.click("#video-skip");
      await sleep(2600);
      assert(!page.lines.slice(from).some((l) => /The video was watched|get_free_item_video/.test(l)), "a skipped video rewarded");
      assert((await compare(page, locked, await shot(page, "07_hair_still_locked", card))).mean < 3, "the lock went without a video");
      await sleep(1000);
      from = page.lines.length;
      await tap(page, 722, 660);
      await waitForLine(page, /videos2/, 5000, from);
      await waitForLine(page, /host: callRewardedVideo/, 5000, from);
      assert(await page.$eval("#video", (e) => !e.hidden), "no video overlay");
      await page.screenshot({ path: path.join(reportDir, "video.png") });
      await waitForLine(page, /The video has ended/, 6000, from);
      await waitForLine(page, /get_free_item_video callRewardedVideo/, 3000, from);
      await sleep(500);
      unlocked = await shot(page, "08_hair_unlocked", card);
      const work = await page.evaluate((k) => Module.page.frameWork.slice(k), busyFrom);
      // The worst frame is the one that builds the wardrobe and loads its images.
      const sorted = work.slice().sort((a, b) => a - b);
      report.wardrobeFrameWorkMs = { frames: work.length, median: median(work),
        p95: sorted[Math.floor(sorted.length * 0.95)], worst: Math.max(...work) };
      const change = await compare(page, locked, unlocked);
      assert(change.mean > 10, `the card looks the same after the reward (${change.mean})`);
      await reload(page);
      await toMainMenu(page);
      await tap(page, 384, 200);
      await waitForLine(page, /\[web\] Scene: level_screen/, 5000);
      await sleep(1500);
      await toHair();
      const after = await shot(page, "09_hair_after_reload", card);
      const toUnlocked = await compare(page, after, unlocked), toLocked = await compare(page, after, locked);
      report.lockAfterReload = { toUnlocked: toUnlocked.mean, toLocked: toLocked.mean };
      assert(toUnlocked.mean < toLocked.mean, `the lock is back after a reload (${JSON.stringify(report.lockAfterReload)})`);
    });

    await check("the service worker serves the page with the network cut off", async () => {
      await page.evaluate(() => navigator.serviceWorker.ready);
      await reload(page);
      await waitForLine(page, /\[web\] First frame drawn/, 20000);
      await page.setOfflineMode(true);
      await reload(page);
      await waitForLine(page, /\[web\] Scene: Loading_Screen/, 20000);
      await waitForLine(page, /\[web\] First frame drawn/, 20000);
      await page.setOfflineMode(false);
    });
    await check("every sound of the tour was decoded", async () => require("./checks/sounds").checkSoundLines(page.lines));
    await page.close();
    await context.close();

    await check("leaving from the exit dialog ends the game on a goodbye, not a black page", async () => {
      const ctx = await browser.createBrowserContext();
      const p = await openGame(ctx, url + "index.html?sw=off&log=1");
      await toMainMenu(p);
      await p.keyboard.press("Escape");
      await waitForLine(p, /host: extiDialog/, 5000);
      await p.click("#exit-leave");
      await waitForLine(p, /The game has ended/, 5000);
      assert(await p.$eval("#goodbye", (e) => !e.hidden), "no goodbye");
      const frames = await p.evaluate(() => Module.page.frameWork.length);
      await sleep(300);
      assert(await p.evaluate(() => Module.page.frameWork.length) === frames, "frames still run");
      await ctx.close();
    });

    await require("./checks/manners")({ browser, url, check, assert, openGame, waitForLine, report });

    // Bad input: each in a fresh profile; the game keeps running and says why.
    const cases = [
      ["no WebGL", /No WebGL/, async (p) => p.evaluateOnNewDocument(() => {
        const real = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return /webgl/.test(kind) ? null : real.call(this, kind, ...rest);
        };
      })],
      ["no audio", /no audio device/, async (p) => p.evaluateOnNewDocument(() => {
        delete window.AudioContext; delete window.webkitAudioContext;
      })],
      ["storage refused", /Saved games cannot be (read|kept)/, async (p) => p.evaluateOnNewDocument(() => {
        Object.defineProperty(window, "indexedDB", { get() { throw new DOMException("refused", "SecurityError"); } });
      })],
      ["storage full", /could not be saved/, async (p) => p.evaluateOnNewDocument(() => {
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function () { throw new DOMException("full", "QuotaExceededError"); };
        void put;
      }), async (p) => { await tap(p, 100, 310); await sleep(2500); await tap(p, 180, 570); await sleep(1000); }],
      ["the data missing", /could not be downloaded \(Failed/, async (p) => {
        await p.setRequestInterception(true);
        p.on("request", (r) => (/Loading_Screen\..*\.pack(\.gz)?$/.test(r.url()) ? r.abort() : r.continue()));
      }],
      ["the data broken", /could not be downloaded \(arrived damaged/, async (p) => {
        await p.setRequestInterception(true);
        p.on("request", (r) => (/Loading_Screen\..*\.pack(\.gz)?$/.test(r.url())
          ? r.respond({ status: 200, contentType: "application/octet-stream", body: Buffer.alloc(1000, 7) })
          : r.continue()));
      }],
    ];
    for (const [name, line, before, act] of cases) {
      await check(`bad input, ${name}: one clear line, and the game goes on`, async () => {
        const ctx = await browser.createBrowserContext();
        const p = await openGame(ctx, url + "index.html?sw=off&log=1", { before });
        await waitForLine(p, /\[web\] First frame drawn/, 20000);
        if (!/data/.test(name)) report.firstFrameMsFresh.push(await p.evaluate(() => Module.page.firstFrameAt));
        if (act) { await sleep(11500); await act(p); } else await sleep(2000);
        await waitForLine(p, line, 5000);
        const count = p.lines.filter((l) => line.test(l)).length;
        assert(count === 1, `${count} lines like ${line}`);
        const framesBefore = await p.evaluate(() => Module.page.frameWork.length);
        await sleep(500);
        const framesAfter = await p.evaluate(() => Module.page.frameWork.length);
        assert(framesAfter > framesBefore, "the game stopped");
        const file = path.join(reportDir, "bad_" + name.replace(/\W+/g, "_") + ".png");
        await p.screenshot({ path: file });
        const shades = await variety(p, file);
        assert(shades > 1, "a blank page");
        await ctx.close();
      });
    }
    await require("./checks/saves")({ check, assert, sleep, tap, openGame, waitForLine, report, reportDir, url, puppeteer, browser, args, chromium: findChromium() });
    await require("./checks/frames")({ browser, url, check, report, assert, sleep, waitForLine });
    await require("./checks/packs")({ browser, webOut, reportDir, check, assert, report, openGame, waitForLine, tap, sleep });
    await faultChecks();
    }
  } finally {
    await browser.close();
    server.kill();
  }
  fs.writeFileSync(path.join(reportDir, "report.json"), JSON.stringify(report, null, 2));
  console.log(`first frame ${Math.round(report.firstFrameMs)} ms after navigation ` +
    `(fresh profiles: ${report.firstFrameMsFresh.map(Math.round).join(", ")}); .wasm ${report.wasmBytes} B; ` +
    `first visit fetched ${report.firstVisitBytes} B; wardrobe frame work ${JSON.stringify(report.wardrobeFrameWorkMs)}; ` +
    `level screen vs native ${JSON.stringify(report.levelScreenVsNative)}`);
  if (report.packs) require("./checks/pack_report")(report.packs);
  if (failures) {
    console.log(`${failures} check(s) failed`);
    process.exit(1);
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
