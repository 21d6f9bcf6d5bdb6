// The browser build in the other engines: Firefox ESR (puppeteer-core over
// WebDriver BiDi) and WebKitGTK (webkit_walk.py), each headful on the X
// display this runs under (xvfb-run), with a PulseAudio null sink for sound,
// in a fresh profile. Each walks every screen once (checks/engine_walk.js)
// and holds the image worker's pixels to the game's own decoder; the figures
// go into out/web-test/report.json ("engines") and the printed summary.
//   xvfb-run -a node engines.js   (WEB_OUT, FIREFOX override)
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");
const { recorder, walk } = require("./checks/engine_walk");
const { exactPixels, EXACT_FILES, assertExact } = require("./checks/exact_pixels");
const { points } = require("./checks/design_points");

const root = path.resolve(__dirname, "../..");
const webOut = path.resolve(root, process.env.WEB_OUT || "out/web");
const reportDir = path.resolve(root, "out/web-test");
const LIMIT_S = 180;  // one engine's whole run
const SCREENS = ["Loading_Screen", "HelloWorld", "level_screen", "spa_screen_playarea",
  "Makeup_screen_playarea", "Dressup_playarea"];
const QUERY = "index.html?log=1&sw=off";

// Run in the page: the walk, then the exactness check; JSON text, which
// both drivers carry back alike.
const TOUR = `return JSON.stringify({ walk: await (${walk})(${JSON.stringify(points)}),
  exact: await (${exactPixels})(${JSON.stringify(EXACT_FILES)}) });`;

function assert(cond, what) { if (!cond) throw new Error(what); }

function withLimit(promise, what) {
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${what}: no answer within ${LIMIT_S} s`)), LIMIT_S * 1000);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// A sound server of our own, so that an audio context's resume() settles.
async function soundServer() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "quorimbel-pulse-"));
  const socket = path.join(dir, "native");
  const server = spawn("pulseaudio", ["--daemonize=no", "--exit-idle-time=-1", "-n", "--use-pid-file=no",
    "--system=no", "--disallow-exit", "--load=module-null-sink",
    `--load=module-native-protocol-unix socket=${socket} auth-anonymous=1`],
  { stdio: ["ignore", "ignore", "pipe"], env: { ...process.env, HOME: dir, XDG_RUNTIME_DIR: dir } });
  let said = "";
  server.stderr.on("data", (d) => { said += d; });
  const gone = new Promise((resolve) => server.on("exit", resolve));
  const started = Date.now();
  while (!fs.existsSync(socket)) {
    if (server.exitCode !== null || Date.now() - started > 10000) {
      throw new Error(`the PulseAudio null sink did not start: ${said.trim().split("\n").slice(-3).join(" | ")}`);
    }
    await new Promise((r) => setTimeout(r, 50));
  }
  return { env: { PULSE_SERVER: "unix:" + socket }, stop: async () => { server.kill(); await gone; } };
}

async function firefox(url, env) {
  Object.assign(process.env, env);
  const browser = await puppeteer.launch({
    browser: "firefox", executablePath: process.env.FIREFOX || "/usr/bin/firefox-esr", headless: false,
    protocolTimeout: LIMIT_S * 1000,
    extraPrefsFirefox: { "media.autoplay.default": 0, "webgl.force-enabled": true },
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 768, height: 1024 });
    const errors = [];
    page.on("pageerror", (e) => errors.push(e.message));
    await page.evaluateOnNewDocument(recorder);
    await page.goto(url + QUERY);
    const result = JSON.parse(await page.evaluate(`(async () => { ${TOUR} })()`));
    result.walk.errors.push(...errors);
    return result;
  } finally {
    await browser.close();
  }
}

function webkit(url, env) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "quorimbel-webkit-"));
  const files = { recorder: path.join(dir, "recorder.js"), tour: path.join(dir, "tour.js"), out: path.join(dir, "out.json") };
  fs.writeFileSync(files.recorder, `(${recorder})();`);
  fs.writeFileSync(files.tour, TOUR);
  const child = spawn("/usr/bin/python3", [path.join(__dirname, "webkit_walk.py"), url + QUERY,
    files.recorder, files.tour, files.out, String(LIMIT_S)],
  { stdio: ["ignore", "pipe", "pipe"], env: { ...process.env, ...env, LIBGL_ALWAYS_SOFTWARE: "1" } });
  let console = "", said = "";
  child.stdout.on("data", (d) => { console += d; });
  child.stderr.on("data", (d) => { said += d; });
  return new Promise((resolve, reject) => child.on("exit", (code, signal) => {
    fs.writeFileSync(path.join(reportDir, "webkit_console.txt"), console + said);
    if (code !== 0) {
      const why = said.split("\n").filter((l) => /webkit_walk|Error|error/.test(l)).slice(-4).join(" | ");
      reject(new Error(`WebKitGTK's run ended with ${signal || code}: ${why || "no reason given"}` +
        " (out/web-test/webkit_console.txt has its output)"));
      return;
    }
    resolve(JSON.parse(fs.readFileSync(files.out, "utf8")));
  }));
}

