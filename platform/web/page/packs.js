// The game's files, in packs by screen (make_packs.py): the first comes
// with the code, before the game starts; the others follow in the
// background, those of the screens that can come next first, and a screen
// the game waits for before all. Each pack is named by its content and kept
// in the browser's cache as it arrives, so that it is fetched only once.
// Nothing is kept that is not the file its name says, and no fetch that
// has stopped moving holds the others back.
import { retryDelay } from "./lib/backoff.js";
import { matchesName, parsePackList } from "./lib/content_name.js";
import { watchStall } from "./lib/stall_watch.js";
import { damaged, httpTrouble, stalled } from "./lib/trouble.js";
import { makeLog } from "./lib/log.js";
import { fetchedBytes, sceneShare, yieldsTo } from "./lib/scene_share.js";
import { firstPackIndex, nextPack as packAfter, packFile as fileOf } from "./lib/pack_order.js";

const CACHE = "quorimbel";
const FOLDER = "/assets/";
const FAILURES_BEFORE_NOTICE = 4;
const log = makeLog("page");
const say = log.say;

// `build`: the build's file names (index.html). The page sets the hooks.
export function createPacks(build) {
  var hasCache = typeof caches === "object" && !!caches;

  var list = null;          // the pack list
  var owner = {};           // file name -> pack number
  var buffers = [];         // packs arrived before the game's files can be written
  var written = [];         // pack number -> its files are in the game's folder
  var fs = null;
  var failures = 0, wanted = "", running = "";
  // Pack number -> true while it is fetched; -> when it may be tried again.
  var inFlight = {}, notBefore = {}, tries = {}, background = null, retryTimer = 0;
  var streamed = {};  // pack number -> its bytes come so far, while on its way
  var backgroundStop = null;  // calls off the background lane's fetch
  var firstDone = null;
  var subtle = typeof crypto === "object" && crypto && crypto.subtle || undefined;
  // Files that came damaged: fetched again past the HTTP cache, which keeps
  // a damaged copy of a content-named file as long as a whole one.
  var refetch = {};
  // What has failed and not come since: the notice stays while it is there.
  var failing = {};
  function cameAfterAll(what) {
    delete failing[what];
    failures = 0;
    if (!Object.keys(failing).length) P.onBack();
  }
  var P = {
    arrivedBytes: 0,
    allArrivedAt: 0,
    onTrouble: function () {},
    onMissing: function () {},
    onSceneStarted: function () {},
    onSceneWanted: function () {},
    onAllArrived: function () {},
    onBack: function () {},
    onProgress: function () {},
    // The share of the waited-for screen's bytes that has come (0 to 1).
    onSceneShare: function () {}
  };

  function absolute(name) { return new URL(name, location.href).href; }

  // Compressed files (".gz") are unpacked here: a third of their size on any
  // host. A browser that cannot unpack them takes the plain file instead.
  var unpacks = typeof DecompressionStream === "function";
  function unpacked(bytes) {
    // A host that says its ".gz" files are gzip-encoded has the browser
    // unpack them already: no gzip header left.
    var head = new Uint8Array(bytes, 0, Math.min(2, bytes.byteLength));
    if (head[0] !== 0x1f || head[1] !== 0x8b) return Promise.resolve(bytes);
    return new Response(new Response(bytes).body.pipeThrough(new DecompressionStream("gzip"))).arrayBuffer();
  }

  // A content-named file, unpacked, of `size` bytes when that is given, that
  // matches the hash in its name and that `accept(bytes)` takes when given:
  // from the cache when there, else from the host, and kept in the cache for
  // next time only when it is all that. `progress(bytes)` as it comes;
  // `signal` may call it off.
  function fetchOnce(name, progress, size, accept, signal) {
    var packed = /\.gz$/.test(name);
    var asked = packed && !unpacks ? name.replace(/\.gz$/, "") : name;
    var url = absolute(asked);
    function usable(bytes) {
      return (packed && unpacks ? unpacked(bytes) : Promise.resolve(bytes))
        .then(function (plain) {
          if (size && plain.byteLength !== size) throw damaged();
          return matchesName(name, plain, subtle).then(function (same) {
            if (!same || (accept && !accept(plain))) throw damaged();
            return plain;
          });
        }, function () { throw damaged(); });
    }
    function spoilt(e) {
      if (e && e.kind === "damaged") refetch[url] = true;
      throw e;
    }
    var open = hasCache ? caches.open(CACHE).catch(function () { return null; }) : Promise.resolve(null);
    return open.then(function (cache) {
      return (cache ? cache.match(url) : Promise.resolve(null)).then(function (hit) {
        if (hit) {
          return hit.arrayBuffer().then(usable).catch(function (e) {
            return cache.delete(url).then(function () { spoilt(e); });
          });
        }
        return fetchBytes(url, progress, signal).then(function (bytes) {
          return usable(bytes).then(function (ready) {
            delete refetch[url];
            if (!cache) return ready;
            return cache.put(url, new Response(bytes)).then(function () { return ready; },
              function () { return ready; });
          });
        }).catch(spoilt);
      });
    });
  }

  // The bytes of `url` from the host, given up when they stop coming.
  function fetchBytes(url, progress, signal) {
    var abort = typeof AbortController === "function" ? new AbortController() : null;
    if (abort && signal) signal.addEventListener("abort", function () { abort.abort(); });
    var timedOut = false;
    var watch = watchStall(function () { timedOut = true; if (abort) abort.abort(); });
    var options = { cache: refetch[url] ? "reload" : "default" };
    if (abort) options.signal = abort.signal;
    return fetch(url, options).then(function (response) {
      watch.poke();
      if (!response.ok) throw httpTrouble(response.status);
      return read(response, function (n) { watch.poke(); if (progress) progress(n); });
    }).then(function (bytes) {
      watch.stop();
      return bytes;
    }, function (e) {
      watch.stop();
      throw timedOut ? stalled() : e;
    });
  }
  // A pack's file as this browser fetches it.
  function packFile(p) { return fileOf(p, unpacks); }

  function read(response, progress) {
    if (!response.body) return response.arrayBuffer();
    var reader = response.body.getReader(), parts = [], got = 0;
    return (function pump() {
      return reader.read().then(function (r) {
        if (r.done) {
          var all = new Uint8Array(got), at = 0;
          parts.forEach(function (p) { all.set(p, at); at += p.length; });
          return all.buffer;
        }
        parts.push(r.value);
        got += r.value.length;
        progress(got);
        return pump();
      });
    })();
  }

  function mkdirs(path) {
    var parts = path.split("/").slice(1, -1), at = "";
    parts.forEach(function (p) {
      at += "/" + p;
      try { fs.mkdir(at); } catch (e) { /* there already */ }
    });
  }

  function write(n) {
    var bytes = buffers[n];
    list.packs[n].files.forEach(function (f) {
      var path = FOLDER + f[0];
      mkdirs(path);
      fs.writeFile(path, new Uint8Array(bytes, f[1], f[2]));
    });
    buffers[n] = null;
    written[n] = true;
  }

  function arrived(n, bytes) {
    buffers[n] = bytes;
    P.arrivedBytes += bytes.byteLength;
    if (fs) write(n);
    if (list.packs.every(function (p, k) { return buffers[k] || written[k]; })) {
      P.allArrivedAt = performance.now();
      say("Every pack has arrived");
      P.onAllArrived();
      keepOnlyThisVersion();
    }
  }

  function got(n) { return !!(buffers[n] || written[n]); }

  // The others wait for the game's start: until then they would only slow
  // the code and the first pack down. One comes at a time in the
  // background; the packs of a screen the game waits for start at once,
  // beside it.
  P.startBackground = function () {
    if (background === null) background = -1;
    fetchMore();
  };

  function fetchPack(n, lane) {
    inFlight[n] = true;
    var stop = lane && typeof AbortController === "function" ? new AbortController() : null;
    if (lane) {
      background = n;
      backgroundStop = stop;
    }
    fetchOnce(packFile(list.packs[n]), function (bytesIn) {
      streamed[n] = bytesIn;
      shareWanted();
    }, list.packs[n].bytes, null, stop && stop.signal).then(function (bytes) {
      delete inFlight[n];
      delete streamed[n];
      if (lane) { background = -1; backgroundStop = null; }
      cameAfterAll(list.packs[n].file);
      delete tries[n];
      delete notBefore[n];
      if (!got(n)) arrived(n, bytes);
      shareWanted();
      fetchMore();
    }, function (e) {
      delete inFlight[n];
      delete streamed[n];
      if (lane) { background = -1; backgroundStop = null; }
      // Called off for a screen the child waits for: it comes again later.
      if (stop && stop.signal.aborted) {
        fetchMore();
        return;
      }
      failures++;
      failing[list.packs[n].file] = true;
      tries[n] = (tries[n] || 0) + 1;
      var wait = retryDelay(tries[n]);
      notBefore[n] = performance.now() + wait;
      say("The pack " + list.packs[n].name + " did not arrive (" + e.message + "): trying again in " +
        Math.round(wait / 1000) + " s");
      if (failures >= FAILURES_BEFORE_NOTICE || tries[n] >= FAILURES_BEFORE_NOTICE) P.onTrouble(e);
      if (e.kind === "missing") P.onMissing();
      fetchMore();
    });
  }

  // The wait mark of the screen the game holds back fills as its bytes
  // come, a pack still streaming by what is in so far.
  function shareWanted() {
    if (!wanted) return;
    P.onSceneShare(sceneShare(list, wanted, unpacks, function (n) {
      return got(n) ? fetchedBytes(list.packs[n], unpacks) : streamed[n] || 0;
    }));
  }

  function fetchMore() {
    if (!list || background === null) return;
    var now = performance.now(), soonest = Infinity;
    function due(n) {
      if (got(n) || inFlight[n]) return false;
      if ((notBefore[n] || 0) <= now) return true;
      soonest = Math.min(soonest, notBefore[n]);
      return false;
    }
    var scene = wanted && list.scenes[wanted];
    if (scene) scene.packs.forEach(function (n) { if (due(n)) fetchPack(n, false); });
    // While the child waits for a screen, its packs have the line to
    // themselves.
    if (background < 0 && !(scene && scene.packs.some(function (k) { return !got(k); }))) {
      var n = packAfter(list, wanted, running, function (k) { return !due(k); });
      if (n >= 0) fetchPack(n, true);
    }
    clearTimeout(retryTimer);
    if (soonest < Infinity) retryTimer = setTimeout(fetchMore, soonest - now);
  }
  window.addEventListener("online", function () {
    if (!failures) return;
    notBefore = {};
    fetchMore();
  });

  // Once every pack is in: what this version does not name goes from the cache.
  function keepOnlyThisVersion() {
    if (!("serviceWorker" in navigator)) return;
    var files = [build.code, build.wasm, build.packs].concat(list.packs.map(packFile));
    navigator.serviceWorker.ready.then(function (registration) {
      if (registration.active) registration.active.postMessage({ type: "keep", files: files });
    });
  }

  // The page's own files, as the browser fetched them to show this page,
  // go into the cache from the browser's HTTP cache, not fetched again.
  P.fetchOnce = fetchOnce;

  P.keepPage = function () {
    if (!hasCache) return Promise.resolve();
    var names = [].slice.call(document.querySelectorAll("script[src], link[href], [data-src], [data-href]"))
      .map(function (e) {
        return e.getAttribute("data-src") || e.getAttribute("data-href") || e.getAttribute("src") || e.getAttribute("href");
      }).filter(function (n) { return !/^[a-z]+:/.test(n); });
    if (build.imageWorker) names.push(build.imageWorker);  // started by the page, in no element
    return caches.open(CACHE).then(function (cache) {
      var page = absolute("index.html");
      var all = [[location.href, page]].concat(names.map(function (n) { return [absolute(n), absolute(n).split(/[?#]/)[0]]; }));
      return Promise.all(all.map(function (pair) {
        return cache.match(pair[1]).then(function (hit) {
          if (hit) return;
          return fetch(pair[0], { cache: "force-cache" }).then(function (r) {
            if (r.ok) return cache.put(pair[1], r);
          });
        }).catch(function () {});
      }));
    });
  };

  // `load()` until it works, waiting longer after each failure; `troubled(e)`
  // once, after a few; `stop()` ends the tries. The code and the pack list
  // come so.
  P.retrying = function (what, load, troubled) {
    var tries = 0, stopped = false;
    var done = new Promise(function (resolve) {
      (function attempt() {
        load().then(function (value) {
          cameAfterAll(what);
          resolve(value);
        }, function (e) {
          if (stopped) return;
          tries++;
          failures++;
          failing[what] = true;
          var wait = retryDelay(tries);
          say(what + " did not arrive (" + e.message + "): trying again in " + Math.round(wait / 1000) + " s");
          if (failures >= FAILURES_BEFORE_NOTICE) P.onTrouble(e);
          if (e.kind === "missing") P.onMissing();
          if (tries === (troubled && troubled.after || FAILURES_BEFORE_NOTICE) && troubled) troubled(e);
          if (!stopped) setTimeout(attempt, wait);
        });
      })();
    });
    done.stop = function () { stopped = true; };
    return done;
  };

  // The pack list and the first pack, fetched side by side; resolves when
  // both are in, or the list and a second failure of the first pack: the
  // game then starts without it, and it comes as the others do, first.
  var FIRST_PACK_TRIES = 2;
  P.start = function () {
    if (firstDone) return firstDone;
    var firstName = build.first, giveUp = null;
    var listed = P.retrying("The pack list", function () {
      return fetchOnce(build.packs, null, 0, function (bytes) {
        return !!parsePackList(new TextDecoder().decode(bytes));
      }).then(function (bytes) { return parsePackList(new TextDecoder().decode(bytes)); });
    });
    // The game's first screen lacks its pictures meanwhile: the notice says why.
    function withoutIt(e) {
      firstBytes.stop();
      // Failing still, now as the pack the others fetch.
      delete failing["The first pack"];
      failing[firstName.replace(/\.gz$/, "")] = true;
      P.onTrouble(e);
      makeLog("web").warn("The game's first pictures and sounds could not be downloaded (" + e.message +
        "): playing without them until they come");
      giveUp(null);
    }
    withoutIt.after = FIRST_PACK_TRIES;
    var firstBytes = P.retrying("The first pack", function () {
      return fetchOnce(firstName, function (n) { P.onProgress(n); }, build.firstBytes);
    }, withoutIt);
    var first = Promise.race([firstBytes, new Promise(function (resolve) { giveUp = resolve; })]);
    firstDone = Promise.all([listed, first]).then(function (both) {
      list = both[0];
      list.packs.forEach(function (p, n) { p.files.forEach(function (f) { owner[f[0]] = n; }); });
      var n = firstPackIndex(list, firstName);
      if (both[1]) arrived(n, both[1]);
      else P.startBackground();
      fetchMore();
    });
    return firstDone;
  };

  // Before the game's main(): what has arrived goes into its folder.
  P.mount = function (FS) {
    fs = FS;
    mkdirs(FOLDER + "x");
    buffers.forEach(function (b, n) { if (b) write(n); });
  };

  // The game's questions (web_availability.cpp).
  P.isReady = function (file) {
    if (file.indexOf(FOLDER) === 0) file = file.slice(FOLDER.length);
    var n = owner[file];
    return n === undefined || !!written[n];
  };
  P.sceneReadiness = function (key) {
    var scene = list && list.scenes[key];
    if (!scene) return 1;
    var total = 0, have = 0;
    scene.packs.forEach(function (n) {
      total += list.packs[n].bytes;
      if (written[n]) have += list.packs[n].bytes;
    });
    if (have >= total) {
      if (wanted === key) wanted = "";
      return 1;
    }
    if (wanted !== key) {
      wanted = key;
      say("The screen " + key + " waits for its pack");
      P.onSceneWanted(key);
      // Tried again at once, whatever an earlier failure's wait says; a
      // background pack it does not need, most of it still to come, makes
      // way and comes again later.
      scene.packs.forEach(function (n) { delete notBefore[n]; });
      if (backgroundStop && yieldsTo(list, key, background, streamed[background] || 0, unpacks)) {
        say("The pack " + list.packs[background].name + " makes way for those of " + key);
        backgroundStop.abort();
      }
      fetchMore();
    }
    return total ? have / total : 1;
  };
  P.sceneStarted = function (key) {
    running = key;
    if (wanted === key) wanted = "";
    P.onSceneStarted(key);
  };
  P.firstPackBytes = function () { return list ? list.packs[0].bytes : 0; };
  return P;
}
