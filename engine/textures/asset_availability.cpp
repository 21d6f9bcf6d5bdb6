/*
 * Keeps one pointer to the platform's availability, which it does not own, and counts every file
 * as ready while it is null.
 */
#include "engine/textures/asset_availability.h"

namespace eng {

namespace {

AssetAvailability* installed = nullptr;

}  // namespace

AssetAvailability* AssetAvailability::current() {
    return installed;
}

void AssetAvailability::install(AssetAvailability* availability) {
    installed = availability;
}

bool assetReady(const std::string& file) {
    return !installed || installed->isReady(file);
}

}  // namespace eng
