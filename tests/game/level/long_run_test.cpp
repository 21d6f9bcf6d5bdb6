// Two hours on the level screen: the bubble table wraps without overflowing,
// bubbles still rise and pop, and the scene stays the same small size.

#include <algorithm>

#include "engine/actions/action_manager.h"
#include "engine/scheduler/scheduler.h"
#include "tests/game/level/level_fixture.h"

namespace {

using level_tests::kOpenSpot;
using level_tests::LevelFixture;

class LongRunTest : public LevelFixture {};

TEST_F(LongRunTest, TwoHoursOnTheLevelScreenStayBounded) {
    ASSERT_TRUE(openLevel());
    eng::Director* director = eng::Director::getInstance();
    size_t mostChildren = 0, mostNodes = 0, mostActions = 0, mostTimers = 0;
    int highestTag = 0;
    bool wrapped = false;
    for (int minute = 1; minute <= 120; ++minute) {
        const int before = level->bubble_count;
        advance(60.f);
        harness().clearLogs();  // the lock watcher logs every frame
        wrapped = wrapped || level->bubble_count < before;
        highestTag = std::max(highestTag, level->bubble_count);
        mostChildren = std::max(mostChildren, level->getChildrenCount());
        mostNodes = std::max(mostNodes, harness().allNodes().size());
        mostActions = std::max(mostActions, director->getActionManager()->totalActions());
        mostTimers = std::max(mostTimers, director->getScheduler()->timerCount());
        // A short tap now and then, on whatever is there.
        if (minute % 10 == 0) tap(kOpenSpot);
    }
    ASSERT_EQ(running<level_screen>(), level);
    EXPECT_TRUE(wrapped);
    EXPECT_LT(highestTag, kBubbleTableSize);
    EXPECT_GT(level->bubble_count, 0);
    EXPECT_LE(level->bubble_field.liveTags().size(), 22u);
    EXPECT_LE(mostChildren, 40u);
    EXPECT_LE(mostNodes, 60u);
    EXPECT_LE(mostActions, 80u);
    EXPECT_LE(mostTimers, 10u);

    // Still rising.
    const int n = nextBubble();
    eng::Sprite* bubble = level->bubbles[n];
    ASSERT_NE(bubble, nullptr);
    const float y = bubble->getPositionY();
    advance(1.f);
    EXPECT_GT(bubble->getPositionY(), y + 170);  // 1800 or 1850 units in 10 s

    // Still popping, and the popped one goes.
    placeBubble(n, kOpenSpot);
    const size_t pops = countEffect("Bubble_pop.mp3");
    tap(kOpenSpot);
    EXPECT_EQ(countEffect("Bubble_pop.mp3"), pops + 1);
    EXPECT_EQ(level->touched_bubble, n);
    advance(0.25f);
    EXPECT_EQ(level->bubbles[n], nullptr);
    EXPECT_EQ(level->getChildByTag(n), nullptr);
}

}  // namespace
