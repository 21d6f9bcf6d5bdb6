// How a step hands over: a guard that is restarted drops a pending
// re-enable, one that is kept leaves it; and the completion call toggles the
// settings panel, so one opened before the end slides shut.

#include "game/settings/Setting_Playarea.h"
#include "tests/game/spa/spa_fixture.h"

namespace spa_tests {
namespace {

class HandOverTest : public SpaFixture {
protected:
    // A re-enable already waiting when the step ends, as another guard would
    // leave it.
    void pendReenable(float seconds) { spa->scheduleOnce(&S::settouchenable_true, seconds); }
};

TEST_F(HandOverTest, ARestartedGuardEndsOnItsOwnTime) {
    ASSERT_TRUE(enterAt(SpaStep::Pimple));
    pendReenable(30.f);
    ASSERT_TRUE(player->playStep(SpaStep::Pimple));
    expectGuard(1.0f);
}

TEST_F(HandOverTest, AKeptGuardLeavesThePendingReenableWhereItWas) {
    ASSERT_TRUE(enterAt(SpaStep::Towel1));
    player->takeFor(SpaStep::Towel1);
    pendReenable(4.f);
    const double pended = harness().time();
    ASSERT_TRUE(player->workStep(SpaStep::Towel1));
    advance(1.0f);
    EXPECT_FALSE(inputOn());
    advance(float(pended + 4.0 - 0.05 - harness().time()));
    EXPECT_FALSE(inputOn());
    advance(0.1f);
    EXPECT_TRUE(inputOn());
}

TEST_F(HandOverTest, APanelOpenedBeforeTheEndIsSlidShutByIt) {
    ASSERT_TRUE(enterAt(SpaStep::Towel4));
    player->tapAt({60, 960});  // the panel's toggle
    ASSERT_NE(::Setting_Playarea, nullptr);
    ASSERT_TRUE(::Setting_Playarea->panel_open);
    EXPECT_EQ(spa->towel4_button_state, 1);  // the panel took the touch
    advance(1.5f);
    ASSERT_TRUE(player->playStep(SpaStep::Towel4));
    EXPECT_FALSE(::Setting_Playarea->panel_open);
    player->settle();
    EXPECT_NEAR(::Setting_Playarea->panel_menus[5]->getPositionX(), 60.f, 1e-3);
}

}  // namespace
}  // namespace spa_tests
