// The walk through every screen that the other engines' runs make, written
// once and run inside the page, so that puppeteer (Firefox) and the WebKit
// script drive it alike: `recorder` goes in before the page's own scripts,
// `walk` is called once the page is there and resolves to its figures.
"use strict";

// Scene lines, frame starts and the game's own work per frame, timed in the
// page from its start.
function recorder() {
  const seen = { lines: [], scenes: [], starts: [] };
  window.quorimbelWalk = seen;
  for (const kind of ["log", "warn", "error"]) {
    const write = console[kind].bind(console);
    console[kind] = (...args) => {
      const line = args.map(String).join(" ");
      seen.lines.push(line);
      const m = /\[web\] Scene: (\S+)/.exec(line);
      if (m) seen.scenes.push({ name: m[1], at: performance.now() });
      write(...args);
    };
  }
  addEventListener("error", (e) => seen.lines.push("pageerror: " + e.message));
  const frame = (t) => { seen.starts.push(t); requestAnimationFrame(frame); };
  requestAnimationFrame(frame);
}

// Taps are mouse presses at design points (origin bottom left) through the
// canvas's box, as SDL takes them; back is the game's own back key.
async function walk(P) {  // P: design_points.js's points
  const W = 768, H = 1024;
  const seen = window.quorimbelWalk;
  const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
  const steps = [];
  const waitFor = async (what, test, ms) => {
    const end = performance.now() + ms;
    while (!test()) {
      if (performance.now() > end) {
        throw new Error(`${what} did not come within ${ms} ms (screens: ` +
          `${seen.scenes.map((s) => s.name).join(", ")}; last lines: ${seen.lines.slice(-6).join(" | ")})`);
      }
      await sleep(50);
    }
  };
  const scene = (name, from) => waitFor(`the screen ${name}`,
    () => seen.scenes.slice(from).some((s) => s.name === name), 30000);
  const press = (x, y) => {
    const canvas = document.getElementById("canvas"), box = canvas.getBoundingClientRect();
    const at = { clientX: box.left + x * box.width / W, clientY: box.top + (H - y) * box.height / H,
      bubbles: true, cancelable: true, view: window, button: 0 };
    canvas.dispatchEvent(new MouseEvent("mousemove", { ...at, buttons: 0 }));
    canvas.dispatchEvent(new MouseEvent("mousedown", { ...at, buttons: 1 }));
    return sleep(40).then(() => canvas.dispatchEvent(new MouseEvent("mouseup", { ...at, buttons: 0 })));
  };
  const go = async (name, act) => {
    const from = seen.scenes.length, started = performance.now();
    await act();
    await scene(name, from);
    steps.push({ screen: name, ms: Math.round(performance.now() - started) });
    await sleep(1500);
  };
  const tapTo = (name, x, y) => go(name, () => press(x, y));
  const back = (name = "level_screen") => go(name, () => Module._web_back_key());

  await scene("HelloWorld", 0);
  const from = performance.now(), workFrom = Module.page.frameWork.length;
  await sleep(1500);
  await tapTo("level_screen", ...P.menu.play);
  await tapTo("spa_screen_playarea", ...P.levelScreen.spa);
  await back();
  await tapTo("Makeup_screen_playarea", ...P.levelScreen.makeup);
  await back();
  // The wardrobe opens once the game has been rated: the rate-us popup's
  // "rate" asks for a grown-up, whose card is turned down.
  await press(...P.levelScreen.wardrobe);
  await sleep(800);
  await press(...P.rateUs.rate);
  await waitFor("the grown-ups' card", () => !document.getElementById("gate").hidden, 5000);
  document.getElementById("gate-cancel").click();
  await sleep(800);
  await tapTo("Dressup_playarea", ...P.levelScreen.wardrobe);
  await back();

  const starts = seen.starts.filter((t) => t >= from);
  const gaps = starts.slice(1).map((t, i) => t - starts[i]);
  const work = Module.page.frameWork.slice(workFrom);
  const count = (k) => Module._web_image_count(k);
  return {
    userAgent: navigator.userAgent,
    screens: seen.scenes.map((s) => s.name),
    steps,
    frames: gaps.length,
    longestFrameGapMs: Math.round(Math.max(0, ...gaps)),
    longestGameWorkMs: Math.round(10 * Math.max(0, ...work)) / 10,
    decodePath: Module.images.stats.path || null,
    readAhead: { delivered: count(0), taken: count(1), missed: count(2), failed: count(3), refused: count(4) },
    worker: { ...Module.images.stats },
    workerMsPerImage: Module.images.stats.delivered
      ? Math.round(10 * Module.images.stats.workerMs / Module.images.stats.delivered) / 10 : null,
    errors: seen.lines.filter((l) => /pageerror|could not be read|no exact pixels/.test(l)).slice(0, 10),
  };
}

module.exports = { recorder, walk };
