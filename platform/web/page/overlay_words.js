// The page's words in the game's language: the game names its language
// (page_language.cpp) at start and whenever the player picks one.
import { WORDS, chooseLanguage, isRightToLeft, wordIn } from "./lib/words.js";

export function pageWords() {
  var code = "en";
  function word(key, n) { return wordIn(code, key, n); }
  function use(asked) {
    code = chooseLanguage(asked);
    var root = document.documentElement;
    root.lang = code;
    root.dir = isRightToLeft(code) ? "rtl" : "ltr";
    var marked = document.querySelectorAll("[data-words]");
    for (var i = 0; i < marked.length; i++) marked[i].textContent = word(marked[i].getAttribute("data-words"));
  }
  return { word: word, use: use, language: function () { return code; }, languages: Object.keys(WORDS) };
}