// What a run must show: every screen, no page error, every image the worker
// was given decoded there, and its pixels the game's own.
function judge(result) {
  const { walk: w, exact } = result;
  for (const s of SCREENS) assert(w.screens.includes(s), `never reached ${s}: ${w.screens.join(", ")}`);
  assert(w.errors.length === 0, `errors in the page: ${w.errors.join(" | ")}`);
  assert(w.readAhead.delivered > 0 && w.readAhead.failed === 0,
    `images the worker did not decode: ${JSON.stringify(w.readAhead)} (${w.decodePath} path)`);
  assertExact(exact, assert);
}

async function main() {
  assert(process.env.DISPLAY, "no X display: run this under xvfb-run");
  assert(fs.existsSync(path.join(webOut, "index.html")), `${webOut} has no index.html: run scripts/web.sh first`);
  fs.mkdirSync(reportDir, { recursive: true });
  const server = await require("./checks/pack_server").start(webOut);
  const sound = await soundServer();
  const figures = {};
  let failures = 0;
  try {
    for (const [name, run] of [["Firefox ESR", firefox], ["WebKitGTK", webkit]]) {
      const started = Date.now();
      try {
        const result = await withLimit(run(server.url, sound.env), name);
        figures[name] = { seconds: (Date.now() - started) / 1000, ...result };
        judge(result);
        console.log(`ok   ${name}: the walk through every screen, and the worker's pixels the game's own`);
      } catch (e) {
        failures++;
        figures[name] = { ...figures[name], error: String(e && e.message || e) };
        console.log(`FAIL ${name}\n     ${e && e.stack || e}`);
      }
    }
  } finally {
    await sound.stop();
    server.close();
  }
  const reportFile = path.join(reportDir, "report.json");
  const report = fs.existsSync(reportFile) ? JSON.parse(fs.readFileSync(reportFile, "utf8")) : {};
  report.engines = figures;
  fs.writeFileSync(reportFile, JSON.stringify(report, null, 2));
  for (const [name, f] of Object.entries(figures)) {
    if (!f.walk) continue;
    const a = f.walk.readAhead;
    console.log(`${name}: ${f.walk.decodePath} path; read ahead in the worker ${a.delivered}, failed there ${a.failed}, ` +
      `needed before they came ${a.missed}; worker ms per image ${f.walk.workerMsPerImage} (at most ${Math.round(f.walk.worker.workerMostMs)}); ` +
      `longest game work ${f.walk.longestGameWorkMs} ms, longest frame gap ${f.walk.longestFrameGapMs} ms; ${f.seconds} s`);
  }
  if (failures) {
    console.log(`${failures} engine run(s) failed`);
    process.exit(1);
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
