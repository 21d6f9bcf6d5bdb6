// Runs in a page: the image worker's pixels of each of `names` (files of the
// game's data) against the game's own decoder in the Wasm module. Resolves
// to { name: { width, height, seeThrough, differ, path } or an error text }.
// What it copies into the module is not freed: close the page afterwards.
"use strict";

async function exactPixels(names) {
  const out = {};
  for (const name of names) {
    const file = "/assets/" + name;
    const d = await Module.images.decode(file);
    if (d.error) { out[name] = d.error; continue; }
    const text = new TextEncoder().encode(file + "\0");
    const at = Module._malloc(d.pixels.byteLength), name8 = Module._malloc(text.length);
    Module.HEAPU8.set(new Uint8Array(d.pixels), at);
    Module.HEAPU8.set(text, name8);
    let seeThrough = 0;
    const px = new Uint8Array(d.pixels);
    for (let i = 3; i < px.length; i += 4) if (px[i] !== 255) seeThrough++;
    out[name] = { width: d.width, height: d.height, seeThrough, path: d.path,
      differ: Module._web_image_differences(name8, at, d.width, d.height) };
  }
  return out;
}

// Opaque backgrounds, see-through buttons and hair, small and large.
const EXACT_FILES = ["Makeup_Bg.png", "Play_Button_Anim_1.png", "makeupHair 1_Use.png", "Bird-1.png",
  "makeup_Character.png"];

// Throws unless every file came back and matched to the byte, and some
// see-through pixels were among them.
function assertExact(found, assert) {
  for (const name of EXACT_FILES) {
    assert(found[name] && found[name].differ === 0, `${name}: ${JSON.stringify(found[name])}`);
  }
  assert(EXACT_FILES.some((n) => found[n].seeThrough > 0), "no see-through pixels compared");
}

module.exports = { exactPixels, EXACT_FILES, assertExact };
