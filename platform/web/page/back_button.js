// The browser's own back (a phone's back button in a tab) is the game's back
// key, so that the exit dialog and the grown-ups' gate still guard leaving.
// One history entry of ours sits on top; going back past it puts it back
// and tells the game. An open card of the page closes instead, the way its
// own button would. Once the game has ended, back leaves.
import { closeOpenCard } from "./lib/card_keys.js";

export function guardBack(page) {
  var GUARD = "quorimbel-back";
  var guarded = !!(history.state && history.state[GUARD]);  // a reload keeps it
  var ended = false;

  // Browsers skip entries added without a tap or key, so it is added at
  // the first one.
  function guard() {
    if (guarded || ended) return;
    var state = {};
    state[GUARD] = true;
    history.pushState(state, "");
    guarded = true;
  }
  ["pointerup", "touchend", "keyup"].forEach(function (type) {
    window.addEventListener(type, guard, true);
  });

  function back() {
    if (closeOpenCard(document)) return;
    if (page.firstFrameAt && Module._web_back_key) Module._web_back_key();
  }

  window.addEventListener("popstate", function (e) {
    if (e.state && e.state[GUARD]) return;  // forward onto our entry again
    guarded = false;
    if (ended) return;
    guard();
    back();
  });

  page.onGameEnded(function () {
    ended = true;
    if (guarded && history.state && history.state[GUARD]) history.back();
  });
}
