// Keeps the game playable without a network. Every file but the page itself
// is named by its content, so a cached copy is right for ever and each is
// fetched once. The page (index.html) names one version's files: it is
// served from the cache at once and checked in the background; a changed
// one is kept, with the files it names, for the next launch, so a running
// game never meets another version's files.
"use strict";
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

// A file not yet cached: fetched past the browser's HTTP cache, which may
// hold another version's copy under a name that is not content-named.
function fetchAndKeep(cache, url) {
  return fetch(new Request(url, { cache: "reload" })).then(function (response) {
    if (!response.ok) return response;
    return cache.put(url, response.clone()).then(function () { return response; });
  });
}

// For a new page: what it names, cached; a file not named by its content
// (the icons, the manifest) fetched again, as it may have changed with it.
function ensure(cache, url) {
  return cache.match(url).then(function (hit) {
    return hit && contentNamed(url) ? hit : fetchAndKeep(cache, url);
  }).then(function (response) {
    if (!response.ok) throw new Error("HTTP " + response.status + " for " + url);
  });
}

// Looks for a newer page; keeps it only once the files it names (its code,
// first pack and pack list) are cached too, so that it can start offline.
var checking = null;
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
            return Promise.all(namedBy(fresh).map(function (url) { return ensure(cache, url); }))
              .then(function () { return cache.put(pageKey(), response); })
              .then(function () { console.log("[page] A new version is ready for the next launch"); });
          });
      });
    });
  }).catch(function () { /* offline, or the host is away: the cached page stays */ })
    .then(function () { checking = null; });
  return checking;
}

self.addEventListener("fetch", function (event) {
  var request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  if (isPage(request)) {
    event.respondWith(caches.open(CACHE).then(function (cache) {
      return cache.match(pageKey()).then(function (hit) {
        if (hit) {
          event.waitUntil(checkPage());
          return hit;
        }
        return fetchAndKeep(cache, pageKey());
      });
    }).catch(function () { return fetch(request); }));
    return;
  }
  event.respondWith(caches.open(CACHE).then(function (cache) {
    var url = key(request.url);
    return cache.match(url).then(function (hit) {
      if (hit) return hit;
      if (/\/sw\.js$/.test(url)) return fetch(request);
      return fetchAndKeep(cache, url);
    });
  }));
});

// The page, with all of its version's files, says which those are: what
// neither it nor the cached page names belongs to an older version.
self.addEventListener("message", function (event) {
  var data = event.data || {};
  if (data.type !== "keep" || !Array.isArray(data.files)) return;
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.match(pageKey()).then(function (page) { return page ? page.text() : ""; })
      .then(function (html) {
        var keep = {};
        keep[pageKey()] = true;
        namedBy(html).concat(data.files.map(function (f) { return key(f); }))
          .forEach(function (u) { keep[u] = true; });
        return cache.keys().then(function (requests) {
          return Promise.all(requests.filter(function (r) { return !keep[key(r.url)]; })
            .map(function (r) { return cache.delete(r); }));
        });
      });
  }));
});
