// Every sound the tour asked for was decoded by the page's own mixer: its
// console has no line saying that one could not be loaded or played, or
// that a decoder is missing.
"use strict";

const TROUBLE = /cannot (load|play) (music|sound)|decoding is not available|cannot find sound file/;

function checkSoundLines(lines) {
  const bad = lines.filter((l) => TROUBLE.test(l));
  if (bad.length) throw new Error(`sounds the page could not play:\n       ${bad.join("\n       ")}`);
}

module.exports = { checkSoundLines };
