#pragma once
// A grown-up's way through the game, for the monkey: back to the level
// screen from wherever the child left it, and into a chosen play area.

namespace automation {

class HeadlessRunner;

enum class PlayAreaChoice { Spa, Makeup, Wardrobe };

// Waits out the loading screen, closes the language overlay, taps play on
// the main menu, presses back anywhere else, until the level screen runs.
// False when it does not within `limit` simulated seconds.
bool reachLevelScreen(HeadlessRunner& game, double limit);

// From wherever the game is, through the level screen into the play area;
// a locked wardrobe is rated open through its popup first.
bool openPlayArea(HeadlessRunner& game, PlayAreaChoice area, double limit);

// Back to the main menu, through the level screen's home key.
bool reachMainMenu(HeadlessRunner& game, double limit);

}  // namespace automation
