// Runs inside the module before main(): the game's data is checked and the
// saved games are read from the browser's storage.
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

  // The saved games, read from the browser's storage first (page/saves.js).
  Module.quorimbelSaves.start();
});
