// The level screen when a play area's files are still on their way, as in
// the browser while its packs come.

#include <gtest/gtest.h>

#include "game/front/HelloWorld.h"
#include "tests/engine/support/held_assets.h"
#include "tests/game/level/level_fixture.h"

namespace level_tests {
namespace {

class LateFilesTest : public LevelFixture {
protected:
    eng::testing::HeldAssets held;
};

TEST_F(LateFilesTest, APlayAreaWaitsForItsFilesWhileTheLevelScreenPlaysOnAndAnswersTheBackKey) {
    ASSERT_TRUE(openLevel());
    held.holdScene("spa_screen_playarea", 0.3f);
    held.holdFile("level_viewtap.mp3");
    tapCentre(level->spa_button);
    advance(3.f);
    EXPECT_NE(running<level_screen>(), nullptr);
    EXPECT_TRUE(logged("Waiting for the data of spa_screen_playarea"));
    EXPECT_EQ(countEffect("level_viewtap.mp3"), 0u);
    EXPECT_EQ(countLogged("The sound level_viewtap.mp3 has not arrived yet: skipped"), 1u);

    back();
    frames(2);
    EXPECT_NE(running<HelloWorld>(), nullptr);

    level = show<level_screen>();
    ASSERT_NE(level, nullptr);
    tapCentre(level->spa_button);
    advance(3.f);
    EXPECT_NE(running<level_screen>(), nullptr);
    held.releaseAll();
    frames(1);
    EXPECT_TRUE(spaOpened());
    EXPECT_TRUE(logged("The data of spa_screen_playarea has arrived"));
}

}  // namespace
}  // namespace level_tests
