#include "engine/textures/opaque_core.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

struct Box {
    int x, y, w, h;
};

// A w x h image, transparent, with opaque boxes and one translucent pixel.
SDL_Surface* image(int w, int h, const std::vector<Box>& opaque, Box translucent = {-1, -1, 0, 0}) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 0));
    for (const Box& b : opaque) {
        const SDL_Rect r{b.x, b.y, b.w, b.h};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, 200, 100, 50, 255));
    }
    if (translucent.w > 0) {
        const SDL_Rect r{translucent.x, translucent.y, translucent.w, translucent.h};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, 200, 100, 50, 254));
    }
    return s;
}

TEST(OpaqueCore, IsFoundAroundTheCentreWithinTheOpaquePixels) {
    struct Case {
        std::string what;
        SDL_Surface* surface;
        bool allOpaque;
        TexelRect expected;
    };
    const Case cases[] = {
        {"all opaque: the whole image", image(100, 80, {{0, 0, 100, 80}}), true, {0, 0, 100, 80}},
        {"too small to pay", image(63, 200, {{0, 0, 63, 200}}), true, {}},
        {"a transparent centre", image(200, 200, {{0, 0, 80, 200}}), false, {}},
        // A panel with a transparent margin, its corners cut off by 20 texels.
        {"a panel with cut corners",
         image(300, 200, {{10, 30, 280, 140}, {30, 10, 240, 180}}),
         false,
         {10, 30, 280, 140}},
        {"one translucent texel on the centre row ends the run there",
         image(300, 200, {{0, 0, 300, 200}}, {250, 100, 1, 1}),
         false,
         {0, 0, 250, 200}},
        {"one translucent texel above the centre ends the rows there",
         image(300, 200, {{0, 0, 300, 200}}, {20, 40, 1, 1}),
         false,
         {0, 41, 300, 159}},
        {"a core thinner than the smallest is none",
         image(300, 200, {{0, 90, 300, 40}}),
         false,
         {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(opaqueCore(c.surface, c.allOpaque), c.expected) << c.what;
        SDL_FreeSurface(c.surface);
    }
}

}  // namespace
}  // namespace eng
