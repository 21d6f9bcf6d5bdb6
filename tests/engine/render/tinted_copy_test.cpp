// A tinted or faded picture is drawn from a copy with the tint multiplied in,
// which SDL then blends through its fast path: the same picture as SDL's own
// tinting, but for how the two blitters round.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/base/autorelease_pool.h"
#include "engine/render/sdl_renderer.h"
#include "engine/textures/texture.h"

namespace eng {
namespace {

constexpr int kW = 320, kH = 240;

// Alpha rising left to right, colours changing down: every blend weight.
SDL_Surface* ramp() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 64, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            row[x] = SDL_MapRGBA(s->format, Uint8(255 - y * 4), Uint8(x), Uint8(y * 4), Uint8(x));
    }
    return s;
}

int largestDifference(SDL_Surface* a, SDL_Surface* b) {
    int most = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            Uint8 p[4], q[4];
            SDL_GetRGBA(static_cast<Uint32*>(a->pixels)[y * a->pitch / 4 + x], a->format, &p[0],
                        &p[1], &p[2], &p[3]);
            SDL_GetRGBA(static_cast<Uint32*>(b->pixels)[y * b->pitch / 4 + x], b->format, &q[0],
                        &q[1], &q[2], &q[3]);
            for (int c = 0; c < 3; ++c)
                most = std::max(most, std::abs(p[c] - q[c]));
        }
    }
    return most;
}

TEST(TintedCopy, LooksAsSdlsOwnTintingWithinRounding) {
    Texture* picture = Texture::createFromSurface(ramp(), "ramp");
    picture->retain();
    AutoreleasePool::instance().drain();  // ours alone now
    // Plain SDL: the picture copied with SDL's colour and alpha modulation.
    SDL_Surface* plainTarget =
        SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* plain = SDL_CreateSoftwareRenderer(plainTarget);
    SDL_Texture* device = SDL_CreateTextureFromSurface(plain, picture->surface());
    SDL_SetTextureBlendMode(device, SDL_BLENDMODE_BLEND);
    std::unique_ptr<SdlRenderer> engine(SdlRenderer::offscreen(kW, kH, kW, kH));
    const Color4B tints[] = {{255, 255, 128, 200}, {255, 255, 255, 136}, {40, 200, 90, 255}};
    for (const Color4B tint : tints) {
        SDL_SetRenderDrawBlendMode(plain, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(plain, 30, 60, 200, 255);
        SDL_RenderClear(plain);
        SDL_SetTextureColorMod(device, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(device, tint.a);
        const SDL_Rect dst{20, 100, 256, 64};
        SDL_RenderCopy(plain, device, nullptr, &dst);
        SDL_RenderFlush(plain);
        // The first frame tints into scratch, the second makes the copy.
        for (int frame = 0; frame < 2; ++frame) {
            engine->beginFrame({30, 60, 200, 255});
            engine->drawQuad(picture, Rect(20, float(kH - 164), 256, 64), Rect(0, 0, 1, 1),
                             AffineTransform::identity(), tint);
            engine->endFrame();
            EXPECT_LE(largestDifference(engine->surface(), plainTarget), 2)
                << "tint " << int(tint.r) << "," << int(tint.g) << "," << int(tint.b) << ","
                << int(tint.a) << ", frame " << frame;
        }
    }
    SDL_DestroyTexture(device);
    SDL_DestroyRenderer(plain);
    SDL_FreeSurface(plainTarget);
    picture->release();
}

}  // namespace
}  // namespace eng
