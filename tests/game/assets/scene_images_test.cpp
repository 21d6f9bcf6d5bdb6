// The shipped plan of which images each screen uses must fit the game as it
// is: its screens by the names the engine sees, its images among the
// generated assets, the loading screen's read-ahead room enough for the
// menu and the level screen, and every screen's images ahead, within the
// budget, on each screen a child can leave for it.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/director/scene_image_plan.h"
#include "engine/director/scene_key.h"
#include "engine/store/key_value_store.h"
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
    // The images read ahead while `scene` runs, as far as the budget goes.
    static std::set<std::string> aheadWithinBudget(const std::string& scene) {
        std::set<std::string> within;
        size_t bytes = 0;
        for (const std::string& image : eng::SceneImagePlan::fromAssets().imagesAhead(scene)) {
            if (const auto size = eng::recordedImageSize(image))
                bytes += size_t(size->width) * size_t(size->height) * 4;
            if (bytes > eng::TextureCache::kDefaultPrefetchBudget) break;
            within.insert(image);
        }
        return within;
    }
    // Leaves the running screen by `act` and checks that what the next one
    // reads was ahead on the one left.
    void expectAheadOnTheWay(const std::function<void()>& act, float settle) {
        const std::string from = runningKey();
        const std::set<std::string> ahead = aheadWithinBudget(from);
        act();
        advance(settle);
        const std::string to = runningKey();
        if (to == from) {
            ADD_FAILURE() << "still on " << from;
            return;
        }
        const auto& images = eng::SceneImagePlan::fromAssets().imagesOf(to);
        EXPECT_FALSE(images.empty()) << to << " is not in the plan";
        for (const std::string& image : images)
            EXPECT_TRUE(ahead.count(image))
                << from << " -> " << to << ": " << image << " not ahead";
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

TEST_F(SceneImagesTest, EveryWayBetweenScreensHasTheNextScreensImagesAhead) {
    store().setIntegerForKey("chack_lock_level", 2);  // the wardrobe open
    launchToMainMenu();
    advance(1.f);
    expectAheadOnTheWay([this] { tap(384, 200); }, 0.5f);
    // The level screen's home way back, and each play area there and back.
    for (const eng::Vec2 area : {eng::Vec2(186, 770), eng::Vec2(586, 770), eng::Vec2(374, 348)}) {
        advance(1.f);
        expectAheadOnTheWay([this, area] { tap(area); }, 3.5f);
        advance(1.f);
        expectAheadOnTheWay([this] { back(); }, 0.5f);
    }
    advance(1.f);
    expectAheadOnTheWay([this] { back(); }, 0.5f);
    EXPECT_NE(running<HelloWorld>(), nullptr);
}
