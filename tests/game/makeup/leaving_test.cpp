// Leaving through the settings panel while a touch guard runs.

#include "game/level/level_screen.h"
#include "game/settings/Setting_Playarea.h"
#include "tests/game/makeup/makeup_fixture.h"

namespace {

using namespace makeup_testing;

class LeavingTest : public MakeupFixture {};

// The panel's menu button leaves 0.5 s after its touch, and an item chosen
// meanwhile switches input off for 0.7 s. The guard's end goes with the scene,
// so leaving must not take the input with it.
TEST_F(LeavingTest, TheLevelScreenTakesTouchesAfterLeavingDuringALockOut) {
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openCategory(kLens));
    const auto panels = childrenOf<class Setting_Playarea>(scene);
    ASSERT_EQ(panels.size(), 1u);
    tap(60, 960);  // the toggle slides the menu button out to x = 180
    advance(1.1f);
    tap(180, 960);
    advance(0.1f);
    tap(slotPoint(1));
    ASSERT_FALSE(inputOn());
    advance(0.5f);
    ASSERT_NE(running<level_screen>(), nullptr);
    EXPECT_TRUE(inputOn());
}

}  // namespace
