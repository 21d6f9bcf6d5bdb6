#pragma once
// The monkey's own random numbers: one generator from the seed, and draws
// made from its raw output only, so a seed plays the same game on any
// standard library.

#include <cstdint>
#include <random>

namespace automation {

class MonkeyDice {
public:
    explicit MonkeyDice(uint64_t seed) : engine_(seed) {}
    // 0 .. n-1 (n > 0).
    int below(int n) { return int(engine_() % uint64_t(n)); }
    // [0, 1).
    double unit() { return double(engine_() >> 11) * 0x1.0p-53; }
    double between(double low, double high) { return low + (high - low) * unit(); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(double p) { return unit() < p; }

private:
    std::mt19937_64 engine_;
};

}  // namespace automation
