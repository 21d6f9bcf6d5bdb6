#pragma once
// The saved games between the store and the page (page/saves.js), which keeps
// every key as a record of its own in the browser's storage, so that tabs
// never write over each other's keys.

#include <vector>

#include "engine/store/after_flush.h"

namespace web {

// The store's after-flush hook: the keys just written go to the page.
void saveWrittenKeys(const std::vector<eng::StoreChange>& written);
// The store takes the saved games the page read before main().
void savesTakeStored();
// Tells the page that the game and its store are up.
void savesGameStarted();

}  // namespace web
