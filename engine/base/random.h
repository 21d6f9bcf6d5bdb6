#pragma once
#include <cstdint>

namespace eng {

// The game's random source. Unseeded it draws from the system's entropy;
// seeded it repeats exactly, so tests and screenshots are reproducible.
uint32_t arc4random();
void seedRandom(uint64_t seed);
// Uniform in [-1, 1] and [0, 1), drawn from the same source.
float randomMinus1To1();
float random0To1();

}  // namespace eng
