// Prints the packs' figures: min / median / max over the throttled runs.
"use strict";
module.exports = function printPackReport(packs) {
  const f = packs.figures || {};
  const s = (ms) => (ms / 1000).toFixed(1) + " s";
  const mb = (b) => (b / 1e6).toFixed(2) + " MB";
  const row = (label, v, unit) => console.log(`  ${label.padEnd(58)} ${v ? `${unit(v.min)} / ${unit(v.median)} / ${unit(v.max)}` : "not measured"}`);
  console.log(`packs, slow 4G and 4 x CPU, fresh profiles (${(packs.runs || []).length} runs; min / median / max):`);
  row("0 a picture of the game on screen (the still), after navigation", f.pictureMs, s);
  row("1 first frame after navigation", f.firstFrameMs, s);
  row("2 main menu answers a tap, after navigation", f.menuAnswersMs, s);
  row("3 bytes fetched before the first frame", f.bytesBeforeFirstFrame, mb);
  row("4 first visit in all, until the whole game is cached", f.firstVisitBytes, mb);
  const nv = packs.newVersion;
  console.log(`  ${"5 a new version reaches a returning player".padEnd(58)} ${nv ? `at launch ${nv.launchesUntilItRuns} after it went up, fetching ${mb(nv.bytes)} (${nv.fetched.join(", ")})` : "not measured"}`);
  row("6 whole game cached, playable offline, after navigation", f.offlineReadyMs, s);
  row("7 repeat visit, first frame, from the cache", f.repeatFirstFrameMs, s);
  if (packs.packBytes) {
    console.log("  packs: " + Object.entries(packs.packBytes).map(([n, b]) => `${n} ${mb(b)}`).join(", "));
  }
};
