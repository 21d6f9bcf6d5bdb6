#include "engine/store/after_flush.h"

#include "tests/engine/store/store_fixture.h"

namespace {

// What the hook saw of the file on disk, and the keys it was handed, each
// time it ran.
std::vector<std::string> seen;
std::vector<std::vector<eng::StoreChange>> handed;
std::string watchedFile;

void recordFile(const std::vector<eng::StoreChange>& written) {
    std::ifstream in(watchedFile);
    seen.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    handed.push_back(written);
}

class StoreAfterFlushTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        seen.clear();
        handed.clear();
        watchedFile = file();
        eng::setStoreAfterFlush(recordFile);
    }
    void TearDown() override {
        eng::setStoreAfterFlush(nullptr);
        StoreTest::TearDown();
    }
};

TEST_F(StoreAfterFlushTest, RunsOnceTheFileHoldsEachNewWriteAndOnlyThen) {
    eng::KeyValueStore store(file());
    store.setBoolForKey("unlocked", true);
    ASSERT_TRUE(store.flush());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find("unlocked"), std::string::npos);

    ASSERT_TRUE(store.flush());  // nothing new: nothing to save
    EXPECT_EQ(seen.size(), 1u);

    eng::KeyValueStore lost((fs::path(folder) / "gone" / "store.kv").string());
    lost.setRetryDelay(std::chrono::milliseconds(0));
    lost.setIntegerForKey("coins", 3);
    EXPECT_FALSE(lost.flush());
    EXPECT_EQ(seen.size(), 1u);
    takeLogs();
}

TEST_F(StoreAfterFlushTest, IsHandedOnlyTheKeysChangedSinceTheLastWriteAndWhichAreDefaults) {
    eng::KeyValueStore store(file());
    store.setIntegerForKey("temp", 1);
    ASSERT_TRUE(store.flush());
    store.addBoolForKey("dress[2]", false);
    store.setIntegerForKey("set_language", 3);
    ASSERT_TRUE(store.flush());
    ASSERT_EQ(handed.size(), 2u);
    std::vector<std::string> second;
    for (const eng::StoreChange& c : handed[1])
        second.push_back(c.record.key + (c.onlyIfAbsent ? " default " : " ") +
                         std::to_string(c.record.number));
    std::sort(second.begin(), second.end());
    EXPECT_EQ(second, (std::vector<std::string>{"dress[2] default 0", "set_language 3"}));
}

}  // namespace
