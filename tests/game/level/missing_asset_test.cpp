// A damaged install: files missing or unreadable are each named once in the
// log, and a missing image stands in at its recorded size, so the child can
// still touch it and play on.

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/textures/asset_manifest.h"
#include "tests/game/level/level_fixture.h"
#include "tests/game/support/linked_assets.h"

namespace {

using namespace level_tests;
namespace fs = std::filesystem;

struct Damage {
    const char* file;
    bool garbage;  // present but not readable, rather than absent
};
// The spa button's image, the makeup button's, the tap sound and the spa
// button's burst.
constexpr Damage kDamage[] = {{"Level-1.png", false},
                              {"Level-2.png", true},
                              {"level_viewtap.mp3", false},
                              {"ExplodingRing.plist", false}};

class MissingAssetTest : public LevelFixture {
protected:
    MissingAssetTest() { options.assetDir = assets_.path().string(); }
    // Damaged files are left out, or written over with garbage.
    static bool damage(const fs::path& built, const fs::path& here) {
        const std::string name = built.filename().string();
        const auto damaged = std::find_if(std::begin(kDamage), std::end(kDamage),
                                          [&](const Damage& d) { return name == d.file; });
        if (damaged == std::end(kDamage)) return false;
        if (damaged->garbage) std::ofstream(here) << "not an image";
        return true;
    }
    size_t linesNaming(const std::string& file) {
        return size_t(std::count_if(
            harness().logs().begin(), harness().logs().end(),
            [&](const std::string& line) { return line.find(file) != std::string::npos; }));
    }
    testing_support::LinkedAssets assets_{damage};
};

TEST_F(MissingAssetTest, EachFileIsNamedOnceAndTheSpaButtonStillLeadsToTheSpa) {
    ASSERT_FALSE(assets_.path().empty());
    ASSERT_TRUE(openLevel());
    const std::optional<eng::Size> recorded = eng::recordedImageSize("Level-1.png");
    ASSERT_TRUE(recorded);
    EXPECT_EQ(level->spa_button->getContentSize(), *recorded);
    EXPECT_EQ(level->makeup_button->getContentSize(), *eng::recordedImageSize("Level-2.png"));

    tapCentre(level->spa_button);
    advance(1.1f);
    ASSERT_TRUE(spaOpened());

    // Back and in again: the same files are asked for, and not named again.
    back();
    advance(0.1f);
    level = running<level_screen>();
    ASSERT_NE(level, nullptr);
    tapCentre(level->spa_button);
    advance(1.1f);
    EXPECT_TRUE(spaOpened());
    for (const Damage& d : kDamage) {
        EXPECT_EQ(linesNaming(d.file), 1u) << d.file;
    }
}

}  // namespace
