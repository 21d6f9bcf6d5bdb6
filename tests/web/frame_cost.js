// Side by side in one run: the game's own work per frame in several
// browser builds (folders like out/web), on the main menu and on the makeup
// table, the busiest screen, taking turns so that a busy machine weighs on
// each alike. Not part of the browser test; for comparing builds by hand:
//   node tests/web/frame_cost.js DIR_A DIR_B ...   (ROUNDS=3, CPU=1, CHROMIUM)
"use strict";
const { spawn, execFileSync } = require("child_process");
const path = require("path");
const puppeteer = require("puppeteer-core");

const W = 768, H = 1024;
const rounds = +process.env.ROUNDS || 3;
const cpu = +process.env.CPU || 1;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function serve(dir) {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "0", "--directory", dir],
      { stdio: ["ignore", "pipe", "ignore"] });
    server.stdout.on("data", (d) => {
      const m = /port (\d+)/.exec(d.toString());
      if (m) resolve({ server, url: `http://127.0.0.1:${m[1]}/` });
    });
    server.on("exit", (code) => reject(new Error("the server ended: " + code)));
  });
}

async function waitFor(page, pattern, ms) {
  const end = Date.now() + ms;
  while (!page.lines.some((l) => pattern.test(l))) {
    if (Date.now() > end) throw new Error(`no line like ${pattern}`);
    await sleep(50);
  }
}

async function tap(page, x, y) {
  await page.mouse.move(x, H - y);
  await page.mouse.down();
  await sleep(40);
  await page.mouse.up();
}

const stats = (work) => {
  const s = work.slice().sort((a, b) => a - b);
  return { median: s[Math.floor(s.length / 2)], mean: s.reduce((a, b) => a + b, 0) / s.length,
    p90: s[Math.floor(s.length * 0.9)], frames: s.length };
};

async function measure(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: W, height: H, deviceScaleFactor: 1 });
  page.lines = [];
  page.on("console", (m) => page.lines.push(m.text()));
  if (cpu > 1) await (await page.target().createCDPSession()).send("Emulation.setCPUThrottlingRate", { rate: cpu });
  await page.goto(url + "index.html?log=1&sw=off");
  await waitFor(page, /Scene: HelloWorld/, 60000);
  await sleep(1500);
  const work = () => page.evaluate(() => Module.page.frameWork.length);
  const span = async (ms) => {
    const from = await work();
    await sleep(ms);
    return page.evaluate((k) => Module.page.frameWork.slice(k), from);
  };
  const menu = await span(4000);
  await tap(page, 384, 200);
  await waitFor(page, /Scene: level_screen/, 10000);
  await sleep(1500);
  await tap(page, 586, 770);
  await waitFor(page, /Scene: Makeup_screen_playarea/, 10000);
  await sleep(2000);
  await tap(page, 150, 102);
  await sleep(1500);
  const makeup = await span(5000);
  await context.close();
  return { menu: stats(menu), makeup: stats(makeup) };
}

async function main() {
  const dirs = process.argv.slice(2);
  if (!dirs.length) throw new Error("name the build folders to compare");
  const chromium = process.env.CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
  const args = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run",
    "--disable-background-networking", "--autoplay-policy=no-user-gesture-required"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const servers = await Promise.all(dirs.map((d) => serve(path.resolve(d))));
  const browser = await puppeteer.launch({ executablePath: chromium, args, headless: true });
  const results = dirs.map(() => []);
  try {
    // Every other round in the opposite order, so that a machine growing
    // busier or quieter weighs on each build alike.
    for (let r = 0; r < rounds; r++) {
      const order = dirs.map((d, k) => k);
      if (r % 2) order.reverse();
      for (const k of order) results[k].push(await measure(browser, servers[k].url));
    }
  } finally {
    await browser.close();
    servers.forEach((s) => s.server.kill());
  }
  const mid = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
  console.log(`game's own work per frame, ms: median / mean / p90 of each run, the middle of ${rounds} runs; CPU ×${cpu}`);
  dirs.forEach((d, k) => {
    const f = (screen, key) => mid(results[k].map((x) => x[screen][key])).toFixed(2);
    const all = (screen) => ["median", "mean", "p90"].map((key) => f(screen, key)).join(" / ");
    console.log(`${d}\tmenu ${all("menu")}\tmakeup ${all("makeup")}`);
  });
}

main().catch((e) => { console.error(e); process.exit(1); });
