#pragma once
// A headless run in the page keeps the page alive: every few simulated
// frames the browser gets a turn (to paint, run its timers, save), and
// whoever shows the game draws it. Natively nothing happens.

namespace automation {

// Called after each simulated frame; the turn comes on frames the clock
// decides, so a run is the same however fast the page is.
void pageTurn(long long frame);

// Drawn at each turn (null: nothing drawn).
void setPageTurnDrawing(void (*draw)());

}  // namespace automation
