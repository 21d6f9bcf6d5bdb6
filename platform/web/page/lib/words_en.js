// The page's English words: the page shows them before the other languages
// have come (words.js, after the first frame).
export const ENGLISH = {
  leaveAsk: "Leave the game?", stay: "Stay", leave: "Leave", film: "A little film…",
  seconds: "{n} s", skip: "Skip",
  gate: "For grown-ups: tap the numbers from the smallest to the largest.",
  backToGame: "Back to the game",
  rateText: "Do you like the game? Tell your friends about it!", rateLink: "Open the game's page",
  shareText: "Share this link with your friends:", shareLink: "The link",
  moreText: "More games are coming soon.", moreLink: "The game's page",
  bye: "See you soon!", again: "Play again", ok: "OK",
  lost: "The connection is lost. The game goes on with what has arrived; the rest comes when the connection is back.",
  missing: "Some of the game's files are missing on the server. The game goes on with what has arrived.",
  damaged: "Some of the game's files arrived damaged. They are being downloaded again; the game goes on meanwhile."
};
