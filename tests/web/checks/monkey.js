// The monkey in the page: one seed played in the browser (index.html?monkey=)
// and by the same build's native program must print the same fingerprint.
//   From browser_test.js: one short seed.
//   On its own, for long runs: node tests/web/checks/monkey.js [SEED ...]
//   with MONKEY_MINUTES (default 1.5); WEB_OUT, CHROMIUM, NATIVE_BUILD_DIR as
//   for browser_test.js.
"use strict";
const { spawn, execFileSync } = require("child_process");
const path = require("path");

const FINGERPRINT = /fingerprint ([0-9a-f]{16})/;

function nativeSummary(nativeBuild, seed, minutes) {
  const out = execFileSync(path.join(nativeBuild, "quorimbel"),
    ["--monkey", String(seed), "--minutes", String(minutes)],
    { timeout: 3600000, env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy",
      ASAN_OPTIONS: "detect_leaks=0" }, stdio: ["ignore", "pipe", "ignore"] }).toString();
  return out.split("\n").find((l) => l.startsWith("monkey: ")) || out;
}

// Plays one seed in a fresh profile; the summary line, the seconds it took,
// page errors and how many pictures reached the canvas.
async function pageSummary(browser, url, seed, minutes, patienceMs) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 768, height: 1024, deviceScaleFactor: 1 });
  const lines = [], errors = [];
  page.on("console", (m) => lines.push(m.text()));
  page.on("pageerror", (e) => errors.push(e.message));
  const started = Date.now();
  await page.goto(`${url}index.html?log=1&sw=off&monkey=${seed}&minutes=${minutes}`);
  let drawn = 0, lastDrawn = 0, still = Date.now();
  for (;;) {
    const code = await page.evaluate(() => Module.page.monkeyCode);
    if (code !== undefined) break;
    drawn = await page.evaluate(() => Module.page.frameWork.length);
    if (drawn !== lastDrawn) { lastDrawn = drawn; still = Date.now(); }
    if (errors.length || Date.now() - still > patienceMs) break;
    await new Promise((r) => setTimeout(r, 250));
  }
  const seconds = (Date.now() - started) / 1000;
  await context.close();
  const summary = lines.find((l) => l.startsWith("monkey: ") && /fingerprint|FAILED/.test(l)) || "";
  return { summary, seconds, errors, drawn, stuck: !summary && !errors.length, lines };
}

async function compareSeed({ browser, url, nativeBuild, seed, minutes, patienceMs = 60000 }) {
  const native = nativeSummary(nativeBuild, seed, minutes);
  const web = await pageSummary(browser, url, seed, minutes, patienceMs);
  const fingerprint = (line) => (FINGERPRINT.exec(line) || [])[1];
  return { seed, minutes, native, page: web.summary, seconds: web.seconds, errors: web.errors,
    drawn: web.drawn, stuck: web.stuck, same: !!fingerprint(native) && fingerprint(native) === fingerprint(web.summary),
    lastLines: web.summary ? [] : web.lines.slice(-10) };
}

// The check browser_test.js runs.
async function monkeyCheck({ browser, url, nativeBuild, check, assert, report }) {
  await check("the monkey plays in the page the game it plays natively", async () => {
    const r = await compareSeed({ browser, url, nativeBuild, seed: 7, minutes: 1.5 });
    report.monkey = { seed: r.seed, minutes: r.minutes, seconds: r.seconds, drawn: r.drawn,
      sameAsNative: r.same };
    assert(!r.errors.length, "page errors: " + r.errors.join("; "));
    assert(r.page, "no summary from the page" + (r.stuck ? " (it stopped drawing)" : "") + ":\n       " +
      r.lastLines.join("\n       "));
    assert(!/FAILED/.test(r.page), "the monkey failed in the page: " + r.page);
    assert(r.drawn > 0, "nothing reached the canvas");
    assert(r.same, `the page and the native program played different games:\n       native: ${r.native}\n       page:   ${r.page}`);
  });
}

module.exports = { monkeyCheck, compareSeed };

if (require.main === module) {
  const puppeteer = require("puppeteer-core");
  const root = path.resolve(__dirname, "../../..");
  const webOut = path.resolve(root, process.env.WEB_OUT || "out/web");
  const nativeBuild = path.resolve(root, process.env.NATIVE_BUILD_DIR || "build");
  const minutes = parseFloat(process.env.MONKEY_MINUTES || "1.5");
  const seeds = process.argv.slice(2).length ? process.argv.slice(2) : ["7"];
  (async () => {
    const server = spawn("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "0", "--directory", webOut],
      { stdio: ["ignore", "pipe", "ignore"] });
    const url = await new Promise((resolve) => server.stdout.on("data", (d) => {
      const m = /port (\d+)/.exec(d.toString());
      if (m) resolve(`http://127.0.0.1:${m[1]}/`);
    }));
    const args = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run"];
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"]).toString().trim(), args, headless: true });
    let bad = 0;
    try {
      for (const seed of seeds) {
        const r = await compareSeed({ browser, url, nativeBuild, seed, minutes });
        if (!r.same || r.errors.length) bad++;
        console.log(JSON.stringify(r, null, 1));
      }
    } finally {
      await browser.close();
      server.kill();
    }
    process.exit(bad ? 1 : 0);
  })().catch((e) => { console.error(e); process.exit(1); });
}
