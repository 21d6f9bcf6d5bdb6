// The washing tools: how many moves a cream and a shower need, that the
// drops alone do not finish a shower, and that a towel waits for the last
// drop to be gone.

#include <string>
#include <vector>

#include "game/settings/Setting_Playarea.h"
#include "tests/game/spa/spa_fixture.h"

namespace spa_tests {
namespace {

class WashingTest : public SpaFixture {
protected:
    int dropsAt(float scale) {
        int n = 0;
        for (int i = 1; i <= 10; ++i)
            n += spa->water_drops[i]->getScaleX() == scale ? 1 : 0;
        return n;
    }
    size_t loopsOf(const std::string& file, size_t mark) {
        size_t n = 0;
        for (const std::string& e : audioSince(mark))
            n += e == "effect " + file + " loop" ? 1 : 0;
        return n;
    }
};

TEST_F(WashingTest, TheSoapNeedsOneHundredAndTwentyMovesAndKeepsWhatItHasAcrossDrags) {
    ASSERT_TRUE(enterSpa());
    player->takeTool(spa->soap_button_1);
    const size_t mark = audioMark();

    // Beside the face nothing happens and no sound starts.
    player->press(spa->soap_tool);
    player->sweep({740, 950}, 1);
    player->wiggle({740, 950}, 3);
    EXPECT_EQ(spa->soap_lather->getOpacity(), 0);
    EXPECT_FALSE(spa->closed_eyes->isVisible());
    EXPECT_EQ(loopsOf("Cream_playing.mp3", mark), 0u);

    player->wiggle(kFaceSpot, 50);
    EXPECT_EQ(spa->soap_lather->getOpacity(), 100);
    EXPECT_TRUE(spa->closed_eyes->isVisible());
    EXPECT_EQ(loopsOf("Cream_playing.mp3", mark), 1u);
    player->lift();
    EXPECT_EQ(spa->soap_lather->getOpacity(), 100);
    advance(0.6f);

    player->press(spa->soap_tool);
    player->wiggle(kFaceSpot, 69);
    EXPECT_EQ(spa->soap_lather->getOpacity(), 238);
    EXPECT_EQ(spa->soap_held, 1);
    EXPECT_EQ(loopsOf("Cream_playing.mp3", mark), 2u);
    EXPECT_EQ(countLogged("intersects...."), 119u);
    player->wiggle(kFaceSpot, 1);
    EXPECT_EQ(spa->soap_lather->getOpacity(), 255);
    EXPECT_EQ(spa->soap_held, 2);
    EXPECT_EQ(countLogged("opacity increase...."), 1u);
}

TEST_F(WashingTest, AShowerClearsItsLayerAtTheHundredAndThirdMoveAndShowsEveryDrop) {
    ASSERT_TRUE(enterAt(SpaStep::Shower1));
    player->takeTool(spa->shower1_button);
    const size_t mark = audioMark();
    player->press(spa->shower1_tool);
    player->wiggle(kFaceSpot, 102);
    EXPECT_EQ(spa->soap_lather->getOpacity(), 51);
    EXPECT_EQ(spa->shower1_held, 1);
    // The shower never passed drop 6; it lies dry.
    EXPECT_EQ(spa->water_drops[6]->getScaleX(), 0.f);
    EXPECT_EQ(loopsOf("shower.mp3", mark), 1u);

    player->wiggle(kFaceSpot, 1);
    EXPECT_EQ(spa->soap_lather->getOpacity(), 0);
    EXPECT_EQ(dropsAt(1.f), 10);
    EXPECT_EQ(spa->shower1_held, 2);
    EXPECT_TRUE(logged("opacity decres...."));
    EXPECT_TRUE(logged("water... drop...."));
}

TEST_F(WashingTest, DropsShownAllOverDoNotEndAShowerWhileItsLayerIsThere) {
    ASSERT_TRUE(enterAt(SpaStep::Shower1));
    player->takeTool(spa->shower1_button);
    player->press(spa->shower1_tool);
    for (int i = 1; i <= 10; ++i)
        player->sweep(kDropPoints[i], 3);
    player->sweep({720, 200}, 3);  // off the face: the marker misses the lather
    const int opacity = spa->soap_lather->getOpacity();
    player->wiggle({720, 200}, 30);
    EXPECT_EQ(dropsAt(1.f), 10);
    EXPECT_EQ(spa->soap_lather->getOpacity(), opacity);
    EXPECT_GT(opacity, 0);
    EXPECT_EQ(spa->shower1_held, 1);
    EXPECT_EQ(spa->shower1_button_state, 2);
    EXPECT_EQ(spa->towel1_button_state, 0);
    EXPECT_TRUE(inputOn());
}

TEST_F(WashingTest, ATowelEndsOnTheFirstMoveAfterTheLastDropHasShrunkAway) {
    ASSERT_TRUE(enterAt(SpaStep::Towel1));
    player->takeTool(spa->towel1_button);
    player->press(spa->towel1_tool);
    player->dryDrops();
    player->sweep(kDropPoints[10], 4);
    // Rubbing on the last drop: each move ends the step exactly when every
    // drop had arrived at 0 before it.
    bool ended = false;
    int moves = 0;
    for (; moves < 60 && !ended; ++moves) {
        frames(1);
        const bool allDryBefore = dropsAt(0.f) == 10;
        harness().touchMove(kDropPoints[10] + eng::Vec2(moves % 2, 0));
        ended = spa->towel1_held == 2;
        EXPECT_EQ(ended, allDryBefore) << "move " << moves;
    }
    EXPECT_TRUE(ended);
    EXPECT_LE(moves, 32);  // 0.5 s from the first touch on the last drop
}

TEST_F(WashingTest, TheLastTowelEndsTheTreatmentWithTheCheerAndThePanel) {
    ASSERT_TRUE(enterAt(SpaStep::Towel4));
    ASSERT_TRUE(player->playStep(SpaStep::Towel4));
    EXPECT_EQ(audioSince(audioMark() - 4),
              (std::vector<std::string>{"stop-effects", "effect nice1.mp3",
                                        "effect Particle_sound.mp3", "effect tap_sound.mp3"}));
    ASSERT_NE(::Setting_Playarea, nullptr);
    EXPECT_TRUE(::Setting_Playarea->panel_open);
    expectGuard(0.8f);
}

}  // namespace
}  // namespace spa_tests
