// The mark of a screen that waits for its files is plain to see on a pale,
// a dark and a bright screen, large enough for a phone, and fills as the
// bytes come.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/director/wait_mark.h"
#include "engine/render/sdl_renderer.h"

namespace eng {
namespace {

constexpr int kWidth = 768, kHeight = 1024;

int luma(const Uint8* px) {
    return (px[0] * 3 + px[1] * 6 + px[2]) / 10;
}

struct Seen {
    int strongest = 0;  // the largest change of brightness against the background
    int wide = 0;       // pixels across what changed
    int lit = 0;        // near-white pixels
};

Seen markOn(Color4B background, float progress) {
    std::unique_ptr<SdlRenderer> renderer(SdlRenderer::offscreen(kWidth, kHeight, kWidth, kHeight));
    if (!renderer) return {};
    renderer->beginFrame(background);
    drawWaitMark(*renderer, Size(kWidth, kHeight), progress, 0);
    renderer->endFrame();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(renderer->surface(), SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    const Uint8 base[3] = {background.r, background.g, background.b};
    Seen seen;
    int left = kWidth, right = -1;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const Uint8* px = row + 4 * x;
            const int change = std::abs(luma(px) - luma(base));
            seen.strongest = std::max(seen.strongest, change);
            if (change > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
            seen.lit += px[0] > 240 && px[1] > 240 && px[2] > 240;
        }
    }
    SDL_FreeSurface(rgba);
    seen.wide = right - left + 1;
    return seen;
}

TEST(WaitMark, StandsOutOnAnyScreenLargeEnoughForAPhone) {
    const Color4B backgrounds[] = {{240, 222, 170, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}};
    for (const Color4B& background : backgrounds) {
        SCOPED_TRACE(int(background.r));
        const Seen seen = markOn(background, 0.5f);
        EXPECT_GE(seen.strongest, 150);
        // Half a phone's inch or more, drawn at half the design's size.
        EXPECT_GE(seen.wide, 100);
    }
}

TEST(WaitMark, FillsAsTheBytesCome) {
    const Color4B sand{240, 222, 170, 255};
    const int none = markOn(sand, 0).lit, half = markOn(sand, 0.5f).lit, all = markOn(sand, 1).lit;
    EXPECT_LT(none, half);
    EXPECT_LT(half, all);
}

}  // namespace
}  // namespace eng
