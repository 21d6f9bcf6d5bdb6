#pragma once
// The game's files as the page's packs bring them (page/packs.js).

#include <string>

#include "engine/textures/asset_availability.h"

namespace web {

class WebAvailability : public eng::AssetAvailability {
public:
    WebAvailability();
    ~WebAvailability() override;
    bool isReady(const std::string& file) override;
    float sceneReadiness(const std::string& sceneKey) override;
    // What the page last fed (web_scene_progress) for the screen asked about,
    // or, until it feeds any, the share of its packs that are in.
    float sceneProgress(const std::string& sceneKey) override;

    void feedProgress(double fraction) { fed_ = fraction; }

private:
    std::string progressOf_;  // the screen the fed share is for
    double fed_ = -1;         // none yet
};

// Tells the page which screen runs, so that the packs of those that can
// follow it come first.
void pageSceneStarted(const std::string& sceneKey);

}  // namespace web
