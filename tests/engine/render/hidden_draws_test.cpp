// Leaving out what an opaque panel hides must not change a single pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/autorelease_pool.h"
#include "engine/render/sdl_renderer.h"
#include "engine/textures/texture.h"

namespace eng {
namespace {

struct Fill {
    SDL_Rect rect;
    Color4B color;
};

Texture* makeTexture(int w, int h, const std::vector<Fill>& fills) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, 0);
    for (const Fill& f : fills)
        SDL_FillRect(s, &f.rect,
                     SDL_MapRGBA(s->format, f.color.r, f.color.g, f.color.b, f.color.a));
    Texture* t = Texture::createFromSurface(s, "test");
    t->retain();
    AutoreleasePool::instance().drain();  // ours alone now
    return t;
}

AffineTransform turnedAbout(Vec2 centre, float degrees) {
    const float r = degrees * 3.14159265f / 180.f, c = std::cos(r), s = std::sin(r);
    return {c, s, -s, c, centre.x, centre.y};
}

class HiddenDraws : public ::testing::Test {
protected:
    void SetUp() override {
        background_ = makeTexture(768, 1024,
                                  {{{0, 0, 768, 1024}, {40, 90, 160, 255}},
                                   {{0, 300, 768, 200}, {200, 180, 60, 255}},
                                   {{300, 0, 100, 1024}, {90, 200, 120, 255}}});
        veil_ = makeTexture(768, 1024, {{{0, 0, 768, 1024}, {0, 0, 0, 150}}});
        // Opaque within a 20-texel transparent margin.
        panel_ = makeTexture(500, 600,
                             {{{20, 20, 460, 560}, {230, 240, 250, 255}},
                              {{40, 300, 420, 50}, {250, 120, 160, 255}}});
        picture_ = makeTexture(
            100, 80, {{{0, 0, 50, 80}, {255, 0, 0, 255}}, {{50, 0, 50, 80}, {0, 255, 0, 200}}});
    }
    void TearDown() override {
        for (Texture* t : {background_, veil_, panel_, picture_})
            t->release();
    }

    // A dimmed screen under a popup, with pictures of every kind around and
    // under the popup's edge.
    void drawFrame(Renderer& r, float wobble) {
        const AffineTransform id = AffineTransform::identity();
        const Rect whole(0, 0, 1, 1);
        const Color4B white{255, 255, 255, 255};
        r.drawQuad(background_, Rect(0, 0, 768, 1024), whole, id, white);
        // Stretched and tinted, across the popup's left edge.
        r.drawQuad(picture_, Rect(100.3f, 500.6f, 270, 116), whole, id, {255, 255, 128, 200});
        // Turned, across its top edge.
        r.drawQuad(picture_, Rect(-50, -40, 100, 80), whole, turnedAbout({384, 820}, 30 + wobble),
                   white);
        // Wholly under it.
        r.drawQuad(picture_, Rect(300, 400, 100, 80), whole, id, white);
        // Plain colour, across its bottom edge.
        r.drawQuad(nullptr, Rect(200, 180, 300, 60), whole, id, {20, 200, 20, 180});
        r.drawQuad(veil_, Rect(0, 0, 768, 1024), whole, id, white);
        // At its own size but faded, across its right edge.
        r.drawQuad(picture_, Rect(580, 600, 100, 80), whole, id, {255, 255, 255, 120});
        r.drawQuad(panel_, Rect(134, 212, 500, 600), whole, id, white);
        // Mirrored, on the popup.
        r.drawQuad(picture_, Rect(300, 450, 100, 80), Rect(1, 0, -1, 1), id, white);
    }

    Texture *background_ = nullptr, *veil_ = nullptr, *panel_ = nullptr, *picture_ = nullptr;
};

TEST_F(HiddenDraws, LeavingThemOutGivesTheSamePictureAtEverySize) {
    for (const auto& [w, h] : {std::pair{768, 1024}, std::pair{384, 512}, std::pair{500, 700}}) {
        std::unique_ptr<SdlRenderer> leaving(SdlRenderer::offscreen(w, h, 768, 1024));
        std::unique_ptr<SdlRenderer> drawing(SdlRenderer::offscreen(w, h, 768, 1024));
        ASSERT_TRUE(leaving && drawing);
        drawing->setLeavesOutHidden(false);
        // The first frames stretch into scratch, later ones use copies.
        for (int frame = 0; frame < 3; ++frame) {
            for (SdlRenderer* r : {leaving.get(), drawing.get()}) {
                r->beginFrame({0, 0, 0, 255});
                drawFrame(*r, float(frame));
                r->endFrame();
            }
            SDL_Surface *a = leaving->surface(), *b = drawing->surface();
            int differ = 0;
            for (int y = 0; y < h; ++y) {
                differ += std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                                      static_cast<const Uint8*>(b->pixels) + y * b->pitch,
                                      size_t(w) * 4) != 0;
            }
            EXPECT_EQ(differ, 0) << w << "x" << h << ", frame " << frame << ": rows differ";
            // The one under the popup went; the background, the veil, the
            // stretched, faded and plain ones were cut around it.
            EXPECT_EQ(leaving->lastHiddenDraws().leftOut, 1) << w << "x" << h;
            EXPECT_EQ(leaving->lastHiddenDraws().cut, 5) << w << "x" << h;
            EXPECT_EQ(drawing->lastHiddenDraws().leftOut + drawing->lastHiddenDraws().cut, 0);
        }
    }
}

}  // namespace
}  // namespace eng
