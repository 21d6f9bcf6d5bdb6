// Why a file did not arrive, in the words a grown-up is told: the network
// is gone, the host has no such file, or what came was not the file.
export class FetchTrouble extends Error {
  constructor(kind, message) {
    super(message);
    this.kind = kind;
  }
}

export function httpTrouble(status) {
  return new FetchTrouble(status === 404 || status === 410 ? "missing" : "lost", "HTTP " + status);
}
export function damaged() { return new FetchTrouble("damaged", "arrived damaged"); }
export function stalled() { return new FetchTrouble("lost", "no byte came for a while"); }

// The page's word for `error` (words.js): a failed fetch, a timeout, a
// server error or an unknown error is the connection's.
export function troubleWord(error) {
  const kind = error && error.kind;
  return kind === "missing" || kind === "damaged" ? kind : "lost";
}
