// The blemish tools: the blackhead strip's fixed 3 s, the pimple remover's
// one pimple per move, and the tweezers plucking a hair that is gone.

#include <set>

#include "tests/game/spa/spa_fixture.h"

namespace spa_tests {
namespace {

class BlemishTest : public SpaFixture {};

TEST_F(BlemishTest, TheStripComesOffThreeSecondsAfterItFirstStuckWhateverThePlayerDoes) {
    ASSERT_TRUE(enterAt(SpaStep::Blackhead));
    player->takeTool(spa->blackhead_button);
    player->press(spa->blackhead_tool);
    player->stopWhen([this] { return spa->blackhead_held == 0; });
    player->sweep(kNose, 20);
    const double stuck = harness().time();
    ASSERT_EQ(spa->blackhead_held, 0);
    expectAt(spa->blackhead_tool, kNose);
    const size_t mark = audioMark();
    player->lift();  // idle already: no "ohono"
    EXPECT_TRUE(audioSince(mark).empty());

    // Taken up again, off the nose it follows the finger; back on it, it
    // sticks again without putting the end back.
    player->stopWhen({});
    advance(1.0f);
    player->press(kNose);
    EXPECT_EQ(spa->blackhead_held, 1);
    player->sweep({600, 300}, 1);
    expectAt(spa->blackhead_tool, {600, 300});
    player->sweep(kNose, 5);
    EXPECT_EQ(spa->blackhead_held, 0);
    player->lift();
    // Held when the time is up, it is held no longer.
    advance(0.5f);
    player->press(kNose);
    player->sweep({600, 300}, 1);
    ASSERT_EQ(spa->blackhead_held, 1);
    advance(float(stuck + 2.95 - harness().time()));
    EXPECT_EQ(spa->blackhead_held, 1);
    expectAt(spa->blackheads, kNose);
    advance(0.1f);
    EXPECT_EQ(spa->blackhead_held, 2);
    expectAt(spa->blackheads, {2000, 2000});
    expectAt(spa->blackhead_tool, {1000, 512});
    EXPECT_EQ(spa->pimple_button_state, 1);
    EXPECT_FALSE(inputOn());
    advance(1.05f);
    const size_t later = audioMark();
    player->lift();
    EXPECT_TRUE(audioSince(later).empty());
}

TEST_F(BlemishTest, OnlyTheFirstPimpleUnderTheRemoverIsTreatedInAMove) {
    ASSERT_TRUE(enterAt(SpaStep::Pimple));
    // No two pimples of the face lie close enough; put pimple 3 beside 1.
    const eng::Vec2 first = spa->pimples[1]->getPosition();
    spa->pimples[3]->setPosition(first + eng::Vec2(30, 0));
    player->takeTool(spa->pimple_button);
    player->press(spa->pimple_tool);
    // The remover works 40 units left of and 90 above the finger.
    player->sweep(first + eng::Vec2(15, 0) + kPimpleReach, 4);
    expectAt(spa->pimple_marker, first + eng::Vec2(15, 0));
    EXPECT_TRUE(spa->closed_eyes->isVisible());
    EXPECT_EQ(spa->pimples[1]->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(spa->pimples[3]->getNumberOfRunningActions(), 0u);
    // Gone, pimple 1 still has its point and still stops the search.
    player->wiggle(first + eng::Vec2(15, 0) + kPimpleReach, 70);
    EXPECT_EQ(spa->pimples[1]->getScaleX(), 0.f);
    EXPECT_EQ(spa->pimples[3]->getScaleX(), 1.f);
    EXPECT_EQ(spa->pimples[3]->getNumberOfRunningActions(), 0u);
}

TEST_F(BlemishTest, WigglingOverAPluckedHairPuffsOnEveryMoveAndThePuffsFadeAway) {
    ASSERT_TRUE(enterAt(SpaStep::Tweezers));
    player->takeTool(spa->tweezers_button);
    player->press(spa->tweezers_tool);
    const eng::Vec2 hair = spa->brow_hair_left_1->getPosition();
    player->sweep(hair + kTweezersReach, 4);
    ASSERT_EQ(spa->brow_hair_left_1->getScaleX(), 0.f);
    expectAt(spa->tweezers_marker, hair);

    size_t mostPuffs = 0;
    for (int i = 0; i < 120; ++i) {
        eng::ParticleSystem* before = spa->eyebrow_particle;
        player->wiggle(hair + kTweezersReach, 1);
        ASSERT_NE(spa->eyebrow_particle, nullptr);
        EXPECT_NE(spa->eyebrow_particle, before);
        EXPECT_EQ(spa->eyebrow_particle->file(), "eyebrow.plist");
        mostPuffs = std::max(mostPuffs, burstsOf("eyebrow.plist"));
    }
    // Only the puffs still showing are in the scene (each lasts under 0.5 s).
    EXPECT_LE(mostPuffs, 40u);
    EXPECT_EQ(spa->tweezers_held, 1);
    // One pinching loop however long the wiggle lasts.
    EXPECT_EQ(spa->tweezers_tool->getNumberOfRunningActions(), 1u);

    player->lift();
    EXPECT_EQ(spa->tweezers_tool->getNumberOfRunningActions(), 1u);  // only the way back
    advance(1.0f);
    EXPECT_EQ(burstsOf("eyebrow.plist"), 0u);
    EXPECT_EQ(spa->eyebrow_particle, nullptr);
}

}  // namespace
}  // namespace spa_tests
