// The shipped plan of which images each screen uses must fit the game as it
// is: its screens by the names the engine sees, its images among the
// generated assets, and the loading screen's read-ahead room enough for the
// menu and the level screen.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/director/scene_image_plan.h"
#include "engine/director/scene_key.h"
#include "engine/textures/asset_manifest.h"
#include "engine/textures/texture_cache.h"
#include "game/front/HelloWorld.h"
#include "tests/game/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

class SceneImagesTest : public GameFixture {
protected:
    std::string runningKey() {
        return eng::sceneKey(eng::Director::getInstance()->getRunningScene());
    }
};

TEST_F(SceneImagesTest, ThePlanNamesTheGamesScreensAndImagesAndLoadsTheMenuAndLevelAhead) {
    launch();
    const eng::SceneImagePlan& plan = eng::SceneImagePlan::fromAssets();
    ASSERT_FALSE(plan.empty());
    const std::string loading = runningKey();
    const std::vector<std::string> ahead = plan.imagesAhead(loading);
    ASSERT_FALSE(ahead.empty()) << loading << " is not in the plan";
    for (const std::string& image : ahead)
        EXPECT_TRUE(eng::recordedImageSize(image)) << image << " is no generated image";

    // What the menu and the level screen read comes first, within the budget.
    advance(10.1f);
    ASSERT_NE(running<HelloWorld>(), nullptr);
    std::set<std::string> needed;
    for (const std::string& screen : {runningKey(), std::string("level_screen")}) {
        const auto& images = plan.imagesOf(screen);
        EXPECT_FALSE(images.empty()) << screen << " is not in the plan";
        needed.insert(images.begin(), images.end());
    }
    size_t bytes = 0;
    for (const std::string& image : ahead) {
        if (const auto size = eng::recordedImageSize(image))
            bytes += size_t(size->width) * size_t(size->height) * 4;
        if (bytes > eng::TextureCache::kDefaultPrefetchBudget) break;
        needed.erase(image);
    }
    EXPECT_TRUE(needed.empty()) << needed.size() << " images of the menu and level screen, first "
                                << *needed.begin();
}

}  // namespace
