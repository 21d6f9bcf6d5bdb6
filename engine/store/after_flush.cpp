/*
 * Holds one process-wide hook, run after a store flush.
 */
#include "engine/store/after_flush.h"

#include <atomic>

namespace eng {

namespace {
std::atomic<StoreAfterFlush> afterFlush{nullptr};
}

void setStoreAfterFlush(StoreAfterFlush hook) {
    afterFlush.store(hook);
}

void runStoreAfterFlush(const std::vector<StoreChange>& written) {
    // Loaded once, so the pointer tested is the one called.
    if (StoreAfterFlush hook = afterFlush.load()) hook(written);
}

}  // namespace eng
