// The saved games in the browser. IndexedDB holds one record per key (the
// store's own record line, "b dress[2] 1"), so that two tabs writing at once
// never write over each other's keys: each tab writes only the keys it
// changed, and a first-run default only where the key is absent. At start the
// records become the store's file in memory; a tab shown again, or told by
// another that it saved, reads them again and takes what it has not changed
// itself. A reward is recorded, and committed to disk, before the game is told
// of it: a browser killed at any moment after that keeps the unlock.
Module.quorimbelSaves = (function () {
  // The monkey plays on a saved game of its own, never the child's.
  var monkey = new URLSearchParams(location.search).has("monkey");
  var DB_NAME = monkey ? "quorimbel-monkey-saves" : "quorimbel-saves", KEYS = "keys";
  var FOLDER = "/save", FILE = FOLDER + "/store.kv";
  // Where builds before this one kept the whole file.
  var OLD_DB = "/save", OLD_STORE = "FILE_DATA";
  var LONGEST_RETRY = 30000;

  var saves = { incoming: "" };
  var db = null, started = false;
  var pending = {};  // key -> { line, onlyIfAbsent }: not yet in the browser's storage
  var writing = false, again = false, failing = false;
  var retryTimer = 0, retryDelay = 1000;
  var channel = typeof BroadcastChannel === "function" ? new BroadcastChannel(DB_NAME) : null;

  function say(line) { console.log("[web] " + line); }
  function warn(line) { console.warn("[web] " + line); }
  function keyOf(line) { return line.split(" ")[1]; }
  // A record as the store writes it; anything else is not ours.
  function wellFormed(line) { return typeof line === "string" && /^[bi] \S+ -?\d+$/.test(line); }
  function linesOf(text) { return text.split("\n").filter(function (l) { return l.length > 0; }); }

  function open(done) {
    var request;
    try {
      request = indexedDB.open(DB_NAME, 1);
    } catch (e) { done(null, e); return; }
    request.onupgradeneeded = function () { request.result.createObjectStore(KEYS); };
    request.onsuccess = function () { done(request.result); };
    request.onerror = function () { done(null, request.error); };
  }

  function use(opened) {
    db = opened;
    // Closed by the browser: the site's storage was cleared under the game.
    // The game goes on from memory and saves everything again.
    db.onclose = function () {
      db = null;
      warn("The saved games were cleared by the browser: saving them again");
      open(function (reopened) {
        if (!reopened) return;
        use(reopened);
        keepMissing({});
      });
    };
  }

  function readAll(done) {
    try {
      var request = db.transaction(KEYS, "readonly").objectStore(KEYS).getAll();
      request.onsuccess = function () { done(request.result.filter(wellFormed)); };
      request.onerror = function () { done(null, request.error); };
    } catch (e) { done(null, e); }
  }

  // The whole file of an older build, if one was left: its lines, or none.
  function readOld(done) {
    var request;
    try { request = indexedDB.open(OLD_DB); } catch (e) { done([]); return; }
    // Nothing there: leave nothing behind either.
    request.onupgradeneeded = function () { request.transaction.abort(); };
    request.onerror = function (e) { if (e.preventDefault) e.preventDefault(); done([]); };
    request.onsuccess = function () {
      var old = request.result, lines = [];
      var finish = function () { old.close(); done(lines); };
      try {
        var files = old.transaction(OLD_STORE, "readonly").objectStore(OLD_STORE);
        var current = files.get(FILE), previous = files.get(FILE + ".previous");
        previous.onsuccess = function () {
          lines = soundLines(current.result) || soundLines(previous.result) || [];
          finish();
        };
        previous.onerror = finish;
      } catch (e) { finish(); }
    };
  }

  // The store's file format: a header, the record lines, a CRC-32 line.
  var HEADER = "quorimbel-store 1\n", crcTable = null;
  function crc32(bytes) {
    if (!crcTable) {
      crcTable = [];
      for (var n = 0; n < 256; n++) {
        var c = n;
        for (var k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
        crcTable[n] = c >>> 0;
      }
    }
    var crc = -1;
    for (var i = 0; i < bytes.length; i++) crc = crcTable[(crc ^ bytes[i]) & 255] ^ (crc >>> 8);
    return (crc ^ -1) >>> 0;
  }
  function checksumLine(body) {
    return "crc " + ("0000000" + crc32(new TextEncoder().encode(body)).toString(16)).slice(-8) + "\n";
  }
  function soundLines(entry) {
    if (!entry || !entry.contents) return null;
    var text = new TextDecoder().decode(entry.contents);
    var cut = text.lastIndexOf("crc ");
    if (text.indexOf(HEADER) !== 0 || cut < 0 || checksumLine(text.slice(0, cut)) !== text.slice(cut)) return null;
    return linesOf(text.slice(HEADER.length, cut)).filter(wellFormed);
  }
  function writeFile(lines) {
    if (!lines.length) return;
    var body = HEADER + lines.map(function (l) { return l + "\n"; }).join("");
    FS.writeFile(FILE, body + checksumLine(body));
  }

  // One write of everything pending; a change meanwhile is carried by the next.
  function writePending() {
    clearTimeout(retryTimer);
    retryTimer = 0;
    if (!db) return;
    var entries = Object.keys(pending).map(function (key) { return [key, pending[key]]; });
    if (!entries.length) return;
    if (writing) { again = true; return; }
    writing = true;
    var settled = false;
    var failed = function (e) {
      if (settled) return;
      settled = true;
      writing = false;
      if (!failing) warn("The game could not be saved in this browser (" + e + "): progress may be lost on reload");
      failing = true;
      retryTimer = setTimeout(writePending, retryDelay);
      retryDelay = Math.min(retryDelay * 2, LONGEST_RETRY);
    };
    var tx;
    try {
      tx = db.transaction(KEYS, "readwrite");
      var store = tx.objectStore(KEYS);
      entries.forEach(function (entry) {
        var key = entry[0], value = entry[1];
        if (!value.onlyIfAbsent) { store.put(value.line, key); return; }
        var there = store.getKey(key);
        there.onsuccess = function () { if (there.result === undefined) store.put(value.line, key); };
      });
    } catch (e) {
      try { if (tx) tx.abort(); } catch (ignored) { /* already over */ }
      failed(e);
      return;
    }
    tx.oncomplete = function () {
      if (settled) return;
      settled = true;
      writing = false;
      entries.forEach(function (entry) { if (pending[entry[0]] === entry[1]) delete pending[entry[0]]; });
      if (failing) say("The game is saved again in this browser");
      failing = false;
      retryDelay = 1000;
      if (channel) channel.postMessage("saved");
      if (again) { again = false; writePending(); }
    };
    tx.onabort = tx.onerror = function () { failed(tx.error || "aborted"); };
  }

  function addPending(lines) {
    lines.forEach(function (line) {
      var onlyIfAbsent = line.charAt(0) === "?";
      if (onlyIfAbsent) line = line.slice(1);
      var key = keyOf(line), known = pending[key];
      // A default never replaces a value still waiting to be written.
      if (onlyIfAbsent && known && !known.onlyIfAbsent) return;
      pending[key] = { line: line, onlyIfAbsent: onlyIfAbsent };
    });
  }

  // Every key the game holds that the browser's storage lacks (`stored`:
  // key -> line) is written again, never over one that is there.
  function keepMissing(stored) {
    if (!started) return;
    var missing = linesOf(UTF8ToString(Module._web_store_lines()))
      .filter(function (line) { return !(keyOf(line) in stored); });
    if (!missing.length) return;
    addPending(missing.map(function (line) { return "?" + line; }));
    writePending();
  }

  // Other tabs' saves: what this tab has not changed itself is taken over.
  function refresh() {
    if (!started || !db) return;
    readAll(function (lines) {
      if (!lines) return;
      var stored = {};
      lines.forEach(function (line) { stored[keyOf(line)] = line; });
      saves.incoming = lines.filter(function (line) { return !(keyOf(line) in pending); }).join("\n");
      Module._web_store_merge();
      saves.incoming = "";
      keepMissing(stored);
    });
  }

  function askToKeep() {
    var storage = navigator.storage;
    if (!storage || !storage.persist) return;
    storage.persisted().then(function (already) {
      return already || storage.persist();
    }).then(function (kept) {
      if (!kept) say("Lasting storage was not granted: the browser may clear the saved games when space runs short");
    }, function () {});
  }

  // Before main(): the records become the store's file.
  saves.start = function () {
    FS.mkdir(FOLDER);
    addRunDependency("saved-games");
    var ready = function () { removeRunDependency("saved-games"); };
    open(function (opened, error) {
      if (!opened) {
        warn("Saved games cannot be kept in this browser (" + error + "): playing without them");
        ready();
        return;
      }
      use(opened);
      readAll(function (lines, readError) {
        if (!lines) {
          warn("Saved games cannot be read in this browser (" + readError + "): playing without them");
          ready();
          return;
        }
        readOld(function (oldLines) {
          var byKey = {};
          oldLines.forEach(function (line) { byKey[keyOf(line)] = line; });
          var taken = oldLines.filter(function (line) { return !lines.some(function (l) { return keyOf(l) === keyOf(line); }); });
          lines.forEach(function (line) { byKey[keyOf(line)] = line; });
          writeFile(Object.keys(byKey).map(function (key) { return byKey[key]; }));
          // An older build's save is taken over key by key.
          addPending(taken.map(function (line) { return "?" + line; }));
          ready();
        });
      });
    });
    askToKeep();
  };

  saves.gameStarted = function () {
    started = true;
    writePending();
  };

  // After each flush of the store: the keys it wrote.
  saves.written = function (text) {
    addPending(linesOf(text));
    writePending();
  };

  // Keeps the reward's keys, committed to disk, then calls `grant`; without
  // storage, or when it fails or takes too long, the game is told anyway.
  saves.recordReward = function (grant) {
    var granted = false;
    var once = function () { if (!granted) { granted = true; grant(); } };
    var lines = started ? linesOf(UTF8ToString(Module._web_reward_keys())) : [];
    if (!db || !lines.length) { once(); return; }
    setTimeout(once, 3000);
    try {
      var tx = db.transaction(KEYS, "readwrite", { durability: "strict" });
      var store = tx.objectStore(KEYS);
      lines.forEach(function (line) { store.put(line, keyOf(line)); });
      tx.oncomplete = once;
      tx.onabort = tx.onerror = function () {
        addPending(lines);
        writePending();
        once();
      };
    } catch (e) {
      addPending(lines);
      writePending();
      once();
    }
  };

  document.addEventListener("visibilitychange", function () {
    // A tab put away may be closed without another word; one shown again
    // may have missed other tabs' saves.
    if (document.hidden) writePending(); else refresh();
  });
  window.addEventListener("pagehide", writePending);
  if (channel) channel.onmessage = refresh;

  return saves;
})();
