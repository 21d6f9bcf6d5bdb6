// The host's reward: which unlock key it writes, and from which thread.

#include <signal.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/director/application.h"
#include "engine/store/key_value_store.h"
#include "game/app/reward_callback.h"
#include "game/app/shared_state.h"
#include "tests/game/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

class RewardTest : public GameFixture {
protected:
    // Unlock keys of every category and item that are true now.
    std::vector<std::string> unlocked() {
        std::vector<std::string> keys;
        for (const ItemCategory& c : kItemCategories) {
            for (int item = 1; item <= kItemsPerCategory; ++item) {
                if (store().getBoolForKey(itemKey(c, item))) keys.push_back(itemKey(c, item));
            }
        }
        return keys;
    }
};

struct Category {
    std::atomic<int>* clicked;
    int number;
    std::atomic<int>* count;
    const char* family;
};

// What each category number names, written out independently of the game's table.
const Category kCategories[] = {
    {&Makeup_item_clicked, 1, &Makeup_eye_lens_count, "makeuplens"},
    {&Makeup_item_clicked, 2, &Makeup_eye_lash_count, "makeuplash"},
    {&Makeup_item_clicked, 3, &Makeup_eye_shadow_count, "makeupshadow"},
    {&Makeup_item_clicked, 4, &Makeup_hair_count, "makeuphair"},
    {&Makeup_item_clicked, 5, &Makeup_lips_count, "makeuplips"},
    {&Makeup_item_clicked, 6, &Makeup_blush_count, "makeupblush"},
    {&Makeup_item_clicked, 7, &Makeup_eyebrow_count, "makeupeyebrow"},
    {&Makeup_item_clicked, 8, &Makeup_earing_count, "makeupearing"},
    {&Makeup_item_clicked, 9, &Makeup_neckless_count, "makeupneckless"},
    {&Dressup_item_clicked, 1, &Dressup_dress_top_count, "dress"},
    {&Dressup_item_clicked, 2, &Dressup_earing_count, "earing"},
    {&Dressup_item_clicked, 3, &Dressup_hair_count, "hair"},
    {&Dressup_item_clicked, 4, &Dressup_neckless_count, "neckless"},
    {&Dressup_item_clicked, 5, &Dressup_braclate_count, "braclate"},
    {&Dressup_item_clicked, 6, &Dressup_prop_count, "prop"},
    {&Dressup_item_clicked, 7, &Dressup_tail_count, "tail"},
};

TEST_F(RewardTest, UnlocksTheLastTouchedItemOfEachCategory) {
    harness();
    int item = 1;
    for (const Category& c : kCategories) {
        const std::string expected = std::string(c.family) + "[" + std::to_string(item) + "]";
        SCOPED_TRACE(expected);
        resetSharedState();
        *c.clicked = c.number;
        *c.count = item;
        callCppMethod();
        EXPECT_TRUE(store().getBoolForKey(expected));
        EXPECT_EQ(*c.clicked, c.number);  // never reset
        item = item % 10 + 1;
    }
    EXPECT_EQ(unlocked().size(), std::size(kCategories));
}

TEST_F(RewardTest, UnlocksTheLastTouchedItemOfBothScenesAndNotTheOneBefore) {
    launch();
    Makeup_item_clicked = 1;
    Makeup_eye_lens_count = 4;
    Dressup_item_clicked = 1;
    Dressup_dress_top_count = 6;  // touched the locked dress 6 ...
    Dressup_dress_top_count = 5;  // ... then the free dress 5
    callCppMethod();
    EXPECT_EQ(unlocked(), (std::vector<std::string>{"makeuplens[4]", "dress[5]"}));
    EXPECT_TRUE(logged("get_free_item_video callRewardedVideo"));
}

TEST_F(RewardTest, BeforeAnyTouchOnlyTheLineIsLogged) {
    launch();
    Makeup_eye_lens_count = 4;
    Dressup_tail_count = 2;
    for (int clicked : {0, 10, -1}) {
        Makeup_item_clicked = clicked;
        Dressup_item_clicked = clicked == 10 ? 8 : clicked;
        callCppMethod();
    }
    EXPECT_TRUE(unlocked().empty());
    EXPECT_EQ(countLogged("get_free_item_video callRewardedVideo"), 3u);
}

TEST_F(RewardTest, FromAnotherThreadTheUnlockIsOnDiskWhenTheCallReturns) {
    launch();
    frames(1);
    Makeup_item_clicked = 7;
    Makeup_eyebrow_count = 8;
    // In the background: no frame runs until the game comes back.
    harness().background();
    std::thread hostThread(callCppMethod);
    hostThread.join();
    EXPECT_TRUE(logged("get_free_item_video callRewardedVideo"));
    EXPECT_TRUE(eng::KeyValueStore(store().filePath()).getBoolForKey("makeupeyebrow[8]"));
}

// Files may not grow past `bytes`: what a full disk does to a write.
void limitFileSize(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(RewardTest, ARewardEarnedOnAFullDiskReachesItOnItsOwnOnceThereIsRoom) {
    launch();
    frames(1);
    const std::string path = store().filePath();
    auto onDisk = [&path] { return eng::KeyValueStore(path).getBoolForKey("makeuplens[4]"); };
    limitFileSize(64);
    Makeup_item_clicked = 1;
    Makeup_eye_lens_count = 4;
    callCppMethod();
    Dressup_item_clicked = 3;
    Dressup_hair_count = 2;
    callCppMethod();
    EXPECT_TRUE(store().getBoolForKey("hair[2]"));  // held in memory meanwhile
    EXPECT_FALSE(onDisk());
    limitFileSize(RLIM_INFINITY);
    // No frame, no write, no reward: the store tries again by itself.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!onDisk() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(onDisk());
    EXPECT_TRUE(eng::KeyValueStore(path).getBoolForKey("hair[2]"));
    // Ends the store's retrying thread before its log lines are read.
    eng::KeyValueStore::resetInstance();
    size_t failures = 0, recoveries = 0;
    for (const std::string& line : harness().logs()) {
        failures += line.find("cannot write store file") != std::string::npos;
        recoveries += line.find("written after") != std::string::npos;
    }
    EXPECT_EQ(failures, 1u);
    EXPECT_EQ(recoveries, 1u);
}

TEST_F(RewardTest, GoingToTheBackgroundTriesAFailedSaveAgainAtOnce) {
    launch();
    frames(1);
    store().setRetryDelay(std::chrono::milliseconds(0));  // no timer: only this
    limitFileSize(64);
    Dressup_item_clicked = 7;
    Dressup_tail_count = 6;
    callCppMethod();
    limitFileSize(RLIM_INFINITY);
    EXPECT_FALSE(eng::KeyValueStore(store().filePath()).getBoolForKey("tail[6]"));
    harness().background();
    EXPECT_TRUE(eng::KeyValueStore(store().filePath()).getBoolForKey("tail[6]"));
}

}  // namespace
