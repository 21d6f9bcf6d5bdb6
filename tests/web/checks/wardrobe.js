// The wardrobe's locked item: a skipped video earns nothing, a watched one
// unlocks it, and the unlock outlives a reload.
"use strict";
const path = require("path");
const { points, regions } = require("./design_points");
const { sleep, assert, check, reload, waitForLine, tap, shot, compare, median } = require("./kit");
const { toLevelScreen, rate, toHair } = require("./journeys");

const lockedItem = check("the wardrobe's locked item: the video, its end, the lock gone, still gone after a reload", async (t) => {
  const page = await t.fresh();
  await toLevelScreen(page, { settle: 1500 });
  // The rate-us popup unlocks the wardrobe (its "rate" passes the gate first).
  await rate(page);
  const busyFrom = await page.evaluate(() => Module.page.frameWork.length);
  await toHair(page);
  const locked = await shot(page, "07_hair_locked", regions.item2Lock);
  // A skipped video earns nothing.
  let from = page.lines.length;
  await tap(page, points.wardrobe.item2);
  await waitForLine(page, /host: callRewardedVideo/, 5000, from);
  await page.click("#video-skip");
  await sleep(2600);
  assert(!page.lines.slice(from).some((l) => /The video was watched|get_free_item_video/.test(l)), "a skipped video rewarded");
  assert((await compare(page, locked, await shot(page, "07_hair_still_locked", regions.item2Lock))).mean < 3, "the lock went without a video");
  await sleep(1000);
  from = page.lines.length;
  await tap(page, points.wardrobe.item2);
  await waitForLine(page, /videos2/, 5000, from);
  await waitForLine(page, /host: callRewardedVideo/, 5000, from);
  assert(await page.$eval("#video", (e) => !e.hidden), "no video overlay");
  await page.screenshot({ path: path.join(t.reportDir, "video.png") });
  await waitForLine(page, /The video has ended/, 6000, from);
  await waitForLine(page, /get_free_item_video callRewardedVideo/, 3000, from);
  await sleep(500);
  const unlocked = await shot(page, "08_hair_unlocked", regions.item2Lock);
  const work = await page.evaluate((k) => Module.page.frameWork.slice(k), busyFrom);
  // The worst frame is the one that builds the wardrobe and loads its images.
  const sorted = work.slice().sort((a, b) => a - b);
  t.report.wardrobeFrameWorkMs = { frames: work.length, median: median(work),
    p95: sorted[Math.floor(sorted.length * 0.95)], worst: Math.max(...work) };
  const change = await compare(page, locked, unlocked);
  assert(change.mean > 10, `the card looks the same after the reward (${change.mean})`);
  await reload(page);
  await toLevelScreen(page, { settle: 1500 });
  await toHair(page);
  const after = await shot(page, "09_hair_after_reload", regions.item2Lock);
  const toUnlocked = await compare(page, after, unlocked), toLocked = await compare(page, after, locked);
  t.report.lockAfterReload = { toUnlocked: toUnlocked.mean, toLocked: toLocked.mean };
  assert(toUnlocked.mean < toLocked.mean, `the lock is back after a reload (${JSON.stringify(t.report.lockAfterReload)})`);
});

module.exports = { lockedItem };
