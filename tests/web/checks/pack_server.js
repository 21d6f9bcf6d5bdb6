// A small static server for the browser test that serves a folder as a
// static host should (content-named files cached for ever, the rest
// revalidated), counts what it sends, and can hold back, fail or switch
// what it serves, or mark its ".gz" files as gzip-encoded. As real hosts
// do, it can also answer a file with its fallback page (index.html under
// the file's own name and headers), cut a file short with a length that
// matches, or answer 404 for files a new version has removed.
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");
const crypto = require("crypto");

const TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".json": "application/json",
  ".wasm": "application/wasm", ".gz": "application/gzip", ".png": "image/png", ".pack": "application/octet-stream",
  ".webmanifest": "application/manifest+json" };
// name.<16 hex>.ext: named by content.
const HASHED = /\.[0-9a-f]{16}\.[a-z.]+$/;

function start(root) {
  const state = { root, sent: {}, bytes: 0, revalidated: 0, holds: [], failures: [], spoils: [], gone: [], log: [] };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname).replace(/^\/+/, "") || "index.html";
    // A request its page gave up while it was held gets no answer.
    let gone = false;
    res.on("close", () => { if (!res.writableFinished) gone = true; });
    const respond = () => {
      if (gone) {
        state.log.push(`given up ${name}`);
        return;
      }
      const failure = state.failures.find((f) => f.pattern.test(name) && f.left > 0);
      if (failure) {
        failure.left--;
        state.log.push(`503 ${name}`);
        res.writeHead(503, { "Cache-Control": "no-store" });
        res.end();
        return;
      }
      const file = path.join(state.root, name);
      if (state.gone.some((p) => p.test(name)) ||
          !file.startsWith(path.resolve(state.root)) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
        state.log.push(`404 ${name}`);
        res.writeHead(404, { "Cache-Control": "no-store" });
        res.end();
        return;
      }
      let body = fs.readFileSync(file);
      const spoil = state.spoils.find((s) => s.pattern.test(name) && s.left > 0);
      if (spoil) {
        spoil.left--;
        state.log.push(`${spoil.how} ${name}`);
        body = spoil.how === "cut" ? body.subarray(0, body.length >> 1) : fs.readFileSync(path.join(state.root, "index.html"));
      }
      const etag = '"' + crypto.createHash("sha1").update(body).digest("hex").slice(0, 16) + '"';
      const headers = { "Content-Type": TYPES[path.extname(name)] || "application/octet-stream", ETag: etag,
        "Cache-Control": HASHED.test(name) ? "public, max-age=31536000, immutable" : "no-cache" };
      // As some hosts do: a ".gz" file said to be encoded, so the browser unpacks it.
      if (state.gzipEncoded && name.endsWith(".gz")) headers["Content-Encoding"] = "gzip";
      if (req.headers["if-none-match"] === etag && !spoil) {
        state.revalidated++;
        state.log.push(`304 ${name}`);
        res.writeHead(304, headers);
        res.end();
        return;
      }
      state.sent[name] = (state.sent[name] || 0) + 1;
      state.bytes += body.length;
      state.log.push(`200 ${name} (${req.headers["sec-fetch-mode"]} ${req.headers["sec-fetch-dest"]} ${req.headers["cache-control"] || ""})`);
      headers["Content-Length"] = body.length;
      res.writeHead(200, headers);
      res.end(body);
    };
    const hold = state.holds.find((h) => h.pattern.test(name));
    if (hold) hold.waiting.push(respond); else respond();
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => {
    const api = {
      url: `http://127.0.0.1:${server.address().port}/`,
      state,
      // Files sent more than once (200, with a body), by name.
      twice: () => Object.entries(state.sent).filter(([, n]) => n > 1),
      reset: () => { state.sent = {}; state.bytes = 0; state.revalidated = 0; state.log = []; },
      hold: (pattern) => { const h = { pattern, waiting: [] }; state.holds.push(h); return h; },
      release: (h) => { state.holds.splice(state.holds.indexOf(h), 1); h.waiting.splice(0).forEach((go) => go()); },
      failOnce: (pattern, times = 1) => state.failures.push({ pattern, left: times }),
      // The next `times` answers for `pattern`: "fallback" (the host's
      // index.html) or "cut" (the first half, its length said to be all).
      spoil: (pattern, how, times = 1) => state.spoils.push({ pattern, how, left: times }),
      // Files that answer 404, as after a deploy that replaced the folder.
      remove: (pattern) => state.gone.push(pattern),
      restore: () => { state.gone = []; },
      setRoot: (dir) => { state.root = dir; },
      encodeGzipped: () => { state.gzipEncoded = true; },
      close: () => new Promise((r) => { server.closeAllConnections && server.closeAllConnections(); server.close(r); }),
    };
    resolve(api);
  }));
}

module.exports = { start };
