#include "engine/base/random.h"

#include <mutex>
#include <random>

namespace eng {
namespace {

// PCG32 (XSH RR): small, fast, and the same sequence on every platform.
class Pcg32 {
public:
    void seed(uint64_t seed) {
        state_ = 0;
        next();
        state_ += seed;
        next();
    }
    uint32_t next() {
        uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + kIncrement;
        auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

private:
    static constexpr uint64_t kIncrement = 1442695040888963407ULL;
    uint64_t state_ = 0;
};

struct Source {
    std::mutex mutex;
    Pcg32 generator;
    bool seeded = false;
};

Source& source() {
    static Source s;
    return s;
}

uint32_t draw() {
    Source& s = source();
    std::lock_guard lock(s.mutex);
    if (!s.seeded) {
        std::random_device device;
        s.generator.seed((uint64_t{device()} << 32) | device());
        s.seeded = true;
    }
    return s.generator.next();
}

}  // namespace

uint32_t arc4random() {
    return draw();
}

void seedRandom(uint64_t seed) {
    Source& s = source();
    std::lock_guard lock(s.mutex);
    s.generator.seed(seed);
    s.seeded = true;
}

float random0To1() {
    // 24 bits: every value is exact in a float and strictly below 1.
    return static_cast<float>(draw() >> 8) * (1.f / 16777216.f);
}

float randomMinus1To1() {
    // Both ends reachable, symmetric around 0.
    return static_cast<float>(draw() >> 8) * (2.f / 16777215.f) - 1.f;
}

}  // namespace eng
