#pragma once
// The game's files as the page's packs bring them (page/packs.js).

#include "engine/textures/asset_availability.h"

namespace web {

class WebAvailability : public eng::AssetAvailability {
public:
    bool isReady(const std::string& file) override;
    float sceneReadiness(const std::string& sceneKey) override;
};

// Tells the page which screen runs, so that the packs of those that can
// follow it come first.
void pageSceneStarted(const std::string& sceneKey);

}  // namespace web
