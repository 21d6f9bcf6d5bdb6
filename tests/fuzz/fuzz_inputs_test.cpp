// The fuzz targets' kept inputs, each read again: the seed corpus that shows
// the readers' paths, and every input that once made one of them fail. Under
// the sanitizers a fault in any of them stops the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_entries.h"

namespace {

namespace fs = std::filesystem;

struct Target {
    const char* name;
    int (*entry)(const uint8_t*, size_t);
};

class FuzzInputs : public testing::TestWithParam<Target> {};

TEST_P(FuzzInputs, AreReadWithoutAFault) {
    const fs::path folder = fs::path(QUORIMBEL_FUZZ_DIR) / GetParam().name;
    size_t inputs = 0;
    for (const char* kept : {"corpus", "regressions"}) {
        std::error_code error;
        for (const fs::directory_entry& e : fs::directory_iterator(folder / kept, error)) {
            std::ifstream in(e.path(), std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                             std::istreambuf_iterator<char>()};
            SCOPED_TRACE(e.path().string());
            EXPECT_EQ(GetParam().entry(bytes.data(), bytes.size()), 0);
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0u) << "no kept inputs in " << folder;
}

const Target kTargets[] = {
#define FUZZ_TARGET(name, entry) {#name, fuzzing::entry},
#include "fuzz/targets.def"
#undef FUZZ_TARGET
};

INSTANTIATE_TEST_SUITE_P(Readers, FuzzInputs, testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
