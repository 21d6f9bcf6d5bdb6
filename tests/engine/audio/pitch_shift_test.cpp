#include "engine/audio/pitch_shift.h"

#include <gtest/gtest.h>

#include <cmath>

using eng::shiftPitch;

TEST(PitchShift, ChangesLengthByThePitchAndInterpolatesBetweenFrames) {
    // Stereo ramp: left 0, 100, 200, ...; right the negative.
    std::vector<int16_t> ramp;
    for (int i = 0; i < 8; ++i) {
        ramp.push_back(static_cast<int16_t>(i * 100));
        ramp.push_back(static_cast<int16_t>(-i * 100));
    }
    struct Case {
        float pitch;
        size_t frames;
        int16_t secondLeft;  // the left sample of output frame 1
    };
    const Case cases[] = {
        {1.f, 8, 100},           {2.f, 4, 200}, {0.5f, 16, 50},
        {1.5f, 5, 150},          {8.f, 4, 200},  // kept at 2
        {0.01f, 16, 50},                         // kept at 0.5
        {std::nanf(""), 8, 100},                 // nonsense plays as recorded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        auto out = shiftPitch(ramp.data(), 8, 2, c.pitch);
        ASSERT_EQ(out.size(), c.frames * 2);
        EXPECT_EQ(out[0], 0);
        EXPECT_EQ(out[2], c.secondLeft);
        EXPECT_EQ(out[3], -c.secondLeft);
    }
    EXPECT_TRUE(shiftPitch(nullptr, 0, 2, 2.f).empty());
}
