// Keeps the game playable without a network. Every file but the page itself
// is named by its content, so a cached copy is right for ever and each is
// fetched once. The page (index.html) names one version's files: it is
// served from the cache at once and checked in the background; a changed
// one is kept, with the files it names, for the next launch, so a running
// game never meets another version's files. A new page is kept only once
// every file it needs is, each pack included, and nothing is kept that is
// not the file its name says (a host's fallback page, a file cut short).
import { matchesName, parsePackList } from "./lib/content_name.js";
import { packFile } from "./lib/pack_order.js";

var CACHE = "quorimbel";
var PAGE = "index.html";

self.addEventListener("install", function () { self.skipWaiting(); });
self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    // Caches of earlier workers, which named theirs by version.
    return Promise.all(names.filter(function (n) { return n !== CACHE; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

function key(url) {
  var u = new URL(url, self.registration.scope);
  u.search = ""; u.hash = "";
  return u.href;
}
function pageKey() { return key(PAGE); }
function isPage(request) {
  var path = new URL(request.url).pathname;
  return path === new URL(self.registration.scope).pathname || key(request.url) === pageKey();
}
// name.<16 hex digits>.ext, or a pack: named by content.
function contentNamed(url) { return /\.[0-9a-f]{16}\.[a-z.]+$/.test(new URL(url).pathname); }

// The files a page names: its src and href attributes and the quoted file
// names of its build line.
function namedBy(html) {
  var found = {}, m, re = /(?:src|href)="([^"#?]+)"|"((?:[\w.-]+\/)*[\w.-]+\.(?:js|json|gz|wasm|pack|css|png|webmanifest))"/g;
  while ((m = re.exec(html))) {
    var name = m[1] || m[2];
    if (!/^[a-z]+:/.test(name)) found[key(name)] = true;
  }
  return Object.keys(found);
}

var unpacks = typeof DecompressionStream === "function";
function plainBytes(bytes) {
  var head = new Uint8Array(bytes, 0, Math.min(2, bytes.byteLength));
  if (head[0] !== 0x1f || head[1] !== 0x8b || !unpacks) return Promise.resolve(bytes);
  return new Response(new Response(bytes).body.pipeThrough(new DecompressionStream("gzip"))).arrayBuffer();
}
// True when `bytes` are the file `url` names (a pack list: one that parses).
function genuine(url, bytes) {
  return plainBytes(bytes).then(function (plain) {
    if (/\/packs\.[0-9a-f]{16}\.json(\.gz)?$/.test(url) && !parsePackList(new TextDecoder().decode(plain))) return false;
    return matchesName(new URL(url).pathname, plain, self.crypto && self.crypto.subtle);
  }).catch(function () { return false; });
}

// A file not yet cached: fetched past the browser's HTTP cache, which may
// hold another version's copy under a name that is not content-named, or a
// damaged one. The answer goes on at once; it is kept once it has been
// read whole and is the file its name says (`kept` tells whether it was).
// `signal`: the page's own fetch, given up with it.
function fetchAndKeep(cache, url, signal, kept) {
  var options = { cache: "reload" };
  if (signal) options.signal = signal;
  return fetch(new Request(url, options)).then(function (response) {
    var keeping = !response.ok ? Promise.resolve(false) : response.clone().arrayBuffer().then(function (bytes) {
      return genuine(url, bytes).then(function (same) {
        if (!same) return false;
        var copy = new Response(bytes, { status: response.status, statusText: response.statusText, headers: response.headers });
        return cache.put(url, copy).then(function () { return true; });
      });
    }).catch(function () { return false; });
    if (kept) kept(keeping);
    return response;
  });
}

// For a new page: what it names, cached; a file not named by its content
// (the icons, the manifest) fetched again, as it may have changed with it.
function ensure(cache, url) {
  adopting[url] = true;
  return cache.match(url).then(function (hit) {
    if (hit && contentNamed(url)) return;
    var keeping = null;
    return fetchAndKeep(cache, url, null, function (k) { keeping = k; }).then(function () { return keeping; })
      .then(function (kept) { if (!kept) throw new Error("not kept: " + url); });
  });
}

// What a page needs to play offline: the files it names, and every pack of
// its pack list once that is cached.
function packsOf(cache, names) {
  var listed = names.filter(function (u) { return /\/packs\.[0-9a-f]{16}\.json(\.gz)?$/.test(u); })[0];
  if (!listed) return Promise.resolve([]);
  return cache.match(listed).then(function (hit) {
    if (!hit) return [];
    return hit.arrayBuffer().then(plainBytes).then(function (plain) {
      var list = parsePackList(new TextDecoder().decode(plain));
      return list ? list.packs.map(function (p) { return key(packFile(p, unpacks)); }) : [];
    });
  }).catch(function () { return []; });
}

// Looks for a newer page; keeps it only once every file it needs (its code,
// its pack list and every pack that names) is cached too, so that it can
// start and play offline: until then the one cached stays.
var checking = null;
// The files of a page being made ready: an open tab's clean-up leaves them.
var adopting = {};
function checkPage() {
  if (checking) return checking;
  checking = caches.open(CACHE).then(function (cache) {
    return cache.match(pageKey()).then(function (kept) {
      // Asked as "has it changed since?", from the kept copy's own marks: the
      // browser's HTTP cache may hold the page under another address.
      var headers = {};
      var tag = kept && kept.headers.get("ETag"), date = kept && kept.headers.get("Last-Modified");
      if (tag) headers["If-None-Match"] = tag;
      if (date) headers["If-Modified-Since"] = date;
      return fetch(new Request(PAGE, { cache: "no-store", headers: headers }));
    }).then(function (response) {
      if (!response.ok) return;
      return response.clone().text().then(function (fresh) {
        return cache.match(pageKey()).then(function (old) { return old ? old.text() : ""; })
          .then(function (current) {
            if (fresh === current) return;
            var named = namedBy(fresh);
            return Promise.all(named.map(function (url) { return ensure(cache, url); }))
              .then(function () { return packsOf(cache, named); })
              .then(function (packs) {
                // One at a time: a phone's line is shared with the game's own.
                return packs.reduce(function (before, url) {
                  return before.then(function () { return ensure(cache, url); });
                }, Promise.resolve());
              })
              .then(function () { return cache.put(pageKey(), response); })
              .then(function () { console.log("[page] A new version is ready for the next launch"); });
          });
      });
    });
  }).catch(function () { /* offline, or the host is away: the cached page stays */ })
    .then(function () { checking = null; adopting = {}; });
  return checking;
}

self.addEventListener("fetch", function (event) {
  var request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  // The page asks the host itself whether a newer version is there.
  if (isPage(request) && request.cache === "no-store") return;
  if (isPage(request)) {
    event.respondWith(caches.open(CACHE).then(function (cache) {
      return cache.match(pageKey()).then(function (hit) {
        if (hit) {
          event.waitUntil(checkPage());
          return hit;
        }
        return fetchAndKeep(cache, pageKey(), null, function (k) { event.waitUntil(k); });
      });
    }).catch(function () { return fetch(request); }));
    return;
  }
  event.respondWith(caches.open(CACHE).then(function (cache) {
    var url = key(request.url);
    return cache.match(url).then(function (hit) {
      if (hit) return hit;
      if (/\/sw\.js$/.test(url)) return fetch(request);
      return fetchAndKeep(cache, url, request.signal, function (k) { event.waitUntil(k); });
    });
  }));
});

// The page, with all of its version's files, says which those are: what
// neither it nor the cached page names belongs to an older version.
// An open tab that found a newer version on the host asks for it to be
// made ready (`update`), and is answered once it is, or cannot be.
self.addEventListener("message", function (event) {
  var data = event.data || {};
  if (data.type === "update") {
    var answer = event.ports && event.ports[0];
    event.waitUntil(checkPage().then(function () { if (answer) answer.postMessage("ready"); }));
    return;
  }
  if (data.type !== "keep" || !Array.isArray(data.files)) return;
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.match(pageKey()).then(function (page) { return page ? page.text() : ""; })
      .then(function (html) {
        var named = namedBy(html);
        return packsOf(cache, named).then(function (packs) { return named.concat(packs); });
      })
      .then(function (cachedPageNeeds) {
        var keep = {};
        keep[pageKey()] = true;
        cachedPageNeeds.concat(Object.keys(adopting), data.files.map(function (f) { return key(f); }))
          .forEach(function (u) { keep[u] = true; });
        return cache.keys().then(function (requests) {
          return Promise.all(requests.filter(function (r) { return !keep[key(r.url)]; })
            .map(function (r) { return cache.delete(r); }));
        });
      });
  }));
});
