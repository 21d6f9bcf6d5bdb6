// The cucumber slices and the steamer: slices taken by any touch and laid
// on their own eye only, the rest before the steamer, and the steamer's 2 s.

#include "tests/game/spa/spa_fixture.h"

namespace spa_tests {
namespace {

class RelaxTest : public SpaFixture {};

TEST_F(RelaxTest, EachSliceIsTakenByAnyTouchAndSticksOnlyOnItsOwnEye) {
    ASSERT_TRUE(enterAt(SpaStep::Cucumber));
    ASSERT_EQ(spa->cucumber_state, 1);
    EXPECT_TRUE(pulsing(spa->plate_cucumber_1));
    player->tapAt(kFaceSpot);  // on the character
    EXPECT_EQ(spa->cucumber_state, 2);
    EXPECT_FALSE(spa->plate_cucumber_1->isVisible());
    EXPECT_FALSE(pulsing(spa->plate_cucumber_1));
    advance(kFlyIn);
    expectAt(spa->cucumber1_tool, {630, 512});

    player->press(spa->cucumber1_tool);
    player->sweep(kRightEye, 6);
    EXPECT_EQ(spa->cucumber1_held, 1);
    EXPECT_FALSE(spa->eye_cucumber_right->isVisible());
    player->sweep(kLeftEye, 6);
    EXPECT_EQ(spa->cucumber1_held, 2);
    EXPECT_TRUE(spa->eye_cucumber_left->isVisible());
    expectAt(spa->cucumber1_tool, {1000, 512});
    EXPECT_EQ(spa->cucumber_state, 3);
    EXPECT_TRUE(pulsing(spa->plate_cucumber_2));
    EXPECT_FALSE(spa->closed_eyes->isVisible());  // slices do not close the eyes
    player->lift();

    player->tapAt({700, 950});
    EXPECT_EQ(spa->cucumber_state, 4);
    advance(kFlyIn);
    player->press(spa->cucumber2_tool);
    player->sweep({300, 400}, 6);  // round the right eye
    player->sweep(kLeftEye, 6);
    EXPECT_EQ(spa->cucumber2_held, 1);
    player->stopWhen([this] { return spa->cucumber2_held == 2; });
    player->sweep(kRightEye, 6);
    EXPECT_EQ(spa->cucumber2_held, 2);
    EXPECT_TRUE(spa->eye_cucumber_right->isVisible());
    player->lift();

    // A 3 s rest with input on; then the steamer is offered with a cheer and
    // input off for 0.8 s.
    const double laid = harness().time();
    advance(2.9f);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(spa->steamer_button_state, 0);
    player->waitUntil([this] { return spa->steamer_button_state == 1; }, 0.2f);
    EXPECT_NEAR(harness().time() - laid, 3.0, 1.5 / 60);
    EXPECT_TRUE(pulsing(spa->steamer_button));
    expectAt(spa->eye_cucumber_left, {2000, 2000});
    EXPECT_EQ(spa->cucumber2_held, 4);
    EXPECT_NE(spa->completion_particle, nullptr);
    expectGuard(0.8f);
}

TEST_F(RelaxTest, TheSteamerTakesTwoSecondsAndLeavesInputOn) {
    ASSERT_TRUE(enterAt(SpaStep::Steamer));
    player->takeTool(spa->steamer_button);
    const size_t mark = audioMark();
    player->press(spa->steamer_tool);
    const double first = harness().time() + 1.0 / 60;  // the first move's frame
    player->stopWhen([this] { return spa->steamer_held == 2; });
    player->wiggle({630, 512}, 150);
    ASSERT_EQ(spa->steamer_held, 2);
    const double took = harness().time() - first;
    EXPECT_GE(took, 2.0 - 1e-6);
    EXPECT_LT(took, 2.0 + 2.0 / 60);
    EXPECT_EQ(audioSince(mark).front(), "effect steam_playing.mp3 loop");
    expectAt(spa->steam_particle, {1000, 312});
    EXPECT_TRUE(inputOn());
    // The last towel can be taken at once.
    player->lift();
    player->tapOn(spa->towel4_button);
    EXPECT_EQ(spa->towel4_button_state, 2);
}

TEST_F(RelaxTest, DropsStartedByAnEarlyLiftAppearButTheNextDragEndsTheStep) {
    ASSERT_TRUE(enterAt(SpaStep::Steamer));
    player->takeTool(spa->steamer_button);
    player->press(spa->steamer_tool);
    player->wiggle({630, 512}, 3);
    player->lift();
    advance(2.1f);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(spa->water_drops[i]->getScaleX(), 1.f) << "drop " << i;
    EXPECT_EQ(spa->steamer_held, 0);
    EXPECT_EQ(spa->towel4_button_state, 0);
    player->press(spa->steamer_tool);
    player->wiggle(player->finger(), 1);
    EXPECT_EQ(spa->steamer_held, 2);
    EXPECT_EQ(spa->towel4_button_state, 1);
}

}  // namespace
}  // namespace spa_tests
