// What one unlock costs to save: the reward callback waits for it. Most of it
// is the file system's (fsync of the file and the folder); the rest is
// reading what another copy of the game may have written and writing ~100
// keys.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/store/key_value_store.h"

namespace {

void BM_FlushOneUnlock(benchmark::State& state) {
    std::string folder =
        (std::filesystem::temp_directory_path() / "quorimbel-flush-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        eng::KeyValueStore store(folder + "/store.kv");
        for (int i = 0; i < 100; ++i)
            store.setBoolForKey("key[" + std::to_string(i) + "]", false);
        store.flush();
        int n = 0;
        for (auto _ : state) {
            store.setBoolForKey("key[" + std::to_string(n % 100) + "]", n % 200 < 100);
            ++n;
            benchmark::DoNotOptimize(store.flush());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FlushOneUnlock)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
