// The browser build played in Debian's Chromium: serves out/web on the
// loopback address, drives the page, and checks the game's own log lines
// and screenshots. Writes its figures to out/web-test/report.json.
//   node browser_test.js        (WEB_OUT, CHROMIUM, NATIVE_BUILD_DIR override)
//   QUORIMBEL_WEB_CHECKS=REGEX  runs only the checks whose names match it
// Every check starts from a page of its own (see `fresh` below), so one
// failure is one failure; the browser and the server are shared.
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");
const puppeteer = require("puppeteer-core");
const kit = require("./checks/kit");
const menu = require("./checks/menu");
const pageLife = require("./checks/page_life");
const { lockedItem } = require("./checks/wardrobe");
const { tourSounds } = require("./checks/sounds");
const { monkeyCheck } = require("./checks/monkey");

const webOut = path.resolve(kit.root, process.env.WEB_OUT || "out/web");
const nativeBuild = path.resolve(kit.root, process.env.NATIVE_BUILD_DIR || "build");
const picked = process.env.QUORIMBEL_WEB_CHECKS ? new RegExp(process.env.QUORIMBEL_WEB_CHECKS, "i") : null;

// In order. A check is { name, run(t) }; a function is a file of checks that
// names each one itself through t.check(name, run).
const table = [
  menu.firstVisit,  // first: the browser's first visit to the server
  monkeyCheck,
  menu.backKey,
  pageLife.hostLacks,
  pageLife.hiddenTab,
  pageLife.phone,
  menu.languageKept,
  menu.playOpensLevel,
  menu.asReferencePictures,
  pageLife.gate,
  lockedItem,
  pageLife.offline,
  tourSounds,
  pageLife.goodbye,
  require("./checks/manners"),
  require("./checks/still"),
  ...require("./checks/bad_input"),
  require("./checks/saves"),
  require("./checks/phone"),
  require("./checks/frames"),
  require("./checks/packs"),
  require("./checks/areas_first"),
  require("./checks/host_faults"),
  require("./checks/saves_faults"),
];

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try { return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim(); } catch (e) { /* next */ }
  }
  throw new Error("No Chromium found on PATH; set CHROMIUM to its program");
}

// Runs one check with a kit of its own: the profiles it opens through
// `fresh` are closed after it, whatever happened.
async function runCheck(shared, name, run) {
  if (picked && !picked.test(name)) return;
  const contexts = [];
  const t = { ...shared,
    // A page of the game in a fresh profile of the shared browser.
    fresh: async (query = "video=2&log=1", options) => {
      const context = await shared.browser.createBrowserContext();
      contexts.push(context);
      return kit.openGame(context, `${shared.url}index.html?${query}`, options);
    } };
  const started = Date.now();
  try {
    await run(t);
    shared.report.checks.push({ name, ok: true, seconds: (Date.now() - started) / 1000 });
    console.log(`ok   ${name}`);
  } catch (e) {
    shared.failures.push(name);
    shared.report.checks.push({ name, ok: false, error: String(e && e.stack || e) });
    console.log(`FAIL ${name}\n     ${e && e.stack || e}`);
  } finally {
    for (const context of contexts) await context.close().catch(() => {});
  }
}

function buildFigures(report) {
  kit.assert(["index.html", "sw.js"].every((f) => fs.existsSync(path.join(webOut, f))),
    `${webOut} lacks index.html or sw.js: run scripts/web.sh first`);
  const sizes = {};
  for (const f of fs.readdirSync(webOut)) sizes[f] = fs.statSync(path.join(webOut, f)).size;
  report.wasmBytes = sizes[Object.keys(sizes).find((f) => /^quorimbel\..*\.wasm$/.test(f))];
  report.fileBytes = sizes;
}

function summary(report) {
  console.log(`first frame ${Math.round(report.firstFrameMs)} ms after navigation ` +
    `(fresh profiles: ${report.firstFrameMsFresh.map(Math.round).join(", ")}); .wasm ${report.wasmBytes} B; ` +
    `first visit fetched ${report.firstVisitBytes} B; wardrobe frame work ${JSON.stringify(report.wardrobeFrameWorkMs)}; ` +
    `level screen vs native ${JSON.stringify(report.levelScreenVsNative)}`);
  if (report.packs) require("./checks/pack_report")(report.packs);
}

async function main() {
  fs.mkdirSync(kit.reportDir, { recursive: true });
  const report = { checks: [], firstFrameMsFresh: [] };
  buildFigures(report);
  const server = await require("./checks/pack_server").start(webOut);
  const args = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--no-first-run", "--disable-quic", "--autoplay-policy=no-user-gesture-required"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const chromium = findChromium();
  const browser = await puppeteer.launch({ executablePath: chromium, args, headless: true });
  const shared = { ...kit, browser, url: server.url, webOut, nativeBuild, report, failures: [], puppeteer, args, chromium };
  shared.check = (name, run) => runCheck(shared, name, run);
  try {
    for (const entry of table) {
      if (typeof entry === "function") await entry(shared); else await shared.check(entry.name, entry.run);
    }
  } finally {
    await browser.close();
    await server.close();
  }
  fs.writeFileSync(path.join(kit.reportDir, "report.json"), JSON.stringify(report, null, 2));
  summary(report);
  if (shared.failures.length) {
    console.log(`${shared.failures.length} check(s) failed: ${shared.failures.join("; ")}`);
    process.exit(1);
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
