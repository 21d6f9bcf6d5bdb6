// Side by side in one run: what several browser builds (folders like
// out/web) fetch before the game's first frame and when that frame comes,
// on a phone's networks, each run in a fresh profile, taking turns. Also the
// main thread's blocking time (long tasks' time over 50 ms) from navigation
// until five seconds after the first frame. Not part of the browser test;
// for comparing builds by hand:
//   node tests/web/first_frame_probe.js DIR_A DIR_B ...   (ROUNDS=3, NETS=4g,3g, CHROMIUM)
"use strict";
const { execFileSync } = require("child_process");
const path = require("path");
const puppeteer = require("puppeteer-core");
const { start } = require("./checks/pack_server");

const W = 390, H = 844;
const rounds = +process.env.ROUNDS || 3;
// Slow 4G on a mid-range phone, and 3G on a slower one (bytes per second).
const NETWORKS = {
  "4g": { cpu: 4, net: { download: 204800, upload: 96000, latency: 150 } },
  "3g": { cpu: 6, net: { download: 93750, upload: 31250, latency: 300 } },
};
const nets = (process.env.NETS || "4g,3g").split(",");
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function probe(browser, url, { cpu, net }) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: W, height: H, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  page.lines = [];
  page.on("console", (m) => page.lines.push(m.text()));
  await page.evaluateOnNewDocument(() => {
    window.probeLongTasks = [];
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.probeLongTasks.push([e.startTime, e.duration]);
    }).observe({ type: "longtask", buffered: true });
  });
  await page.emulateCPUThrottling(cpu);
  await page.emulateNetworkConditions(net);
  await page.goto(url + "index.html?log=1&sw=off");
  const end = Date.now() + 120000;
  while (!page.lines.some((l) => /First frame drawn/.test(l))) {
    if (Date.now() > end) throw new Error("no first frame within 120 s");
    await sleep(50);
  }
  await sleep(5000);
  const result = await page.evaluate(() => {
    const first = (window.Module && Module.page ? Module.page : window.quorimbelPage).firstFrameAt;
    const entries = performance.getEntriesByType("navigation").concat(performance.getEntriesByType("resource"));
    const before = entries.filter((e) => e.responseEnd <= first);
    return {
      firstFrameMs: first,
      bytes: before.reduce((sum, e) => sum + (e.transferSize || e.encodedBodySize || 0), 0),
      files: before.map((e) => [e.name.replace(/^.*\//, ""), e.transferSize || e.encodedBodySize || 0]),
      blockingMs: window.probeLongTasks.filter(([at]) => at <= first + 5000)
        .reduce((sum, [, d]) => sum + Math.max(0, d - 50), 0),
    };
  });
  await context.close();
  return result;
}

async function main() {
  const dirs = process.argv.slice(2);
  if (!dirs.length) throw new Error("name the build folders to compare");
  const chromium = process.env.CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
  const args = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run",
    "--disable-background-networking", "--disable-quic", "--autoplay-policy=no-user-gesture-required"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const servers = await Promise.all(dirs.map((d) => start(path.resolve(d))));
  const browser = await puppeteer.launch({ executablePath: chromium, args, headless: true });
  const results = {};
  try {
    for (const name of nets) {
      results[name] = dirs.map(() => []);
      // Every other round in the opposite order, so that a machine growing
      // busier or quieter weighs on each build alike.
      for (let r = 0; r < rounds; r++) {
        const order = dirs.map((d, k) => k);
        if (r % 2) order.reverse();
        for (const k of order) results[name][k].push(await probe(browser, servers[k].url, NETWORKS[name]));
      }
    }
  } finally {
    await browser.close();
    await Promise.all(servers.map((s) => s.close()));
  }
  const mid = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
  for (const name of nets) {
    const { cpu, net } = NETWORKS[name];
    console.log(`${name}: CPU x${cpu}, ${net.download} B/s down, ${net.latency} ms; middle of ${rounds} runs`);
    dirs.forEach((d, k) => {
      const runs = results[name][k];
      const f = (key) => Math.round(mid(runs.map((x) => x[key])));
      console.log(`  ${d}\tbytes before the first frame ${f("bytes")}\tfirst frame ${f("firstFrameMs")} ms` +
        `\tblocking ${f("blockingMs")} ms\t(first frames: ${runs.map((x) => Math.round(x.firstFrameMs)).join(", ")})`);
      if (process.env.FILES) console.log("    " + JSON.stringify(runs[0].files));
    });
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
