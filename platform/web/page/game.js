// The page around the game's canvas: loading, the canvas's shape, and the
// overlays the game's host asks for (page_bridge.cpp calls quorimbelPage).
"use strict";
(function () {
  var canvas = document.getElementById("canvas");
  var params = new URLSearchParams(location.search);
  var $ = function (id) { return document.getElementById(id); };
  var DESIGN_ASPECT = 768 / 1024;

  // The game's portrait shape, as large as the window allows, centred.
  function fitCanvas() {
    var w = window.innerWidth, h = window.innerHeight;
    var cw = Math.min(w, h * DESIGN_ASPECT), ch = cw / DESIGN_ASPECT;
    canvas.style.width = Math.floor(cw) + "px";
    canvas.style.height = Math.floor(ch) + "px";
    canvas.style.left = Math.floor((w - cw) / 2) + "px";
    canvas.style.top = Math.floor((h - ch) / 2) + "px";
    // The page's cards and buttons grow with the canvas (page.css).
    document.documentElement.style.setProperty("--u", (cw / 100).toFixed(2) + "px");
  }
  fitCanvas();
  window.addEventListener("resize", fitCanvas);

  // No scrolling, pinch-zoom, selection or long-press menu anywhere.
  ["contextmenu", "selectstart", "gesturestart", "gesturechange", "dragstart"].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); });
  });
  document.addEventListener("touchmove", function (e) { e.preventDefault(); }, { passive: false });
  document.addEventListener("touchstart", function (e) {
    if (e.touches.length > 1) e.preventDefault();
  }, { passive: false });
  // A touchpad's pinch comes as a wheel with the control key.
  document.addEventListener("wheel", function (e) { if (e.ctrlKey) e.preventDefault(); }, { passive: false });

  function show(id) { $(id).hidden = false; }
  function hide(id) { $(id).hidden = true; }
  // The game's and the page's everyday lines reach the console only when
  // the address asks for them (?log=1); warnings always do.
  var everyLogLine = params.get("log") === "1";
  function say(line) { if (everyLogLine) console.log("[page] " + line); }

  // The first frame, and the game's own work per frame (milliseconds).
  var frames = [];
  var page = window.quorimbelPage = {
    frameWork: frames,
    everyLogLine: everyLogLine,
    firstFrameAt: 0,
    bannerScale: function () {
      var scale = parseFloat(params.get("banner"));
      return scale > 0 && scale <= 1 ? scale : 1.0;
    },
    frameDone: function (ms) {
      if (!page.firstFrameAt) {
        page.firstFrameAt = performance.now();
        hide("loading");
        setTimeout(registerWorker, 0);
      }
      if (frames.length < 20000) frames.push(ms);
    },
    gameEnded: function () { show("goodbye"); },
    showExitDialog: function () { show("exit-dialog"); },
    playRewardedVideo: playVideo,
    showInterstitial: function () { say("An advertisement would show here"); },
    leaveGame: function (where) { gate(function () { outside(where); }); }
  };

  $("exit-stay").onclick = function () { hide("exit-dialog"); say("Staying in the game"); };
  $("exit-leave").onclick = function () {
    hide("exit-dialog");
    Module._web_leave_game();
  };
  $("goodbye-again").onclick = function () { location.reload(); };
  $("message-ok").onclick = function () { hide("message"); };

  // A short simulated video: a countdown, a skip button, and the reward
  // reported by a timer when it has run to its end.
  var VIDEO_SECONDS = Math.max(1, parseInt(params.get("video"), 10) || 5);
  var videoTimer = 0;
  function playVideo() {
    var left = VIDEO_SECONDS;
    $("video-count").textContent = page.word("seconds", left);
    show("video");
    say("The video plays");
    clearInterval(videoTimer);
    videoTimer = setInterval(function () {
      left -= 1;
      $("video-count").textContent = page.word("seconds", left);
      if (left > 0) return;
      clearInterval(videoTimer);
      hide("video");
      say("The video has ended");
      Module._web_reward_earned();
    }, 1000);
  }
  $("video-skip").onclick = function () {
    clearInterval(videoTimer);
    hide("video");
    say("The video was skipped: no reward");
  };

  // The parental gate: five numbers, tapped from the smallest up. One wrong
  // tap closes it, so random tapping passes about once in 120 tries.
  function gate(passed) {
    var numbers = [];
    while (numbers.length < 5) {
      var n = 10 + Math.floor(Math.random() * 90);
      if (numbers.indexOf(n) < 0) numbers.push(n);
    }
    var order = numbers.slice().sort(function (a, b) { return a - b; });
    var next = 0;
    var box = $("gate-numbers");
    box.textContent = "";
    numbers.forEach(function (n) {
      var b = document.createElement("button");
      b.textContent = n;
      b.onclick = function () {
        if (n !== order[next]) {
          hide("gate");
          say("The grown-up check was not passed");
          return;
        }
        b.disabled = true;
        b.style.visibility = "hidden";
        if (++next === order.length) {
          hide("gate");
          say("The grown-up check was passed");
          passed();
        }
      };
      box.appendChild(b);
    });
    show("gate");
    say("The grown-up check is shown");
  }
  $("gate-cancel").onclick = function () { hide("gate"); say("The grown-up check was closed"); };

  function outside(where) {
    var link = $("outside-link");
    link.hidden = false;
    link.href = location.href.split(/[?#]/)[0];
    if (where === "shareApp" && navigator.share) {
      navigator.share({ title: "Quorimbel", url: link.href }).catch(function () {});
      return;
    }
    var words = { rateUs: "rate", shareApp: "share", moreGames: "more" }[where] || "more";
    $("outside-text").textContent = page.word(words + "Text");
    link.textContent = page.word(words + "Link");
    show("outside");
  }
  $("outside-close").onclick = function () { hide("outside"); };

  function notice(text) {
    $("message-text").textContent = text;
    show("message");
  }
  function failed(text) {
    console.error("[page] " + text);
    notice(text);
  }

  // The game's data, downloaded here for the loading bar; a missing or
  // broken download still starts the game, without the files.
  var fill = $("bar-fill");
  function progress(part) { fill.style.width = Math.round(Math.max(0.05, part) * 100) + "%"; }
  var data = null, dataProblem = "";
  function loadData() {
    return fetch("quorimbel.data").then(function (response) {
      if (!response.ok) throw new Error("HTTP " + response.status);
      var total = +response.headers.get("Content-Length") || 0;
      if (!response.body || !total) return response.arrayBuffer();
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
          progress(0.9 * got / total);
          return pump();
        });
      })();
    }).then(function (buffer) { data = buffer; }, function (e) { dataProblem = "" + e; });
  }

  // The code, fetched at once beside the data, compressed: the file is a
  // third of its size that way on any host. Browsers that cannot unpack it
  // take the plain file.
  var unpacks = typeof DecompressionStream === "function";
  var code = fetch(unpacks ? "quorimbel.wasm.gz" : "quorimbel.wasm").then(function (response) {
    if (!response.ok) throw new Error("HTTP " + response.status);
    if (!unpacks) return response.arrayBuffer();
    return new Response(response.body.pipeThrough(new DecompressionStream("gzip"))).arrayBuffer();
  });

  window.Module = {
    canvas: canvas,
    instantiateWasm: function (imports, done) {
      code.then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
        .then(function (result) { done(result.instance, result.module); },
          function (e) { failed("The game could not be downloaded (" + e + "). Check the connection and reload."); });
      return {};
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    getPreloadedPackage: function (name, size) {
      if (!data) {
        console.warn("[web] The game's data could not be downloaded (" + dataProblem + "): playing without images and sounds");
        Module.withoutData = true;
        notice("The game's pictures and sounds could not be downloaded. Check the connection and reload the page.");
        return new ArrayBuffer(size);
      }
      if (data.byteLength !== size) {
        console.warn("[web] The game's data arrived broken (" + data.byteLength + " of " + size + " bytes): playing without images and sounds");
        Module.withoutData = true;
        notice("The game's pictures and sounds arrived damaged. Reloading the page may help.");
        return new ArrayBuffer(size);
      }
      return data;
    },
    setStatus: function () {},
    onAbort: function (what) { failed("The game stopped: " + what + ". Reloading the page may help."); }
  };
  window.addEventListener("error", function (e) {
    if (!page.firstFrameAt) failed("The game could not start: " + e.message);
  });

  progress(0.05);
  loadData().then(function () {
    progress(0.95);
    var script = document.createElement("script");
    script.src = "quorimbel.js";
    script.onerror = function () { failed("The game could not be downloaded. Check the connection and reload."); };
    document.body.appendChild(script);
  });

  // Offline once loaded, and installable: registered after the first frame,
  // so that its copying of every file does not slow the first start.
  function registerWorker() {
    if (!("serviceWorker" in navigator) || params.get("sw") === "off") return;
    navigator.serviceWorker.register("sw.js").then(function () {
      say("Offline play is ready");
    }, function (e) { say("Offline play is not available here (" + e + ")"); });
  }
})();
