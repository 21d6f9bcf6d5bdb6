// The still of the loading screen that the page shows before any of its
// code has run: in the canvas's box at every window shape, the same box the
// code then fits the canvas to (nothing moves), and the loading screen's
// first frame as the native program draws it.
"use strict";
const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");

// Shapes whose halves and thirds do not come out in whole pixels too.
const WINDOWS = [
  { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  { width: 393, height: 851, deviceScaleFactor: 2.75, isMobile: true, hasTouch: true },
  { width: 768, height: 1024, deviceScaleFactor: 1 },
  { width: 1280, height: 721, deviceScaleFactor: 1 },
  { width: 1023, height: 1367, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
];

module.exports = async function stillChecks({ browser, url, check, assert, compare, reportDir, nativeBuild, report, waitForLine }) {
  const canvasBox = (page) => page.evaluate(() => {
    const c = document.getElementById("canvas"), r = c.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height,
      still: /^url\("data:image\/webp;base64,/.test(getComputedStyle(c).backgroundImage) };
  });
  // The page as it stands before its scripts: only HTML and CSS.
  const withoutCode = async (ctx, viewport) => {
    const page = await ctx.newPage();
    await page.setJavaScriptEnabled(false);
    await page.setViewport(viewport);
    await page.goto(url + "index.html?sw=off");
    return page;
  };

  await check("the still is in the canvas's box before the code runs, where the code keeps it", async () => {
    const ctx = await browser.createBrowserContext();
    const seen = [];
    try {
      for (const viewport of WINDOWS) {
        const before = await canvasBox(await withoutCode(ctx, viewport));
        const page = await ctx.newPage();
        await page.setViewport(viewport);
        page.lines = [];
        page.on("console", (m) => page.lines.push(m.text()));
        await page.goto(url + "index.html?sw=off&log=1");
        await waitForLine(page, /\[web\] First frame drawn/, 30000);
        const after = await canvasBox(page);
        seen.push({ window: `${viewport.width}x${viewport.height}`, before, after });
        assert(before.still, `no still in the canvas's background at ${viewport.width}x${viewport.height}`);
        for (const k of ["x", "y", "width", "height"]) {
          assert(before[k] === after[k], `the canvas moves when the code comes: ${JSON.stringify(seen.at(-1))}`);
        }
      }
    } finally {
      report.stillBoxes = seen;
      await ctx.close();
    }
  });

  await check("the still is the loading screen's first frame", async () => {
    const program = path.join(nativeBuild, "quorimbel");
    assert(fs.existsSync(program), `no native program at ${program} (build it first)`);
    const native = path.join(reportDir, "still_native.png");
    execFileSync(program, ["--headless", "--script", "-", "--data-dir", fs.mkdtempSync(path.join(reportDir, "native-store-"))],
      { input: `expect-scene Loading_Screen\nshot ${native}\n`, stdio: ["pipe", "ignore", "ignore"], timeout: 60000,
        env: { ...process.env, ASAN_OPTIONS: "detect_leaks=0" } });
    const ctx = await browser.createBrowserContext();
    try {
      const page = await withoutCode(ctx, { width: 768, height: 1024, deviceScaleFactor: 1 });
      await page.addStyleTag({ content: "#loading { display: none; }" });  // the bar over it
      const file = path.join(reportDir, "still_page.png");
      await page.screenshot({ path: file, clip: await canvasBox(page) });
      const d = await compare(await ctx.newPage(), file, native);  // compared by a page with code
      report.stillVsFirstFrame = d;
      assert(d.mean < 6 && d.offShare < 0.03, `the still differs from the loading screen's first frame: ${JSON.stringify(d)}`);
    } finally {
      await ctx.close();
    }
  });
};
