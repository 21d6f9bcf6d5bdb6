#include "engine/textures/asset_asks.h"

#include <utility>

namespace eng {

namespace {

AssetAskListener& listener() {
    static AssetAskListener installed;
    return installed;
}

}  // namespace

void setAssetAskListener(AssetAskListener given) {
    listener() = std::move(given);
}

void noteAssetAsked(const std::string& file, AssetKind kind) {
    if (listener()) listener()(file, kind);
}

}  // namespace eng
