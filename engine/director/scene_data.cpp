#include "engine/director/scene_data.h"

#include <algorithm>
#include <vector>

#include "engine/director/scene_image_plan.h"
#include "engine/textures/asset_availability.h"

namespace eng {

namespace {

bool allReady(AssetAvailability& availability, const std::vector<std::string>& files) {
    return std::all_of(files.begin(), files.end(),
                       [&](const std::string& file) { return availability.isReady(file); });
}

}  // namespace

bool sceneDataIn(const std::string& sceneKey) {
    AssetAvailability* availability = AssetAvailability::current();
    if (!availability) return true;
    if (availability->sceneReadiness(sceneKey) < 1.f) return false;
    const SceneImagePlan& plan = SceneImagePlan::fromAssets();
    return allReady(*availability, plan.imagesOf(sceneKey)) &&
           allReady(*availability, plan.otherFilesOf(sceneKey));
}

float sceneDataProgress(const std::string& sceneKey) {
    AssetAvailability* availability = AssetAvailability::current();
    return availability ? std::clamp(availability->sceneProgress(sceneKey), 0.f, 1.f) : 1.f;
}

}  // namespace eng
