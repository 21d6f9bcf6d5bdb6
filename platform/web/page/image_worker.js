// The image worker (bundled on its own): decodes each file's bytes the page
// sends and answers with the exact texels, as the game's decoder has them.
// It settles once, at start, on how: the browser decodes and WebGL reads the
// texels back where an OffscreenCanvas has WebGL; elsewhere (WebKit) our PNG
// decoder does it all. "?path=png" in its address chooses the second.
import { params } from "./lib/url_params.js";
import { pngPixels } from "./png_pixels.js";

function webglContext() {
  try {
    return typeof OffscreenCanvas === "function" && typeof createImageBitmap === "function"
      ? new OffscreenCanvas(1, 1).getContext("webgl",
        { antialias: false, depth: false, stencil: false, premultipliedAlpha: false })
      : null;
  } catch (e) {
    return null;
  }
}

// A 2D canvas would keep them premultiplied and lose the colour of
// see-through pixels; through WebGL they come back as the file has them.
function readBack(g, bitmap) {
  if (g.isContextLost()) return null;
  const most = g.getParameter(g.MAX_TEXTURE_SIZE);
  if (bitmap.width > most || bitmap.height > most) return null;
  const texture = g.createTexture(), frame = g.createFramebuffer();
  let out = null;
  g.bindTexture(g.TEXTURE_2D, texture);
  g.pixelStorei(g.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
  g.pixelStorei(g.UNPACK_COLORSPACE_CONVERSION_WEBGL, g.NONE);
  g.pixelStorei(g.UNPACK_FLIP_Y_WEBGL, false);
  g.texImage2D(g.TEXTURE_2D, 0, g.RGBA, g.RGBA, g.UNSIGNED_BYTE, bitmap);
  g.bindFramebuffer(g.FRAMEBUFFER, frame);
  g.framebufferTexture2D(g.FRAMEBUFFER, g.COLOR_ATTACHMENT0, g.TEXTURE_2D, texture, 0);
  if (g.checkFramebufferStatus(g.FRAMEBUFFER) === g.FRAMEBUFFER_COMPLETE) {
    out = new Uint8Array(bitmap.width * bitmap.height * 4);
    g.readPixels(0, 0, bitmap.width, bitmap.height, g.RGBA, g.UNSIGNED_BYTE, out);
  }
  g.bindFramebuffer(g.FRAMEBUFFER, null);
  g.deleteFramebuffer(frame);
  g.deleteTexture(texture);
  return g.getError() === g.NO_ERROR ? out : null;
}

// An image WebGL cannot take (too large, the context lost) is decoded here.
async function viaWebgl(g, bytes) {
  const bitmap = await createImageBitmap(new Blob([bytes]),
    { premultiplyAlpha: "none", colorSpaceConversion: "none" });
  try {
    const pixels = readBack(g, bitmap);
    if (pixels) return { width: bitmap.width, height: bitmap.height, pixels };
  } finally {
    bitmap.close();
  }
  return pngPixels(bytes);
}

const gl = params.is("path", "png") ? null : webglContext();
const path = gl ? "webgl" : "png";
self.postMessage({ ready: true, path });

self.onmessage = async (e) => {
  const { id, bytes } = e.data;
  const started = performance.now();
  try {
    const { width, height, pixels } = gl ? await viaWebgl(gl, bytes) : pngPixels(bytes);
    self.postMessage({ id, width, height, pixels: pixels.buffer, ms: performance.now() - started },
      [pixels.buffer]);
  } catch (err) {
    self.postMessage({ id, error: String(err) });
  }
};
