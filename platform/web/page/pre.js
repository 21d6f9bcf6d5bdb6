// Runs inside the module before main(): the saved games are read from the
// browser's persistent storage first, and written back after every flush.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // Data that did not arrive whole is no data: the game says which files it misses.
  if (Module.withoutData) {
    try {
      (function remove(path) {
      FS.readdir(path).forEach(function (name) {
        if (name === "." || name === "..") return;
        var child = path + "/" + name;
        if (FS.isDir(FS.stat(child).mode)) remove(child); else FS.unlink(child);
      });
        FS.rmdir(path);
      })("/assets");
    } catch (e) { /* what is left is read as broken files */ }
  }

  var folder = "/save";
  FS.mkdir(folder);
  try {
    FS.mount(IDBFS, {}, folder);
  } catch (e) {
    console.warn("[web] Saved games cannot be kept in this browser (" + e + "): playing without them");
    return;
  }
  addRunDependency("saved-games");
  try {
    FS.syncfs(true, function (err) {
      if (err) console.warn("[web] Saved games cannot be read in this browser (" + err + "): playing without them");
      removeRunDependency("saved-games");
    });
  } catch (e) {
    console.warn("[web] Saved games cannot be read in this browser (" + e + "): playing without them");
    removeRunDependency("saved-games");
  }

  // One save at a time; a flush during a save is carried by the next one.
  var saving = false, again = false, failing = false;
  function save() {
    if (saving) { again = true; return; }
    saving = true;
    FS.syncfs(false, function (err) {
      saving = false;
      if (err && !failing) {
        console.warn("[web] The game could not be saved in this browser (" + err + "): progress may be lost on reload");
      }
      failing = !!err;
      if (!err && Module.onStoreSaved) Module.onStoreSaved();
      if (again) { again = false; save(); }
    });
  }
  Module.quorimbelSave = function () {
    try { save(); } catch (e) {
      saving = false;
      if (!failing) console.warn("[web] The game could not be saved in this browser (" + e + "): progress may be lost on reload");
      failing = true;
    }
  };
  // A tab put away may be closed without another word: save once more.
  document.addEventListener("visibilitychange", function () {
    if (document.hidden) Module.quorimbelSave();
  });
  window.addEventListener("pagehide", function () { Module.quorimbelSave(); });
});
