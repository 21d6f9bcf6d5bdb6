// Images decoded by the browser, off the page's main thread, for the game's
// read-ahead (web_image_decoding.cpp): a worker decodes each file's bytes and
// reads the exact texels back; the pixels are copied into the game's memory.
// "?decode=frame" leaves every image to be decoded when it is needed.
import { params } from "./lib/url_params.js";

export function createImages() {
  // Runs in the worker, from its own source text.
  function imageWorker() {
    var gl, tried = false;
    function webgl() {
      if (!tried) {
        tried = true;
        try {
          gl = new OffscreenCanvas(1, 1).getContext("webgl",
            { antialias: false, depth: false, stencil: false, premultipliedAlpha: false });
        } catch (e) { gl = null; }
      }
      return gl;
    }
    // Through WebGL the texels come back as the file has them; a 2D canvas
    // keeps them premultiplied and loses the colour of see-through pixels.
    function viaWebgl(bitmap) {
      var g = webgl();
      if (!g || g.isContextLost()) return null;
      var most = g.getParameter(g.MAX_TEXTURE_SIZE);
      if (bitmap.width > most || bitmap.height > most) return null;
      var texture = g.createTexture(), frame = g.createFramebuffer(), out = null;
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
    // Without WebGL: a 2D canvas, exact only when no pixel lets light through.
    function via2d(bitmap) {
      var canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      var g = canvas.getContext("2d", { willReadFrequently: true });
      g.drawImage(bitmap, 0, 0);
      var data = g.getImageData(0, 0, bitmap.width, bitmap.height).data;
      for (var i = 3; i < data.length; i += 4) if (data[i] !== 255) return null;
      return new Uint8Array(data.buffer);
    }
    self.onmessage = function (e) {
      var id = e.data.id;
      createImageBitmap(new Blob([e.data.bytes]), { premultiplyAlpha: "none", colorSpaceConversion: "none" })
        .then(function (bitmap) {
          var width = bitmap.width, height = bitmap.height, pixels;
          try { pixels = viaWebgl(bitmap) || via2d(bitmap); } finally { bitmap.close(); }
          if (!pixels) throw new Error("no exact pixels in this browser");
          self.postMessage({ id: id, width: width, height: height, pixels: pixels.buffer }, [pixels.buffer]);
        })
        .catch(function (err) { self.postMessage({ id: id, error: String(err) }); });
    };
  }

  var worker = null, wanted = Object.create(null);
  var stats = { started: 0, delivered: 0, failed: 0, refused: 0, cancelled: 0, bytes: 0 };
  var off = params.is("decode", "frame");
  if (!off && typeof Worker === "function" && typeof createImageBitmap === "function" &&
      typeof OffscreenCanvas === "function") {
    try {
      worker = new Worker(URL.createObjectURL(new Blob(["(" + imageWorker + ")();"],
        { type: "text/javascript" })));
      worker.onmessage = answered;
      // A worker that cannot run answers nothing: what it was asked for, and
      // everything after, is read when it is needed.
      worker.onerror = function () {
        worker = null;
        Object.keys(wanted).forEach(function (id) {
          delete wanted[id];
          stats.failed++;
          Module["_web_image_failed"](+id);
        });
      };
    } catch (e) { worker = null; }
  }

  // Answers are taken in after a frame, a few milliseconds' worth at a time,
  // so that many arriving together do not hold the next frame back.
  var BUDGET_MS = 5, answers = [], waiting = false;
  function answered(e) {
    answers.push(e.data);
    if (waiting) return;
    waiting = true;
    requestAnimationFrame(afterFrame);
  }
  function afterFrame() { setTimeout(takeSome, 0); }
  function takeSome() {
    var until = performance.now() + BUDGET_MS;
    do take(answers.shift()); while (answers.length && performance.now() < until);
    if (answers.length) requestAnimationFrame(afterFrame); else waiting = false;
  }

  function take(m) {
    if (!(m.id in wanted)) { stats.refused++; return; }
    delete wanted[m.id];
    if (m.error) { stats.failed++; Module["_web_image_failed"](m.id); return; }
    var at = Module["_web_image_pixels"](m.id, m.width, m.height);
    if (!at) { stats.refused++; return; }
    HEAPU8.set(new Uint8Array(m.pixels), at);
    stats.delivered++;
    stats.bytes += m.pixels.byteLength;
    Module["_web_image_delivered"](m.id);
  }

  return {
    stats: stats,
    available: function () { return !!worker; },
    start: function (id, path) {
      var bytes;
      try {
        if (!worker) throw new Error("no worker");
        bytes = FS.readFile(path);
      } catch (e) {
        // Not there (yet), or no worker: read when it is needed.
        stats.failed++;
        Module["_web_image_failed"](id);
        return;
      }
      wanted[id] = true;
      stats.started++;
      worker.postMessage({ id: id, bytes: bytes.buffer }, [bytes.buffer]);
    },
    cancel: function (id) {
      if (id in wanted) stats.cancelled++;
      delete wanted[id];
    },
    // The browser's pixels of a file (for checking them against the game's
    // own decoder): { width, height, pixels } or { error }.
    decode: function (path) {
      return new Promise(function (resolve) {
        var probe = new Worker(URL.createObjectURL(new Blob(["(" + imageWorker + ")();"],
          { type: "text/javascript" })));
        probe.onmessage = function (e) { probe.terminate(); resolve(e.data); };
        var bytes = FS.readFile(path);
        probe.postMessage({ id: 0, bytes: bytes.buffer }, [bytes.buffer]);
      });
    }
  };
}
