// A damaged store file costs at most the last flush: the generation before it
// is kept beside it and taken instead.

#include <zlib.h>

#include <cstdio>

#include "tests/engine/store/store_fixture.h"

using eng::KeyValueStore;

namespace {

std::string withChecksum(const std::string& body) {
    char line[32];
    std::snprintf(line, sizeof line, "crc %08lx\n",
                  crc32(0L, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size())));
    return body + line;
}

struct Damage {
    const char* name;
    std::string (*apply)(std::string good);
};

const Damage kDamages[] = {
    {"zero bytes", [](std::string) { return std::string(); }},
    {"truncated", [](std::string g) { return g.substr(0, g.size() - 7); }},
    {"one flipped bit",
     [](std::string g) {
         g[g.size() / 2] ^= 0x04;
         return g;
     }},
    {"garbage",
     [](std::string) {
         return std::string(
             "\x7f"
             "ELF\x02\x01\x01 nothing of ours");
     }},
    {"CRLF line ends",
     [](std::string g) {
         std::string out;
         for (char c : g)
             out += c == '\n' ? std::string("\r\n") : std::string(1, c);
         return out;
     }},
    {"bad line under a good checksum",
     [](std::string g) {
         std::string body = g.substr(0, g.rfind("crc "));
         return withChecksum(body + "b dress[4] maybe\n");
     }},
};

}  // namespace

TEST_F(StoreTest, ADamagedFileFallsBackToTheGenerationBeforeItWithOneLogLine) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        for (const auto& e : fs::directory_iterator(folder))
            fs::remove_all(e.path());
        {
            KeyValueStore store(file());
            store.setIntegerForKey("temp", 1);
            store.setBoolForKey("dress[2]", true);
            ASSERT_TRUE(store.flush());
            store.setBoolForKey("tail[4]", true);  // the last flush
            ASSERT_TRUE(store.flush());
        }
        const std::string bad = damage.apply(readFile(file()));
        writeFile(file(), bad);
        takeLogs();

        KeyValueStore store(file());
        EXPECT_EQ(store.getIntegerForKey("temp"), 1);
        EXPECT_TRUE(store.getBoolForKey("dress[2]"));
        EXPECT_FALSE(store.hasKey("tail[4]"));
        const std::vector<std::string> lines = takeLogs();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(file()), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("previous"), std::string::npos) << lines[0];
        // The damaged file is kept for a look, out of the way.
        const std::vector<std::string> entries = folderEntries();
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].rfind("store.kv.corrupt-", 0), 0u) << entries[0];
        EXPECT_EQ(readFile(folder + "/" + entries[0]), bad);

        // The store works on, and damage to what it writes next falls back again.
        store.setBoolForKey("tail[4]", true);
        ASSERT_TRUE(store.flush());
        writeFile(file(), bad);
        KeyValueStore again(file());
        EXPECT_TRUE(again.getBoolForKey("dress[2]"));
        EXPECT_EQ(again.getIntegerForKey("temp"), 1);
    }
}

TEST_F(StoreTest, EveryFlushKeepsTheOneBeforeAsASoundFile) {
    KeyValueStore store(file());
    for (int i = 1; i <= 3; ++i) {
        store.setIntegerForKey("n", i);
        ASSERT_TRUE(store.flush());
    }
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{"store.kv", "store.kv.previous"}));
    EXPECT_EQ(KeyValueStore(file() + ".previous").getIntegerForKey("n"), 2);
    // Both gone bad: nothing to fall back to, the store starts empty.
    writeFile(file(), "x");
    writeFile(file() + ".previous", "y");
    takeLogs();
    KeyValueStore empty(file());
    EXPECT_FALSE(empty.hasKey("n"));
    EXPECT_EQ(takeLogs().size(), 1u);
}

TEST_F(StoreTest, ASavedGameOfTheFirstFileFormatIsRead) {
    writeFile(file(), "quorimbel-store 1\nb dress[2] 1\ni temp 1\ni temp2 1\ncrc a49e18ea\n");
    KeyValueStore store(file());
    EXPECT_TRUE(store.getBoolForKey("dress[2]"));
    EXPECT_EQ(store.getIntegerForKey("temp"), 1);
    EXPECT_EQ(store.getIntegerForKey("temp2"), 1);
    EXPECT_TRUE(takeLogs().empty());
}
