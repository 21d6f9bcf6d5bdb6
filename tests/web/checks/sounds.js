// Every sound a tour of the game asks for is decoded by the page's own
// mixer: its console has no line saying that one could not be loaded or
// played, or that a decoder is missing.
"use strict";
const { points } = require("./design_points");
const { sleep, check, tap } = require("./kit");
const { toLevelScreen, everyArea, back } = require("./journeys");

const TROUBLE = /cannot (load|play) (music|sound)|decoding is not available|cannot find sound file/;

function checkSoundLines(lines) {
  const bad = lines.filter((l) => TROUBLE.test(l));
  if (bad.length) throw new Error(`sounds the page could not play:\n       ${bad.join("\n       ")}`);
}

// The menu's music and its language button, and every play area.
const tourSounds = check("every sound of the tour was decoded", async (t) => {
  const page = await t.fresh();
  await toLevelScreen(page);
  await everyArea(page);
  await back(page, "HelloWorld");
  await sleep(1500);
  await tap(page, points.menu.language);
  await sleep(2500);
  checkSoundLines(page.lines);
});

module.exports = { checkSoundLines, tourSounds };
