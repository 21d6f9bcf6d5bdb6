/*
 * Checks the seeded random source: equal seeds repeat the sequence, values stay in range and
 * spread evenly, and threads draw from one shared sequence. Each test seeds first, since the
 * generator's state is global.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace {

// Mixes the three kinds of draw, so that a repeat covers them together. A double holds both 32-bit
// integers and floats exactly, which allows the comparison with ==.
std::vector<double> drawMixed(int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(eng::arc4random());
        out.push_back(eng::random0To1());
        out.push_back(eng::randomMinus1To1());
    }
    return out;
}

}  // namespace

TEST(Random, SameSeedRepeatsExactlyAndOtherSeedsDiffer) {
    eng::seedRandom(2024);
    auto first = drawMixed(200);
    eng::seedRandom(2024);
    EXPECT_EQ(drawMixed(200), first);
    eng::seedRandom(2025);
    EXPECT_NE(drawMixed(200), first);
}

TEST(Random, ValuesStayInRangeAndSpreadEvenly) {
    eng::seedRandom(1);
    int buckets[3] = {};
    // Start at the opposite ends, so that the first draw replaces both.
    float low = 1, high = -1;
    for (int i = 0; i < 30000; ++i) {
        ++buckets[eng::arc4random() % 3];
        float unit = eng::random0To1();
        ASSERT_GE(unit, 0.f);
        ASSERT_LT(unit, 1.f);
        float signedUnit = eng::randomMinus1To1();
        ASSERT_GE(signedUnit, -1.f);
        ASSERT_LE(signedUnit, 1.f);
        low = std::min(low, signedUnit);
        high = std::max(high, signedUnit);
    }
    for (int b : buckets)
        EXPECT_NEAR(b, 10000, 400);
    EXPECT_LT(low, -0.99f);
    EXPECT_GT(high, 0.99f);
}

// Two threads drawing 20000 values each must together get the same values as one thread drawing
// 40000 from that seed. How the draws interleave is open, so both lists are sorted before they are
// compared; a value handed out twice or skipped would still show.
TEST(Random, ThreadsShareOneSequenceWithoutRepeatsOrLosses) {
    constexpr int kEach = 20000;
    eng::seedRandom(99);
    std::vector<uint32_t> alone;
    for (int i = 0; i < 2 * kEach; ++i)
        alone.push_back(eng::arc4random());

    eng::seedRandom(99);
    std::vector<uint32_t> a, b;
    std::thread ta([&] {
        for (int i = 0; i < kEach; ++i)
            a.push_back(eng::arc4random());
    });
    std::thread tb([&] {
        for (int i = 0; i < kEach; ++i)
            b.push_back(eng::arc4random());
    });
    ta.join();
    tb.join();
    // Reading both vectors is fine only after the joins above.
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    std::sort(alone.begin(), alone.end());
    EXPECT_EQ(a, alone);
}
