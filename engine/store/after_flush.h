#pragma once
// What the platform wants done once the store's file has been written, such
// as copying the keys just written to storage that outlives the page. Called
// from the flushing thread with the keys this store changed and wrote; null:
// nothing.

#include <vector>

#include "engine/store/store_format.h"

namespace eng {

struct StoreChange {
    StoreRecord record;
    // Written only where the key was absent (a first-run default): never over
    // a value someone else stored.
    bool onlyIfAbsent = false;
};

using StoreAfterFlush = void (*)(const std::vector<StoreChange>& written);
void setStoreAfterFlush(StoreAfterFlush hook);
void runStoreAfterFlush(const std::vector<StoreChange>& written);

}  // namespace eng
