#include "tests/engine/store/store_fixture.h"

using eng::KeyValueStore;

namespace {

std::string goodFile(const std::string& path) {
    KeyValueStore store(path);
    store.setIntegerForKey("temp", 1);
    store.setBoolForKey("dress[2]", true);
    EXPECT_TRUE(store.flush());
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Damage {
    const char* name;
    std::string (*apply)(std::string good);
};

const Damage kDamages[] = {
    {"empty", [](std::string) { return std::string(); }},
    {"garbage", [](std::string) { return std::string("\x89PNG\r\n\x1a\n not a store"); }},
    {"cut in half", [](std::string g) { return g.substr(0, g.size() / 2); }},
    {"last byte missing", [](std::string g) { return g.substr(0, g.size() - 1); }},
    {"value changed",
     [](std::string g) {
         g[g.find("temp 1") + 5] = '7';
         return g;
     }},
    {"line appended", [](std::string g) { return g + "i extra 1\n"; }},
    {"checksum line lost", [](std::string g) { return g.substr(0, g.rfind("crc ")); }},
};

}  // namespace

TEST_F(StoreTest, DamagedFileIsMovedAsideLoggedOnceAndTheStoreStartsEmpty) {
    const std::string good = goodFile(file());
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        for (const auto& e : fs::directory_iterator(folder))
            fs::remove_all(e.path());
        const std::string bad = damage.apply(good);
        writeFile(file(), bad);
        takeLogs();

        KeyValueStore store(file());
        EXPECT_FALSE(store.hasKey("temp"));
        EXPECT_FALSE(store.getBoolForKey("dress[2]"));
        auto lines = takeLogs();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(file()), std::string::npos) << lines[0];

        auto entries = folderEntries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].rfind("store.kv.corrupt-", 0), 0u) << entries[0];
        EXPECT_EQ(readFile(folder + "/" + entries[0]), bad);

        // The store works on: the next flush writes a sound file.
        store.setIntegerForKey("temp", 1);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(KeyValueStore(file()).getIntegerForKey("temp"), 1);
        EXPECT_TRUE(takeLogs().empty());
    }
}

TEST_F(StoreTest, UnreadablePathIsMovedAsideToo) {
    fs::create_directory(file());  // a folder where the file should be
    KeyValueStore store(file());
    EXPECT_EQ(takeLogs().size(), 1u);
    store.setBoolForKey("tail[2]", true);
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(KeyValueStore(file()).getBoolForKey("tail[2]"));
}

TEST_F(StoreTest, TwoCorruptFilesInOneSecondKeepBothCopies) {
    writeFile(file(), "first");
    KeyValueStore{file()};
    writeFile(file(), "second");
    KeyValueStore{file()};
    auto entries = folderEntries();
    ASSERT_EQ(entries.size(), 2u);
    std::vector<std::string> kept{readFile(folder + "/" + entries[0]),
                                  readFile(folder + "/" + entries[1])};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second"}));
}
