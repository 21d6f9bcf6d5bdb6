// Store paths a phone or a person can leave behind: a FIFO where the file
// should be, a folder that cannot be written.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "tests/engine/store/store_fixture.h"

using eng::KeyValueStore;

TEST_F(StoreTest, AFifoAtTheStorePathIsSetAsideWithoutWaitingForAWriter) {
    ASSERT_EQ(mkfifo(file().c_str(), 0600), 0);
    auto opened = std::async(std::launch::async, [this] {
        KeyValueStore store(file());
        store.setBoolForKey("dress[2]", true);
        return store.flush();
    });
    if (opened.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "opening the store waits on the FIFO";
        // Let the blocked reader go, so the test can end.
        int writer = open(file().c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) close(writer);
    }
    EXPECT_TRUE(opened.get());
    EXPECT_EQ(takeLogs().size(), 1u);
    struct stat info {};
    ASSERT_EQ(stat(file().c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_TRUE(KeyValueStore(file()).getBoolForKey("dress[2]"));
}

namespace {

// Makes the store's folder unwritable in one way, and sound again.
struct Unwritable {
    const char* name;
    void (*spoil)(const std::string& folder);
    void (*repair)(const std::string& folder);
};

// Files may not grow: what a full disk does to a write.
void limitFileSize(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

const Unwritable kUnwritables[] = {
    {"missing folder", [](const std::string& f) { fs::remove_all(f); },
     [](const std::string& f) { fs::create_directory(f); }},
    {"a file where the folder was",
     [](const std::string& f) {
         fs::remove_all(f);
         std::ofstream(f) << "not a folder";
     },
     [](const std::string& f) {
         fs::remove(f);
         fs::create_directory(f);
     }},
    // A read-only folder even for root: sysfs takes no new files.
    {"a folder that takes no files",
     [](const std::string& f) {
         fs::remove_all(f);
         fs::create_directory_symlink("/sys", f);
     },
     [](const std::string& f) {
         fs::remove(f);  // the link only
         fs::create_directory(f);
     }},
    {"no room for the file", [](const std::string&) { limitFileSize(8); },
     [](const std::string&) { limitFileSize(RLIM_INFINITY); }},
};

}  // namespace

TEST_F(StoreTest, AnUnwritableFolderKeepsTheValuesInMemoryAndTriesAgainAtTheNextFlush) {
    const std::string data = folder + "/data";
    const std::string path = data + "/store.kv";
    for (const Unwritable& way : kUnwritables) {
        SCOPED_TRACE(way.name);
        fs::remove_all(data);
        fs::create_directory(data);
        KeyValueStore store(path);
        store.setRetryDelay(std::chrono::milliseconds(0));
        store.setIntegerForKey("temp", 1);
        ASSERT_TRUE(store.flush());
        takeLogs();

        way.spoil(data);
        store.setBoolForKey("dress[2]", true);
        EXPECT_FALSE(store.flush());
        store.setBoolForKey("tail[4]", true);
        EXPECT_FALSE(store.flush());
        EXPECT_FALSE(store.flush());
        way.repair(data);
        // Reported once, however often it fails; the values hold meanwhile.
        const std::vector<std::string> lines = takeLogs();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
        EXPECT_TRUE(store.getBoolForKey("dress[2]"));

        // Nothing new was written, yet the next flush writes it all, and says
        // so once.
        ASSERT_TRUE(store.flush());
        ASSERT_TRUE(store.flush());
        KeyValueStore reopened(path);
        EXPECT_TRUE(reopened.getBoolForKey("dress[2]"));
        EXPECT_TRUE(reopened.getBoolForKey("tail[4]"));
        EXPECT_EQ(takeLogs(), std::vector<std::string>{"store file \"" + path +
                                                       "\" written after 3 failed attempts"});
    }
}

TEST_F(StoreTest, EachKindOfWriteFailureIsReportedOnce) {
    const std::string data = folder + "/data";
    fs::create_directory(data);
    KeyValueStore store(data + "/store.kv");
    store.setRetryDelay(std::chrono::milliseconds(0));
    for (const Unwritable& way : kUnwritables) {
        way.spoil(data);
        for (int i = 0; i < 3; ++i) {
            store.setIntegerForKey("n", i + 1);
            EXPECT_FALSE(store.flush());
        }
        way.repair(data);
    }
    EXPECT_EQ(takeLogs().size(), std::size(kUnwritables));
}

TEST_F(StoreTest, AStoreThatEndsWithAFailedSaveTriesOnceMoreSilently) {
    {
        KeyValueStore store(file());
        store.setRetryDelay(std::chrono::milliseconds(0));
        limitFileSize(8);
        store.setBoolForKey("dress[2]", true);
        EXPECT_FALSE(store.flush());
        limitFileSize(RLIM_INFINITY);
        takeLogs();
    }
    EXPECT_TRUE(takeLogs().empty());
    EXPECT_TRUE(KeyValueStore(file()).getBoolForKey("dress[2]"));
}
