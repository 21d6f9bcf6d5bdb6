// Store reads are served from memory: the lock watchers read item keys every
// frame, so a read must cost well under a microsecond.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/key_value_store.h"
#include "engine/testing/temporary_folder.h"

namespace {

// The game's own keys: 80 item-unlock keys plus markers, about 100 in all.
std::vector<std::string> gameKeys() {
    const char* families[] = {"makeuplens",     "makeuplash", "makeupshadow", "makeupeyebrow",
                              "makeuphair",     "makeuplips", "makeupblush",  "makeupearing",
                              "makeupneckless", "dress",      "hair",         "braclate",
                              "prop",           "earing",     "neckless",     "tail"};
    std::vector<std::string> keys;
    for (const char* family : families) {
        for (int i = 2; i <= 10; i += 2)
            keys.push_back(std::string(family) + "[" + std::to_string(i) + "]");
    }
    for (int i = 0; keys.size() < 100; ++i)
        keys.push_back("extra" + std::to_string(i));
    return keys;
}

eng::KeyValueStore& store() {
    // Never flushed, so the file is never created.
    static eng::KeyValueStore s("quorimbel-bench-unwritten/store.kv");
    static bool filled = [] {
        for (const std::string& key : gameKeys())
            s.setBoolForKey(key, key.size() % 2 == 0);
        s.setIntegerForKey("chack_lock_level", 2);
        return true;
    }();
    (void)filled;
    return s;
}

void BM_GetBoolForKey(benchmark::State& state) {
    eng::KeyValueStore& s = store();
    const std::vector<std::string> keys = gameKeys();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.getBoolForKey(keys[i]));
        if (++i == keys.size()) i = 0;
    }
}
BENCHMARK(BM_GetBoolForKey);
BENCHMARK(BM_GetBoolForKey)->Threads(2);

void BM_GetBoolForAbsentKey(benchmark::State& state) {
    eng::KeyValueStore& s = store();
    const std::string key = "makeuplens[3]";
    for (auto _ : state)
        benchmark::DoNotOptimize(s.getBoolForKey(key));
}
BENCHMARK(BM_GetBoolForAbsentKey);

void BM_GetIntegerForKey(benchmark::State& state) {
    eng::KeyValueStore& s = store();
    const std::string key = "chack_lock_level";
    for (auto _ : state)
        benchmark::DoNotOptimize(s.getIntegerForKey(key));
}
BENCHMARK(BM_GetIntegerForKey);

// For comparison: what each write of the first-run seeding pays on this disk.
void BM_FlushAfterOneWrite(benchmark::State& state) {
    const eng::TemporaryFolder temporary("quorimbel-bench");
    const std::string& folder = temporary.path();
    if (folder.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        eng::KeyValueStore s(folder + "/store.kv");
        for (const std::string& key : gameKeys())
            s.setBoolForKey(key, false);
        int n = 0;
        for (auto _ : state) {
            s.setIntegerForKey("counter", ++n);
            benchmark::DoNotOptimize(s.flush());
        }
    }
}
BENCHMARK(BM_FlushAfterOneWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
