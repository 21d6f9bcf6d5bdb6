/*
 * Holds one process-wide hook in an atomic, so one thread can set it while another flushes.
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

void runStoreAfterFlush() {
    if (StoreAfterFlush hook = afterFlush.load()) hook();
}

}  // namespace eng
