#include "engine/textures/asset_asks.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace eng {

namespace {

// Sounds may be asked for from any thread: asks reach the listener one at a
// time, and cost nothing but a flag's read when no one listens.
std::mutex mutex;
std::atomic<bool> listening{false};

AssetAskListener& listener() {
    static AssetAskListener installed;
    return installed;
}

}  // namespace

void setAssetAskListener(AssetAskListener given) {
    std::lock_guard lock(mutex);
    listening = bool(given);
    listener() = std::move(given);
}

void noteAssetAsked(const std::string& file, AssetKind kind) {
    if (!listening) return;
    std::lock_guard lock(mutex);
    if (listener()) listener()(file, kind);
}

}  // namespace eng
