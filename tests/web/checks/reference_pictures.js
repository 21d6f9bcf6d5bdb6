// The browser's screenshots against the reference pictures kept in
// tests/reference_pictures/ (drawn from the lossless art, each the demo's
// shot averaged over 8 x 8 blocks). The page runs on the wall clock, so the
// things that move (the play button, the title, the waving princess) are
// rarely where the demo had them: a moment is shot a few times over a
// second, and the bound allows a few blocks to differ, not the picture. A
// failure saves the difference beside the shot.
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

const BLOCK = 8;
// Over all blocks, the mean channel error, and the share of blocks off by
// more than OFF in some channel.
const MEAN_BOUND = 3;
const OFF = 48;
const OFF_SHARE_BOUND = 0.02;

const references = path.resolve(__dirname, "../../reference_pictures");

// 8-bit, non-interlaced PNG (what Chromium and the tests write) as RGBA.
function decodePng(file) {
  const data = fs.readFileSync(file);
  let pos = 8, width = 0, height = 0, type = 0, palette = null, alpha = null;
  const idat = [];
  while (pos < data.length) {
    const n = data.readUInt32BE(pos), kind = data.toString("latin1", pos + 4, pos + 8);
    const body = data.subarray(pos + 8, pos + 8 + n);
    if (kind === "IHDR") {
      width = body.readUInt32BE(0); height = body.readUInt32BE(4); type = body[9];
      if (body[8] !== 8 || body[12] !== 0) throw new Error(`${file}: not an 8-bit plain PNG`);
    } else if (kind === "PLTE") palette = body;
    else if (kind === "tRNS") alpha = body;
    else if (kind === "IDAT") idat.push(body);
    pos += 12 + n;
  }
  const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[type];
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels, rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = rows.subarray(y * stride, (y + 1) * stride), up = y ? rows.subarray((y - 1) * stride, y * stride) : null;
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? out[i - channels] : 0, b = up ? up[i] : 0, c = up && i >= channels ? up[i - channels] : 0;
      let p = 0;
      if (filter === 1) p = a;
      else if (filter === 2) p = b;
      else if (filter === 3) p = (a + b) >> 1;
      else if (filter === 4) {
        const e = a + b - c, pa = Math.abs(e - a), pb = Math.abs(e - b), pc = Math.abs(e - c);
        p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[i] = (line[i] + p) & 255;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let k = 0; k < width * height; k++) {
    const s = k * channels;
    let px;
    if (type === 6) px = [rows[s], rows[s + 1], rows[s + 2], rows[s + 3]];
    else if (type === 2) px = [rows[s], rows[s + 1], rows[s + 2], 255];
    else if (type === 3) px = [palette[rows[s] * 3], palette[rows[s] * 3 + 1], palette[rows[s] * 3 + 2], alpha && rows[s] < alpha.length ? alpha[rows[s]] : 255];
    else px = [rows[s], rows[s], rows[s], type === 4 ? rows[s + 1] : 255];
    rgba.set(px, k * 4);
  }
  return { width, height, rgba };
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(buf) {
  let c = 0xffffffff;
  for (const byte of buf) c = crcTable[(c ^ byte) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function encodePng(file, { width, height, rgba }) {
  const chunk = (kind, body) => {
    const head = Buffer.alloc(8), tail = Buffer.alloc(4);
    head.writeUInt32BE(body.length, 0); head.write(kind, 4, "latin1");
    tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])), 0);
    return Buffer.concat([head, body, tail]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0); ihdr.writeUInt32BE(height, 4); ihdr[8] = 8; ihdr[9] = 6;
  const raw = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; y++) rgba.copy(raw, y * (width * 4 + 1) + 1, y * width * 4, (y + 1) * width * 4);
  fs.writeFileSync(file, Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]),
    chunk("IHDR", ihdr), chunk("IDAT", zlib.deflateSync(raw)), chunk("IEND", Buffer.alloc(0))]));
}

