// Runs inside the game's code (quorimbel.js, --pre-js) before main(): the
// saved games are read from the browser's storage, and the browser's image
// decoder is made ready for the game's read-ahead.
import { createImages } from "./image_decoding.js";
import { createSaves } from "./saves.js";

Module.saves = createSaves();
Module.images = createImages();
Module.preRun = Module.preRun || [];
Module.preRun.push(function () { Module.saves.start(); });
