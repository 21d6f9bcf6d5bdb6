#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <thread>

#include "tests/engine/store/store_fixture.h"

using eng::KeyValueStore;

TEST_F(StoreTest, WritersOnTwoThreadsWithFlushesLoseNothing) {
    constexpr int kWrites = 150;
    {
        KeyValueStore store(file());
        std::atomic<bool> done{false};
        // Each writer sets <prefix><i> = i, then <prefix>last = i.
        auto writer = [&store](const std::string& prefix) {
            for (int i = 0; i < kWrites; ++i) {
                store.setIntegerForKey(prefix + std::to_string(i), i);
                store.setBoolForKey(prefix + "flag" + std::to_string(i), true);
                store.setIntegerForKey(prefix + "last", i);
                if (i % 3 == 0) {
                    EXPECT_TRUE(store.flush());
                }
            }
            EXPECT_TRUE(store.flush());
        };
        std::thread reader([&] {
            // While the other writer and the flushes run: a writer's last
            // only grows, and the key it wrote before last is there, whole.
            int seen[2] = {-1, -1};
            int reads = 0;
            while ((!done || reads == 0) && !::testing::Test::HasFailure()) {
                for (int w = 0; w < 2; ++w) {
                    const std::string prefix = w == 0 ? "a" : "b";
                    const int last = store.getIntegerForKey(prefix + "last", -1);
                    EXPECT_GE(last, seen[w]) << prefix << "last went back";
                    seen[w] = std::max(seen[w], last);
                    if (last < 0) continue;
                    EXPECT_EQ(store.getIntegerForKey(prefix + std::to_string(last), -1), last)
                        << prefix << last;
                    // One written earlier, chosen by the read count.
                    const int earlier = reads % (last + 1);
                    EXPECT_EQ(store.getIntegerForKey(prefix + std::to_string(earlier), -1), earlier)
                        << prefix << earlier;
                }
                ++reads;
            }
        });
        std::thread a(writer, "a");
        std::thread b(writer, "b");
        a.join();
        b.join();
        done = true;
        reader.join();
    }
    KeyValueStore store(file());
    for (const char* prefix : {"a", "b"}) {
        for (int i = 0; i < kWrites; ++i) {
            std::string key = prefix + std::to_string(i);
            ASSERT_EQ(store.getIntegerForKey(key, -1), i) << key;
            ASSERT_TRUE(store.getBoolForKey(std::string(prefix) + "flag" + std::to_string(i)));
        }
    }
    EXPECT_TRUE(takeLogs().empty());
}

namespace {

// Writes n<i> = i, b<i> = i odd, last = i, flushes, then reports i on `out`;
// forever, until killed.
[[noreturn]] void flushForever(const std::string& path, int out) {
    KeyValueStore store(path);
    for (int i = 1;; ++i) {
        store.setIntegerForKey("n" + std::to_string(i), i);
        store.setBoolForKey("b" + std::to_string(i), i % 2 == 1);
        store.setIntegerForKey("last", i);
        if (!store.flush()) _exit(2);
        if (write(out, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
    }
}

// Reads acknowledgements until `wanted` have come (or the child died).
int readAcks(int in, int wanted, int acked) {
    int i = 0;
    while ((wanted == 0 || acked < wanted) && read(in, &i, sizeof i) == sizeof i)
        acked = i;
    return acked;
}

}  // namespace

TEST_F(StoreTest, KillDuringABurstOfFlushesKeepsEveryAcknowledgedWrite) {
    std::mt19937 rng(12345);
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (const auto& e : fs::directory_iterator(folder))
            fs::remove_all(e.path());
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            flushForever(file(), fds[1]);
        }
        close(fds[1]);
        int acked = readAcks(fds[0], 1 + round * 5, 0);
        // Land the kill at varying moments inside the next flush.
        usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(rng));
        kill(child, SIGKILL);
        acked = readAcks(fds[0], 0, acked);  // acks in flight when it died
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

        takeLogs();
        KeyValueStore store(file());
        EXPECT_TRUE(takeLogs().empty());
        // The old or the new contents: every acknowledged write, at most the one after.
        int last = store.getIntegerForKey("last");
        ASSERT_GE(last, acked);
        ASSERT_LE(last, acked + 1);
        for (int i = 1; i <= last; ++i) {
            ASSERT_EQ(store.getIntegerForKey("n" + std::to_string(i)), i);
            ASSERT_EQ(store.getBoolForKey("b" + std::to_string(i)), i % 2 == 1);
        }
        EXPECT_FALSE(store.hasKey("n" + std::to_string(last + 1)));
        // No temporary file is left; the generation before sits beside.
        std::vector<std::string> entries = folderEntries();
        std::erase(entries, "store.kv.previous");
        EXPECT_EQ(entries, std::vector<std::string>{"store.kv"});
    }
}
