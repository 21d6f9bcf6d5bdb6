#include "engine/store/after_flush.h"

#include "tests/engine/store/store_fixture.h"

namespace {

// What the hook saw of the file on disk, each time it ran.
std::vector<std::string> seen;
std::string watchedFile;

void recordFile() {
    std::ifstream in(watchedFile);
    seen.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class StoreAfterFlushTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        seen.clear();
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
    lost.setIntegerForKey("coins", 3);
    EXPECT_FALSE(lost.flush());
    EXPECT_EQ(seen.size(), 1u);
    takeLogs();
}

}  // namespace
