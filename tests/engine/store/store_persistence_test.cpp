#include <climits>
#include <cstdlib>

#include "tests/engine/store/store_fixture.h"

using eng::KeyValueStore;

namespace {

struct Entry {
    std::string key;
    bool isBool;
    int value;
};

// Keys as the game writes them, plus every character the file format escapes.
const std::vector<Entry> kEntries = {
    {"temp2", false, 1},           {"makeuplens[2]", true, 0},
    {"neckless[4]", true, 1},      {"set_language", false, 11},
    {"lowest", false, INT_MIN},    {"highest", false, INT_MAX},
    {"minus", false, -1},          {"", false, 7},
    {"with space", true, 1},       {"per%cent", false, 25},
    {"line\nbreak\ttab", true, 1}, {"\xc3\xbcml\xc3\xa4ut", false, 3},
};

void writeEntries(KeyValueStore& store) {
    for (const Entry& e : kEntries) {
        if (e.isBool) {
            store.setBoolForKey(e.key, e.value != 0);
        } else {
            store.setIntegerForKey(e.key, e.value);
        }
    }
}

}  // namespace

TEST_F(StoreTest, ReopenedStoreHasEveryFlushedValueAndNothingElse) {
    {
        KeyValueStore store(file());
        writeEntries(store);
        ASSERT_TRUE(store.flush());
    }
    KeyValueStore store(file());
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.key);
        EXPECT_TRUE(store.hasKey(e.key));
        if (e.isBool) {
            EXPECT_EQ(store.getBoolForKey(e.key, !e.value), e.value != 0);
        } else {
            EXPECT_EQ(store.getIntegerForKey(e.key, ~e.value), e.value);
        }
    }
    EXPECT_FALSE(store.hasKey("makeuplens[1]"));
    EXPECT_EQ(store.getIntegerForKey("makeuplens[1]"), 0);
    EXPECT_FALSE(store.getBoolForKey("makeuplens[1]"));
    EXPECT_EQ(store.getIntegerForKey("absent", 42), 42);
    EXPECT_TRUE(store.getBoolForKey("absent", true));
    // A flush leaves no temporary file behind.
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"store.kv"});
    EXPECT_TRUE(takeLogs().empty());
}

TEST_F(StoreTest, LaterWritesWinAcrossTypesAndOnlyFlushedOnesPersist) {
    {
        KeyValueStore store(file());
        store.setIntegerForKey("a", 5);
        store.setBoolForKey("a", true);  // now a bool
        store.setBoolForKey("b", true);
        store.setIntegerForKey("b", 0);  // now an integer 0, still present
        store.setIntegerForKey("zero", 0);
        EXPECT_EQ(store.getIntegerForKey("a"), 1);
        ASSERT_TRUE(store.flush());
        store.setIntegerForKey("unflushed", 9);
    }
    KeyValueStore store(file());
    EXPECT_TRUE(store.getBoolForKey("a"));
    EXPECT_TRUE(store.hasKey("b"));
    EXPECT_FALSE(store.getBoolForKey("b", true));
    EXPECT_TRUE(store.hasKey("zero"));
    EXPECT_FALSE(store.hasKey("unflushed"));
}

TEST_F(StoreTest, FlushIntoAMissingFolderFailsWithOneLogLine) {
    std::string path = folder + "/gone/store.kv";
    KeyValueStore store(path);
    store.setIntegerForKey("temp", 1);
    EXPECT_FALSE(store.flush());
    auto lines = takeLogs();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
    // The write is kept and goes out once the folder exists.
    fs::create_directory(folder + "/gone");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore(path).getIntegerForKey("temp"), 1);
}

TEST_F(StoreTest, InstanceLivesInTheChosenFolderUntilReset) {
    KeyValueStore::setFolder(folder + "/nested/data");
    KeyValueStore* store = KeyValueStore::getInstance();
    EXPECT_EQ(store, KeyValueStore::getInstance());
    EXPECT_EQ(fs::path(store->filePath()).parent_path(), fs::path(folder + "/nested/data"));
    store->setIntegerForKey("temp2", 1);
    ASSERT_TRUE(store->flush());
    KeyValueStore::resetInstance();
    EXPECT_EQ(KeyValueStore::getInstance()->getIntegerForKey("temp2"), 1);

    // Without a chosen folder the environment decides.
    KeyValueStore::setFolder("");
    KeyValueStore::resetInstance();
    setenv("QUORIMBEL_DATA_DIR", (folder + "/from-env").c_str(), 1);
    std::string path = KeyValueStore::getInstance()->filePath();
    unsetenv("QUORIMBEL_DATA_DIR");
    EXPECT_EQ(fs::path(path).parent_path(), fs::path(folder + "/from-env"));
    EXPECT_TRUE(fs::is_directory(folder + "/from-env"));
}
