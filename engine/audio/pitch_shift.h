#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// Tape-style pitch change of interleaved 16-bit frames: pitch 2 plays an
// octave higher and twice as fast, 0.5 an octave lower and half as fast.
// The pitch is kept within [0.5, 2].
std::vector<int16_t> shiftPitch(const int16_t* samples, size_t frames, int channels, float pitch);

}  // namespace eng
