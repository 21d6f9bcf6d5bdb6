// While one of the page's cards is up, keys are the card's: the game behind
// it (SDL listens on the window) never sees them. Escape closes the card as
// its back button would; the film has none and runs to its end or its skip
// button. A key taken at its press is taken at its release too, since the
// game answers the back key on release.

export function openCard(doc) { return doc.querySelector(".overlay:not([hidden])"); }

// Closes the open card the way its back button does; false when none is up.
export function closeOpenCard(doc) {
  const card = openCard(doc);
  if (!card) return false;
  const close = card.querySelector("[data-back]");
  if (close) close.click();
  return true;
}

export function keepKeysForCards(doc, win) {
  const taken = new Set();
  const take = (e) => {
    const pressed = e.type === "keydown";
    if (!openCard(doc) && !(e.type === "keyup" && taken.has(e.code))) return;
    e.stopImmediatePropagation();
    if (pressed) taken.add(e.code); else if (e.type === "keyup") taken.delete(e.code);
    if (pressed && e.key === "Escape" && !e.repeat) {
      e.preventDefault();
      closeOpenCard(doc);
    }
  };
  for (const type of ["keydown", "keyup", "keypress"]) win.addEventListener(type, take, true);
}
