// A PNG file's pixels as the game's own decoder gives them: 8-bit RGBA, not
// premultiplied, the colour of see-through pixels kept. For browsers whose
// workers cannot read texels back exactly any other way.
import { decode } from "fast-png";

// 16-bit samples keep their high byte, as the game's decoder strips them.
function sampleReader(data, depth) {
  return depth === 16 ? (i) => data[i] >> 8 : (i) => data[i];
}

// Palette indices (1, 2, 4 or 8 bits, each row starting on a byte) through a
// table of packed RGBA words; entries past the transparency list are opaque.
function fromPalette(png, out) {
  const { width, height, depth, data, palette } = png;
  const table = new Uint32Array(256);
  const bytes = new Uint8Array(table.buffer);
  palette.forEach((colour, k) => {
    bytes.set([colour[0], colour[1], colour[2], colour.length > 3 ? colour[3] : 255], k * 4);
  });
  const words = new Uint32Array(out.buffer, out.byteOffset, width * height);
  if (depth === 8) {
    for (let i = 0; i < words.length; i++) words[i] = table[data[i]];
    return;
  }
  const stride = Math.ceil((width * depth) / 8), mask = (1 << depth) - 1, perByte = 8 / depth;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const byte = data[y * stride + Math.floor(x / perByte)];
      const shift = 8 - depth * (1 + (x % perByte));
      words[y * width + x] = table[(byte >> shift) & mask];
    }
  }
}

// Grey below 8 bits is scaled to the full range, as the game's decoder does.
function greyReader(png) {
  const { width, depth, data } = png;
  if (depth >= 8) return sampleReader(data, depth);
  const stride = Math.ceil((width * depth) / 8), mask = (1 << depth) - 1, perByte = 8 / depth;
  const scale = 255 / mask;
  return (i) => {
    const y = Math.floor(i / width), x = i % width;
    const byte = data[y * stride + Math.floor(x / perByte)];
    return ((byte >> (8 - depth * (1 + (x % perByte)))) & mask) * scale;
  };
}

// Grey, grey with alpha, RGB and RGBA; a transparency chunk on grey or RGB
// names the one colour that is see-through.
function fromSamples(png, out) {
  const { width, height, channels, transparency } = png;
  const read = channels === 1 ? greyReader(png) : sampleReader(png.data, png.depth);
  const colour = channels >= 3, alpha = channels === 2 || channels === 4;
  const key = transparency && transparency.length && !alpha ? transparency : null;
  for (let p = 0; p < width * height; p++) {
    const s = p * channels;
    const r = read(s), g = colour ? read(s + 1) : r, b = colour ? read(s + 2) : r;
    let a = alpha ? read(s + channels - 1) : 255;
    if (key && isKey(png, p, key)) a = 0;
    out.set([r, g, b, a], p * 4);
  }
}

// The key is compared at the file's own depth, before any scaling.
function isKey(png, p, key) {
  if (png.channels === 1) {
    if (png.depth >= 8) return png.data[p] === key[0];
    const mask = (1 << png.depth) - 1, scale = 255 / mask;
    return Math.round(greyReader(png)(p) / scale) === key[0];
  }
  const s = p * 3;
  return png.data[s] === key[0] && png.data[s + 1] === key[1] && png.data[s + 2] === key[2];
}

// { width, height, pixels: Uint8Array of width * height * 4 }; throws on a
// file that is not a PNG or is damaged.
export function pngPixels(bytes) {
  const png = decode(bytes instanceof ArrayBuffer ? new Uint8Array(bytes) : bytes, { checkCrc: true });
  const pixels = new Uint8Array(png.width * png.height * 4);
  if (png.palette && png.channels === 1) fromPalette(png, pixels);
  else fromSamples(png, pixels);
  return { width: png.width, height: png.height, pixels };
}
