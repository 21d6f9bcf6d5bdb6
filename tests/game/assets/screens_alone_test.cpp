// Every screen the plan names, opened alone in a fresh game whose asset
// folder holds only the files the plan lists for it (and the loading
// screen's, which the launch shows), asks for nothing its list lacks and
// finds all it asks for: the list is what a slow network must have brought
// before the screen opens, whichever screens came first.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/director/scene_image_plan.h"
#include "engine/textures/asset_asks.h"
#include "engine/textures/asset_paths.h"
#include "game/front/HelloWorld.h"
#include "game/front/Loading_Screen.h"
#include "game/level/level_screen.h"
#include "game/makeup/Makeup_screen_playarea.h"
#include "game/spa/spa_screen_playarea.h"
#include "game/wardrobe/Dressup_playarea.h"
#include "tests/game/support/game_fixture.h"
#include "tests/game/support/linked_assets.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameFixture;
using testing_support::LinkedAssets;

std::set<std::string> listedFor(const eng::SceneImagePlan& plan, const std::string& key) {
    std::set<std::string> files(plan.imagesOf(key).begin(), plan.imagesOf(key).end());
    files.insert(plan.otherFilesOf(key).begin(), plan.otherFilesOf(key).end());
    return files;
}

// Music is not waited for, but the folder has it: it would only be missed.
std::set<std::string> inFolderFor(const eng::SceneImagePlan& plan, const std::string& key) {
    std::set<std::string> files;
    for (const std::string& screen : {std::string("Loading_Screen"), key}) {
        const std::set<std::string> listed = listedFor(plan, screen);
        files.insert(listed.begin(), listed.end());
        files.insert(plan.musicOf(screen).begin(), plan.musicOf(screen).end());
    }
    return files;
}

class ScreensAloneTest;

struct Screen {
    const char* key;
    bool (*show)(ScreensAloneTest&);
    bool settingsButton;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.key;
}

class ScreensAloneTest : public GameFixture, public ::testing::WithParamInterface<Screen> {
public:
    template <class Layer>
    static bool shows(ScreensAloneTest& fixture) {
        return fixture.show<Layer>() != nullptr;
    }
};

using S = ScreensAloneTest;
const Screen kScreens[] = {
    {"Loading_Screen", S::shows<Loading_Screen>, false},
    {"HelloWorld", S::shows<HelloWorld>, false},
    {"level_screen", S::shows<level_screen>, false},
    {"spa_screen_playarea", S::shows<spa_screen_playarea>, true},
    {"Dressup_playarea", S::shows<Dressup_playarea>, true},
    {"Makeup_screen_playarea", S::shows<Makeup_screen_playarea>, true},
};

eng::SceneImagePlan builtPlan() {
    std::vector<unsigned char> bytes;
    eng::AssetPaths::readFile(eng::Harness::defaultAssetDir() + "/scene_images.txt", bytes);
    return eng::SceneImagePlan::parse(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Links to the built files `keep` names, the folders they lie in made.
LinkedAssets onlyThese(const std::set<std::string>& keep) {
    return LinkedAssets([&](const fs::path& built, const fs::path& here) {
        const std::string name = here.filename().string();
        if (fs::is_directory(built)) {
            for (const fs::directory_entry& e : fs::directory_iterator(built)) {
                if (!keep.count(name + "/" + e.path().filename().string())) continue;
                fs::create_directories(here);
                fs::create_symlink(e.path(), here / e.path().filename());
            }
            return true;
        }
        return !keep.count(name) && name != "manifest.txt" && name != "scene_images.txt";
    });
}

TEST_P(ScreensAloneTest, UsesOnlyTheFilesItsListNamesAndFindsThemAll) {
    const Screen& screen = GetParam();
    const eng::SceneImagePlan plan = builtPlan();
    const std::set<std::string> listed = listedFor(plan, screen.key);
    ASSERT_FALSE(listed.empty()) << "not in the plan";
    const LinkedAssets assets = onlyThese(inFolderFor(plan, screen.key));
    options.assetDir = assets.path().string();
    launch();

    std::set<std::string> unlisted;
    eng::setAssetAskListener([&](const std::string& file, eng::AssetKind kind) {
        // A particle's picture, read by full path, is also asked by its own name.
        if (kind == eng::AssetKind::Music || file.front() == '/') return;
        if (!listed.count(file)) unlisted.insert(file);
    });
    harness().clearLogs();
    const bool shown = screen.show(*this);
    advance(3);
    eng::setAssetAskListener({});
    ASSERT_TRUE(shown);

    EXPECT_TRUE(unlisted.empty()) << unlisted.size() << " unlisted, first " << *unlisted.begin();
    for (const std::string& line : harness().logs()) {
        for (const char* trouble : {"not found", "cannot find", "could not"})
            EXPECT_EQ(line.find(trouble), std::string::npos) << line;
    }
    // The settings panel's button, on every play area.
    EXPECT_EQ(!harness().findByImage("Menu-Button.png").empty(), screen.settingsButton);
    EXPECT_EQ(listed.count("Menu-Button.png") != 0, screen.settingsButton);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreensAloneTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.key);
                         });

// A screen added to the plan is opened alone here too.
TEST(ScreensAlone, EveryScreenOfThePlanIsOpenedAlone) {
    std::set<std::string> tested;
    for (const Screen& screen : kScreens)
        tested.insert(screen.key);
    for (const std::string& key : builtPlan().screens())
        EXPECT_TRUE(tested.count(key)) << key;
}

}  // namespace
