#include "engine/audio/pitch_shift.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::vector<int16_t> shiftPitch(const int16_t* samples, size_t frames, int channels, float pitch) {
    if (!samples || frames == 0 || channels <= 0) return {};
    double step = std::isfinite(pitch) ? std::clamp(static_cast<double>(pitch), 0.5, 2.0) : 1.0;
    auto width = static_cast<size_t>(channels);
    auto outFrames = static_cast<size_t>(static_cast<double>(frames) / step);
    std::vector<int16_t> out(outFrames * width);
    for (size_t j = 0; j < outFrames; ++j) {
        double position = static_cast<double>(j) * step;
        auto i = std::min(static_cast<size_t>(position), frames - 1);
        size_t next = std::min(i + 1, frames - 1);
        double t = position - static_cast<double>(i);
        for (size_t c = 0; c < width; ++c) {
            double a = samples[i * width + c];
            double b = samples[next * width + c];
            out[j * width + c] = static_cast<int16_t>(std::lround(a + (b - a) * t));
        }
    }
    return out;
}

}  // namespace eng
