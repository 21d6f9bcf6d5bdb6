// The saved games' records as the store writes them ("b dress[2] 1"), and
// how the page merges the game's changes with other tabs' records.

export function keyOf(line) { return line.split(" ")[1]; }
// A record as the store writes it; anything else is not ours.
export function wellFormed(line) { return typeof line === "string" && /^[bi] \S+ -?\d+$/.test(line); }
export function linesOf(text) { return text.split("\n").filter((l) => l.length > 0); }

// `lines` as the game wrote them ("?" before a default) into `pending`
// (key -> { line, onlyIfAbsent }): a default never replaces a value still
// waiting to be written.
export function addPending(pending, lines) {
  lines.forEach((written) => {
    const onlyIfAbsent = written.charAt(0) === "?";
    const line = onlyIfAbsent ? written.slice(1) : written;
    const key = keyOf(line), known = pending[key];
    if (onlyIfAbsent && known && !known.onlyIfAbsent) return;
    pending[key] = { line, onlyIfAbsent };
  });
}

// Other tabs' records the game takes: those of keys this tab has not
// changed itself (still pending).
export function takenFromOthers(lines, pending) { return lines.filter((line) => !(keyOf(line) in pending)); }

// The records worth keeping aside while storage refuses them: the game's
// changes, not the first-run defaults it writes where a key is absent.
export function keptAside(pending) {
  return Object.keys(pending).filter((key) => !pending[key].onlyIfAbsent).map((key) => pending[key].line);
}

// The stored records with those kept aside in their keys' places.
export function overKeptAside(lines, aside) {
  const over = new Set(aside.map(keyOf));
  return lines.filter((line) => !over.has(keyOf(line))).concat(aside);
}
