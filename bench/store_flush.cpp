// What one unlock costs to save: the reward callback waits for it. Most of it
// is the file system's (fsync of the file and the folder); the rest is
// reading what another copy of the game may have written and writing ~100
// keys.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/store/key_value_store.h"
#include "engine/testing/temporary_folder.h"

namespace {

void BM_FlushOneUnlock(benchmark::State& state) {
    const eng::TemporaryFolder temporary("quorimbel-flush");
    const std::string& folder = temporary.path();
    if (folder.empty()) {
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
}
BENCHMARK(BM_FlushOneUnlock)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
