// The game killed the way a phone ends an app: a child process on a store
// folder of its own dies with SIGKILL, then the game is launched again on that
// folder.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "engine/director/application.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/harness.h"
#include "engine/testing/temporary_folder.h"
#include "game/app/reward_callback.h"
#include "game/app/shared_state.h"
#include "platform/app_start.h"
#include "platform/host.h"
#include "tests/game/support/recording_host.h"

namespace {

namespace fs = std::filesystem;

class KillTest : public ::testing::Test {
protected:
    KillTest() { host::setCurrentHost(&host_); }
    ~KillTest() override {
        host::setCurrentHost(nullptr);
        resetSharedState();
    }

    // The engine on the folder, ready for a launch.
    std::unique_ptr<eng::Harness> engineOnFolder() {
        resetSharedState();
        eng::Harness::Options options;
        options.dataDir = folder_.path();
        return std::make_unique<eng::Harness>(options);
    }
    static void launch(eng::Harness& harness) {
        harness.launch([] { quorimbel_native_start(nullptr); });
    }
    // A launch of the game on the folder, as the platform starts it.
    std::unique_ptr<eng::Harness> launch() {
        auto harness = engineOnFolder();
        launch(*harness);
        return harness;
    }

    // Runs `life` in a child process, which must die of SIGKILL (by its own
    // hand or by `killer`'s, which gets the child's id once it has started).
    void runChild(const std::function<void()>& life,
                  const std::function<void(pid_t)>& killer = nullptr) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            life();
            _exit(3);  // lived on: not what the test meant
        }
        if (killer) killer(child);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended otherwise, status " << status;
    }

    eng::KeyValueStore onDisk() const { return eng::KeyValueStore(folder_.path() + "/store.kv"); }

    eng::TemporaryFolder folder_{"quorimbel-kill"};
    testing_support::RecordingHost host_;
};

struct RewardRoad {
    const char* name;
    bool inBackground;
    bool fromHostThread;
};

void PrintTo(const RewardRoad& road, std::ostream* os) {
    *os << road.name;
}

class KilledAfterAReward : public KillTest, public ::testing::WithParamInterface<RewardRoad> {};

TEST_P(KilledAfterAReward, KeepsTheUnlockOnTheNextLaunch) {
    const RewardRoad road = GetParam();
    runChild([&] {
        auto game = launch();
        game->advance(1.f);
        // The child touched locked items in both scenes, then watched a video.
        Makeup_eye_lash_count = 6;
        Makeup_item_clicked = 2;
        Dressup_prop_count = 10;
        Dressup_item_clicked = 6;
        if (road.inBackground) game->background();
        auto rewardThenDie = [] {
            callCppMethod();
            raise(SIGKILL);
        };
        if (road.fromHostThread) {
            std::thread(rewardThenDie).join();
        } else {
            rewardThenDie();
        }
    });

    auto game = launch();
    eng::KeyValueStore& store = *eng::KeyValueStore::getInstance();
    EXPECT_TRUE(store.getBoolForKey("makeuplash[6]"));
    EXPECT_TRUE(store.getBoolForKey("prop[10]"));
    EXPECT_FALSE(store.getBoolForKey("makeuplash[4]"));
}

INSTANTIATE_TEST_SUITE_P(
    Roads, KilledAfterAReward,
    ::testing::Values(RewardRoad{"foreground", false, false}, RewardRoad{"background", true, true},
                      RewardRoad{"foreground from a host thread", false, true}),
    [](const auto& info) { return std::to_string(info.index); });

// How much of the first-run seeding a store holds.
enum class Seeding { None, All, Partial };

void PrintTo(Seeding s, std::ostream* os) {
    *os << (s == Seeding::None ? "none" : s == Seeding::All ? "all" : "part");
}

const char* const kFamilies[] = {"makeuplens",     "makeuplash", "makeupshadow", "makeupeyebrow",
                                 "makeuphair",     "makeuplips", "makeupblush",  "makeupearing",
                                 "makeupneckless", "dress",      "hair",         "braclate",
                                 "prop",           "earing",     "neckless",     "tail"};

// Keys a saved game that lost its first-run marker still has.
const char* const kUnlockedBefore[] = {"makeuplens[4]", "dress[6]"};

Seeding seeding(const eng::KeyValueStore& store, bool hadSavedGame) {
    int present = 0;
    for (const char* family : kFamilies) {
        for (int item = 2; item <= 10; item += 2) {
            const std::string key = std::string(family) + "[" + std::to_string(item) + "]";
            if (store.hasKey(key)) ++present;
        }
    }
    const int before = hadSavedGame ? int(std::size(kUnlockedBefore)) : 0;
    const bool marked = store.getIntegerForKey("temp") == 1;
    if (!marked && present == before) return Seeding::None;
    if (marked && present == 80) return Seeding::All;
    return Seeding::Partial;
}

TEST_F(KillTest, AKillAtAnyMomentOfTheFirstRunSeedingLeavesNoneOrAllOfIt) {
    // How long a first launch takes here, so that the kills spread over it.
    auto firstLaunch = [this] {
        auto harness = engineOnFolder();
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        launch(*harness);
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    const double launchSeconds = firstLaunch();
    std::mt19937 rng(7);
    int cut = 0;
    for (int round = 0; round < 32; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (const auto& entry : fs::directory_iterator(folder_.path()))
            fs::remove_all(entry.path());
        // Every other round, a saved game whose first-run marker was lost.
        const bool hadSavedGame = round % 2 == 1;
        if (hadSavedGame) {
            eng::KeyValueStore saved(folder_.path() + "/store.kv");
            saved.setIntegerForKey("temp2", 1);
            for (const char* key : kUnlockedBefore)
                saved.setBoolForKey(key, true);
            ASSERT_TRUE(saved.flush());
        }
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        // The seeding comes early in a launch, before the first screen is
        // built: the kills crowd there.
        const double u = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
        const double delay = 1.2 * launchSeconds * u * u * u;
        runChild(
            [&] {
                close(ready[0]);
                auto game = engineOnFolder();
                char go = 1;
                if (write(ready[1], &go, 1) != 1) _exit(4);
                launch(*game);
                pause();
            },
            [&](pid_t child) {
                close(ready[1]);
                char go = 0;
                if (read(ready[0], &go, 1) == 1)
                    std::this_thread::sleep_for(std::chrono::duration<double>(delay));
                close(ready[0]);
                kill(child, SIGKILL);
            });

        const Seeding left = seeding(onDisk(), hadSavedGame);
        EXPECT_NE(left, Seeding::Partial);
        if (left == Seeding::None) ++cut;
        // The next launch completes it, and no key that was there is rewritten.
        {
            auto game = launch();
            eng::KeyValueStore& store = *eng::KeyValueStore::getInstance();
            EXPECT_EQ(seeding(store, hadSavedGame), Seeding::All);
            for (const char* key : kUnlockedBefore)
                EXPECT_EQ(store.getBoolForKey(key), hadSavedGame) << key;
        }
        EXPECT_EQ(seeding(onDisk(), hadSavedGame), Seeding::All);
    }
    // Some kills came before the seeding was written, or the test proves little.
    EXPECT_GT(cut, 0);
}

}  // namespace
