// Rewards a host reports in real time, from threads of their own, a while
// after the video: handed to the game's main thread, or dropped when the
// window closes first.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/scene/scene.h"
#include "engine/store/key_value_store.h"
#include "game/app/shared_state.h"
#include "platform/desktop/reward_delivery.h"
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

    bool unlocked() { return eng::KeyValueStore::getInstance()->getBoolForKey("makeuplens[4]"); }
};

TEST_F(RealtimeRewardsTest, ComeAfterTheirDelayAndAreGrantedInAFrameOfTheMainThread) {
    const Clock::time_point start = Clock::now();
    {
        desktop::RealtimeRewards rewards;
        rewards.after(0.2);
        rewards.after(0.3);
        // Nothing is granted between frames: each grant waits for one.
        size_t granted = 0;
        while (granted < 2 && Clock::now() - start < 20s) {
            std::this_thread::sleep_for(5ms);
            ASSERT_EQ(harness().countLogged(kGranted), granted) << "granted off the main thread";
            harness().frame();
            granted = harness().countLogged(kGranted);
        }
    }
    EXPECT_EQ(harness().countLogged(kGranted), 2u);
    EXPECT_TRUE(unlocked());
    EXPECT_GE(Clock::now() - start, 300ms);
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