// The shot averaged over whole blocks, as the reference was made.
function averaged({ width, height, rgba }) {
  const w = Math.floor(width / BLOCK), h = Math.floor(height / BLOCK), out = Buffer.alloc(w * h * 4);
  for (let by = 0; by < h; by++) {
    for (let bx = 0; bx < w; bx++) {
      const sum = [0, 0, 0];
      for (let y = 0; y < BLOCK; y++) {
        for (let x = 0; x < BLOCK; x++) {
          const i = ((by * BLOCK + y) * width + bx * BLOCK + x) * 4;
          for (let c = 0; c < 3; c++) sum[c] += rgba[i + c];
        }
      }
      const o = (by * w + bx) * 4;
      for (let c = 0; c < 3; c++) out[o + c] = Math.floor((sum[c] + BLOCK * BLOCK / 2) / (BLOCK * BLOCK));
      out[o + 3] = 255;
    }
  }
  return { width: w, height: h, rgba: out };
}

// Compares the shots of one moment with the reference of that name: each
// block counts as well as it matches in the closest of the shots, so that a
// swing or a pulse caught at another phase in one shot is forgiven, while
// what differs in every shot is not. Returns the figures, and throws after
// saving the difference when they are over the bound.
function compareWithReference(shotFiles, name) {
  const reference = decodePng(path.join(references, name + ".png"));
  const shots = shotFiles.map((f) => averaged(decodePng(f)));
  for (const blocks of shots) {
    if (blocks.width !== reference.width || blocks.height !== reference.height) {
      throw new Error(`${name}: the shot averages to ${blocks.width}x${blocks.height}, the reference is ${reference.width}x${reference.height}`);
    }
  }
  let total = 0, off = 0;
  const diff = Buffer.alloc(reference.rgba.length);
  for (let i = 0; i < diff.length; i += 4) {
    let best = null;
    for (const blocks of shots) {
      const d = [0, 1, 2].map((c) => Math.abs(blocks.rgba[i + c] - reference.rgba[i + c]));
      if (!best || Math.max(...d) < Math.max(...best)) best = d;
    }
    for (let c = 0; c < 3; c++) { total += best[c]; diff[i + c] = Math.min(255, best[c] * 8); }
    diff[i + 3] = 255;
    if (Math.max(...best) > OFF) off++;
  }
  const count = reference.width * reference.height;
  const figures = { shots: shots.length, mean: +(total / (3 * count)).toFixed(2), offShare: +(off / count).toFixed(4) };
  if (figures.mean > MEAN_BOUND || figures.offShare > OFF_SHARE_BOUND) {
    const file = shotFiles[0].replace(/\.png$/, "") + "_difference.png";
    encodePng(file, { width: reference.width, height: reference.height, rgba: diff });
    throw new Error(`${name} differs from its reference picture (${JSON.stringify(figures)}, bounds mean ` +
      `${MEAN_BOUND}, blocks off by more than ${OFF}: ${OFF_SHARE_BOUND}); the difference is in ${file}`);
  }
  return figures;
}

// A few more shots of the moment the test has just shot as `name`, over
// about a second, for the comparison above.
async function shootAround(page, shot, name, count = 8, ms = 150) {
  for (let k = 1; k <= count; k++) {
    await new Promise((r) => setTimeout(r, ms));
    await shot(page, `${name}_around_${k}`);
  }
}

// The moments the browser test shoots that the demo shoots too: every one
// is compared, and every failure named, before the check fails.
function checkShots(reportDir, report, names = ["02_main_menu", "06_level_screen"]) {
  report.referencePictures = {};
  const failed = [];
  for (const name of names) {
    const around = fs.readdirSync(reportDir).filter((f) => f.startsWith(`${name}_around_`) && f.endsWith(".png"));
    const files = [name + ".png"].concat(around).map((f) => path.join(reportDir, f));
    try {
      report.referencePictures[name] = compareWithReference(files, name);
    } catch (e) {
      failed.push(e.message);
    }
  }
  if (failed.length) throw new Error(failed.join("\n     "));
}

module.exports = { checkShots, compareWithReference, shootAround };
