// The wardrobe's soap bubbles and cheers over a long stay: they rise and pop
// as ever, and what is over leaves the scene.

#include <set>

#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "tests/game/wardrobe/dressup_fixture.h"

namespace {

using namespace dressup_testing;

class BubblesTest : public DressupFixture {};

TEST_F(BubblesTest, BubblesRiseOnTheWardrobesLanesAndNeverPileUp) {
    ASSERT_TRUE(enter());
    std::set<float> starts;
    int spawned = 0;
    for (int second = 0; second < 120; ++second) {
        const int before = scene->bubble_count;
        advance(1.f);
        spawned += scene->bubble_count - before;
        const int newest = scene->bubble_count;
        if (eng::Sprite* b = scene->bubbles[newest]) {
            EXPECT_EQ(b->getTag(), newest);
            EXPECT_EQ(b->getLocalZOrder(), 0);
            starts.insert(b->getPositionX());  // still close to its start
        }
        ASSERT_LE(scene->bubble_field.liveTags().size(), 22u);
    }
    EXPECT_GE(spawned, 238);
    // Each rise lasts 10 s: the ones out of sight have left the layer. Besides
    // the bubbles: 70 items, 7 buttons, the panel and its arrows, the
    // background, the character, 6 face sprites and 7 worn ones.
    EXPECT_LE(childrenOf<eng::Sprite>(scene).size(), 95u + 22u);
    for (float x : starts) {
        const bool nearALane = x < 110 || (x > 140 && x < 190) || (x > 290 && x < 340) ||
                               (x > 390 && x < 440) || (x > 690 && x < 740);
        EXPECT_TRUE(nearALane) << x;
    }
}

TEST_F(BubblesTest, OverlappingBubblesPopTogetherNewestFirst) {
    ASSERT_TRUE(enter());
    advance(1.f);
    const std::vector<int> tags = scene->bubble_field.liveTags();
    ASSERT_GE(tags.size(), 2u);
    const int older = tags[tags.size() - 2], newer = tags.back();
    for (int tag : {older, newer})
        scene->bubbles[tag]->setPosition(400, 100);

    tap(400, 100);
    EXPECT_EQ(countEffect("Bubble_pop.mp3"), 2u);
    EXPECT_EQ(countLogged("bubble fuitu"), 2u);
    EXPECT_EQ(scene->touched_bubble, older);  // the last one popped

    advance(0.3f);
    EXPECT_EQ(scene->getChildByTag(older), nullptr);
    EXPECT_EQ(scene->getChildByTag(newer), nullptr);
}

TEST_F(BubblesTest, CheersThatAreOverLeaveTheScene) {
    ASSERT_TRUE(enter());
    openCategory(kTop);
    for (int n : {1, 3, 5}) {
        tap(slotOf(n));
        advance(1.05f);
    }
    EXPECT_FALSE(childrenOf<eng::ParticleSystem>(scene).empty());
    advance(3.f);
    EXPECT_TRUE(childrenOf<eng::ParticleSystem>(scene).empty());
    EXPECT_EQ(scene->cheer_particle, nullptr);
}

}  // namespace
