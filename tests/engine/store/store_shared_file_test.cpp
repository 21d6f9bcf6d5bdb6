// Two stores on one file, as two copies of the game started on one saved-game
// folder: neither sets back what the other wrote.

#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "tests/engine/store/store_fixture.h"

using eng::KeyValueStore;

TEST_F(StoreTest, TwoStoresOnOneFileMergeKeyByKey) {
    KeyValueStore first(file());
    KeyValueStore second(file());
    // Both seed their first-run defaults before either has written.
    for (KeyValueStore* s : {&first, &second}) {
        s->setIntegerForKey("temp", 1);
        s->addBoolForKey("dress[2]", false);
        s->addBoolForKey("tail[4]", false);
    }
    ASSERT_TRUE(first.flush());
    second.setBoolForKey("tail[4]", true);
    ASSERT_TRUE(second.flush());
    first.setBoolForKey("dress[2]", true);
    first.setIntegerForKey("set_language", 3);
    ASSERT_TRUE(first.flush());                  // must not set tail[4] back to its default
    second.setIntegerForKey("set_language", 5);  // chosen last: it wins
    ASSERT_TRUE(second.flush());
    second.setBoolForKey("braclate[6]", true);
    ASSERT_TRUE(second.flush());
    first.setBoolForKey("prop[8]", true);
    ASSERT_TRUE(first.flush());

    KeyValueStore after(file());
    for (const char* key : {"dress[2]", "tail[4]", "braclate[6]", "prop[8]"})
        EXPECT_TRUE(after.getBoolForKey(key)) << key;
    EXPECT_EQ(after.getIntegerForKey("set_language"), 5);
    // A flush also brings in what the other wrote.
    EXPECT_TRUE(first.getBoolForKey("braclate[6]"));
    EXPECT_EQ(first.getIntegerForKey("set_language"), 5);
    EXPECT_TRUE(takeLogs().empty());
}

TEST_F(StoreTest, MergedValuesTakeOnlyKeysThisStoreHasNotChanged) {
    KeyValueStore store(file());
    store.setIntegerForKey("set_language", 2);
    store.addBoolForKey("dress[2]", false);
    store.merge({{"set_language", false, 7}, {"dress[2]", true, 1}, {"hair[4]", true, 1}});
    EXPECT_EQ(store.getIntegerForKey("set_language"), 2);  // ours, not yet written
    EXPECT_TRUE(store.getBoolForKey("dress[2]"));          // a default gives way
    EXPECT_TRUE(store.getBoolForKey("hair[4]"));
    ASSERT_TRUE(store.flush());
    store.merge({{"set_language", false, 7}});  // written now: the newer one wins
    EXPECT_EQ(store.getIntegerForKey("set_language"), 7);
}

// Another tab's unlock, taken over, is not set back by this tab's next flush,
// which reads its own older file.
TEST_F(StoreTest, AMergedValueOutlivesTheNextFlush) {
    KeyValueStore store(file());
    store.addBoolForKey("dress[2]", false);
    ASSERT_TRUE(store.flush());
    store.merge({{"dress[2]", true, 1}});
    store.setIntegerForKey("set_language", 3);
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(store.getBoolForKey("dress[2]"));
    EXPECT_TRUE(KeyValueStore(file()).getBoolForKey("dress[2]"));
}

namespace {

constexpr int kKeysEach = 12;

std::string unlockKey(int process, int i) {
    return (process == 0 ? "makeuplens[" : "dress[") + std::to_string(i) + "]";
}

// One copy of the game: the first-run defaults for every key, then its own
// unlocks one at a time, each flushed; now and then it starts again, which
// clears leftovers of cut-short writes. Exits 0 when every flush worked.
[[noreturn]] void playOneCopy(const std::string& path, int process, unsigned seed) {
    std::mt19937 rng(seed);
    auto store = std::make_unique<KeyValueStore>(path);
    for (int p = 0; p < 2; ++p)
        for (int i = 1; i <= kKeysEach; ++i)
            store->addBoolForKey(unlockKey(p, i), false);
    store->setIntegerForKey("temp", 1);
    bool ok = store->flush();
    for (int i = 1; i <= kKeysEach; ++i) {
        usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(rng));
        if (rng() % 4 == 0) store = std::make_unique<KeyValueStore>(path);
        store->setBoolForKey(unlockKey(process, i), true);
        ok = store->flush() && ok;
    }
    _exit(ok ? 0 : 2);
}

}  // namespace

TEST_F(StoreTest, TwoProcessesOnOneFolderLoseNoUnlock) {
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (const auto& e : fs::directory_iterator(folder))
            fs::remove_all(e.path());
        pid_t children[2];
        for (int p = 0; p < 2; ++p) {
            children[p] = fork();
            ASSERT_GE(children[p], 0);
            if (children[p] == 0) playOneCopy(file(), p, unsigned(round * 2 + p));
        }
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        }
        KeyValueStore after(file());
        for (int p = 0; p < 2; ++p)
            for (int i = 1; i <= kKeysEach; ++i)
                EXPECT_TRUE(after.getBoolForKey(unlockKey(p, i))) << unlockKey(p, i);
        EXPECT_EQ(folderEntries(), (std::vector<std::string>{"store.kv", "store.kv.previous"}));
        EXPECT_TRUE(takeLogs().empty());
    }
}
