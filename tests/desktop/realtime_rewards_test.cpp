// Rewards a host reports in real time, from threads of their own, a while
// after the video: unlocked on that thread, or dropped when the window closes
// first.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/scene/scene.h"
#include "engine/store/key_value_store.h"
#include "game/app/shared_state.h"
#include "platform/desktop/realtime_rewards.h"
#include "tests/engine/support/harness_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kGranted = "get_free_item_video callRewardedVideo";

class RealtimeRewardsTest : public eng::testing::HarnessFixture {
protected:
    void SetUp() override {
        resetSharedState();
        harness().runScene(eng::Scene::create());
        // Lens 4 was touched last at the makeup table.
        Makeup_item_clicked = 1;
        Makeup_eye_lens_count = 4;
    }
    void afterHarness() override { resetSharedState(); }

    static eng::KeyValueStore* store() { return eng::KeyValueStore::getInstance(); }
    bool unlocked() { return store()->getBoolForKey("makeuplens[4]"); }
};

TEST_F(RealtimeRewardsTest, ComeAfterTheirDelayFromAThreadOfTheirOwnAndAreOnDiskAtOnce) {
    const Clock::time_point start = Clock::now();
    // Store reads are safe beside the reward thread; frames are not needed.
    auto waitFor = [&](const char* key) {
        while (!store()->getBoolForKey(key) && Clock::now() - start < 20s)
            std::this_thread::sleep_for(5ms);
        return store()->getBoolForKey(key);
    };
    {
        desktop::RealtimeRewards rewards;
        rewards.after(0.2);
        ASSERT_TRUE(waitFor("makeuplens[4]"));
        EXPECT_GE(Clock::now() - start, 200ms);
        Makeup_eye_lens_count = 6;
        rewards.after(0.1);
        ASSERT_TRUE(waitFor("makeuplens[6]"));
        EXPECT_GE(Clock::now() - start, 300ms);
    }
    // The threads are joined: the log can be read now.
    EXPECT_EQ(harness().countLogged(kGranted), 2u);
}

TEST_F(RealtimeRewardsTest, ThoseStillOnTheirWayAreDroppedWithTheDelivery) {
    {
        desktop::RealtimeRewards rewards;
        rewards.after(60);
    }  // the window closed: the delivery goes at once, its rewards with it
    std::this_thread::sleep_for(50ms);
    harness().frames(3);
    EXPECT_FALSE(unlocked());
    EXPECT_EQ(harness().countLogged(kGranted), 0u);
}

}  // namespace
