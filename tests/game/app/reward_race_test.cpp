// A host thread reporting rewards while the game runs frames, touches items
// and writes the store on its main thread. Run under ThreadSanitizer too.

#include <atomic>
#include <string>
#include <thread>

#include "engine/store/key_value_store.h"
#include "game/app/reward_callback.h"
#include "game/app/shared_state.h"
#include "game/playarea/catalogue_choice.h"
#include "tests/game/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

class RewardRaceTest : public GameFixture {};

TEST_F(RewardRaceTest, RewardsFromAHostThreadMeetTheMainThreadWithoutHarm) {
    launch();
    frames(1);
    const ItemCategory& lips = *findCategory(PlayArea::Makeup, 5);
    const ItemCategory& props = *findCategory(PlayArea::Dressup, 6);
    rememberTouchedItem(lips, 2);
    rememberTouchedItem(props, 2);

    std::atomic<bool> done = false;
    std::thread host([&] {
        while (!done.load())
            callCppMethod();
        callCppMethod();  // after the main thread's last touch
    });
    for (int i = 0; i < 40; ++i) {
        rememberTouchedItem(lips, 2 + 2 * (i % 5));
        rememberTouchedItem(props, 10 - 2 * (i % 5));
        store().setIntegerForKey("set_language", 1 + i % 11);
        store().flush();
        frames(1);
    }
    done = true;
    host.join();

    // Whatever the order, every key written is one of the touched items, and
    // the last touch of each scene is unlocked on disk.
    eng::KeyValueStore nextRun(store().filePath());
    for (int item = 1; item <= kItemsPerCategory; ++item) {
        EXPECT_EQ(nextRun.hasKey("makeuplips[" + std::to_string(item) + "]"), isLockableItem(item));
    }
    EXPECT_TRUE(nextRun.getBoolForKey("makeuplips[10]"));
    EXPECT_TRUE(nextRun.getBoolForKey("prop[2]"));
    EXPECT_EQ(nextRun.getIntegerForKey("set_language"), 1 + 39 % 11);
}

}  // namespace
