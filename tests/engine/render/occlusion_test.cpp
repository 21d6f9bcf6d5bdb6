#include "engine/render/occlusion.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/autorelease_pool.h"
#include "engine/textures/texture.h"

namespace eng {
namespace {

// Pixels of the area the pieces cover, once each, and none under a hider.
void expectExactCover(const PixelRect& area, const std::vector<PixelRect>& hiders,
                      std::span<const PixelRect> pieces, const std::string& what) {
    for (int y = area.y0; y < area.y1; ++y) {
        for (int x = area.x0; x < area.x1; ++x) {
            const PixelRect px{x, y, x + 1, y + 1};
            const bool hidden = std::any_of(hiders.begin(), hiders.end(),
                                            [&](const PixelRect& h) { return h.contains(px); });
            const long covered = std::count_if(pieces.begin(), pieces.end(),
                                               [&](const PixelRect& p) { return p.contains(px); });
            ASSERT_EQ(covered, hidden ? 0 : 1) << what << " at " << x << "," << y;
        }
    }
}

TEST(VisiblePieces, CoverWhatNoHiderCoversOnceAndNothingElse) {
    const PixelRect area{0, 0, 40, 30};
    struct Case {
        std::string what;
        std::vector<PixelRect> hiders;
        std::optional<int> pieces;  // none: however many it takes
    };
    const Case cases[] = {
        {"no hider", {}, 1},
        {"one in the middle leaves a frame", {{10, 10, 30, 20}}, 4},
        {"one over everything", {{-5, -5, 50, 50}}, 0},
        {"one over the left half", {{-5, -5, 20, 50}}, 1},
        {"one beside it", {{40, 0, 60, 30}}, 1},
        {"two overlapping", {{5, 5, 25, 25}, {15, 10, 35, 28}}, std::nullopt},
        {"two side by side cover it all", {{0, 0, 20, 30}, {20, 0, 40, 30}}, 0},
    };
    for (const Case& c : cases) {
        PixelRect out[8];
        const int n = visiblePieces(area, c.hiders, out);
        if (c.pieces) {
            EXPECT_EQ(n, *c.pieces) << c.what;
        }
        ASSERT_GE(n, 0) << c.what;
        expectExactCover(area, c.hiders, std::span(out, size_t(n)), c.what);
    }
}

TEST(VisiblePieces, SayWhenTheyWouldNotFit) {
    // A grid of small hiders cuts the area into more pieces than there is room for.
    std::vector<PixelRect> hiders;
    for (int i = 0; i < 4; ++i)
        hiders.push_back({5 + i * 10, 5, 8 + i * 10, 25});
    PixelRect out[4];
    EXPECT_EQ(visiblePieces({0, 0, 45, 30}, hiders, out), -1);
}

TEST(HidersOver, KeepThoseOverTheAreaButNoneInsideAnother) {
    const PixelRect area{0, 0, 100, 100};
    const PixelRect panel{10, 10, 90, 90}, button{20, 20, 40, 40}, beside{200, 0, 300, 100};
    const PixelRect edge{90, 0, 120, 50};
    PixelRect over[2];
    // The button on the panel adds nothing, before or after it.
    for (const std::vector<PixelRect>& hiders :
         {std::vector{button, panel, beside, edge}, std::vector{panel, button, edge}}) {
        const Cover c = hidersOver(area, hiders, over);
        EXPECT_FALSE(c.whole || c.tooMany);
        ASSERT_EQ(c.count, 2);
        EXPECT_EQ(over[0], panel);
        EXPECT_EQ(over[1], edge);
    }
    const std::vector<PixelRect> three{panel, edge, {0, 90, 50, 100}};
    EXPECT_TRUE(hidersOver(area, three, over).tooMany);
    const std::vector<PixelRect> all{button, {-1, -1, 101, 101}};
    EXPECT_TRUE(hidersOver(area, all, over).whole);
}

TEST(KeepLargest, KeepsTheLargestHidersInTheirOrder) {
    std::vector<Hider> hiders;
    for (size_t i = 0; i < 10; ++i) {
        const int side = int((i * 7) % 10) + 1;  // 1, 8, 5, 2, 9, 6, 3, 10, 7, 4
        hiders.push_back({i, {0, 0, side, side}});
    }
    keepLargest(hiders, 3);
    ASSERT_EQ(hiders.size(), 3u);
    EXPECT_EQ(hiders[0].draw, 1u);  // 8
    EXPECT_EQ(hiders[1].draw, 4u);  // 9
    EXPECT_EQ(hiders[2].draw, 7u);  // 10
    std::vector<Hider> few{{5, {0, 0, 1, 1}}, {2, {0, 0, 3, 3}}};
    keepLargest(few, 3);
    EXPECT_EQ(few.size(), 2u);
    EXPECT_EQ(few[0].draw, 5u);
}

class HiddenBy : public ::testing::Test {
protected:
    void SetUp() override {
        // 200 x 120 texels, opaque but for a 20-texel transparent margin.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 120, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, 0);
        const SDL_Rect core{20, 20, 160, 80};
        SDL_FillRect(s, &core, SDL_MapRGBA(s->format, 1, 2, 3, 255));
        texture_ = Texture::createFromSurface(s, "panel");
        texture_->retain();
        AutoreleasePool::instance().drain();  // ours alone now
    }
    void TearDown() override { texture_->release(); }

    // The panel drawn over design (x, y) to (x + w, y + h), mirrored or not.
    PixelRect hides(float x, float y, float w, float h, bool mirrored = false,
                    Color4B color = {255, 255, 255, 255}, BlendMode blend = BlendMode::Normal,
                    OutputMapping out = {1, 1, 1024}) {
        const float u0 = mirrored ? 1.f : 0.f, u1 = 1.f - u0;
        const Vertex v[4] = {{{x, y}, color, u0, 1},
                             {{x + w, y}, color, u1, 1},
                             {{x + w, y + h}, color, u1, 0},
                             {{x, y + h}, color, u0, 0}};
        static constexpr int kIndices[6] = {3, 0, 1, 1, 2, 3};
        return hiddenBy(texture_, v, kIndices, blend, out);
    }

    Texture* texture_ = nullptr;
};

TEST_F(HiddenBy, IsTheOpaqueCoreOnScreenKeptClearOfItsEdges) {
    // At its own size from design (100, 500): the core is x 120..280 and,
    // y down, pixels 424..504; a texel and two pixels in from each side.
    EXPECT_EQ(hides(100, 500, 200, 120), (PixelRect{123, 427, 277, 501}));
    EXPECT_EQ(hides(100, 500, 200, 120, /*mirrored=*/true), (PixelRect{123, 427, 277, 501}));
    // Parked far out of reach, where the pixels would not fit an int.
    EXPECT_TRUE(hides(3e12f, 500, 200, 120).empty());
    const Color4B white{255, 255, 255, 255};
    const std::vector<Vertex> far{{{-3e12f, -3e12f}, white}, {{3e12f, 3e12f}, white}};
    EXPECT_TRUE(touchedPixels(far, {1, 1, 1024}).contains({0, 0, 768, 1024}));
    // Twice the size on an output of half the design's pixels: a texel is
    // a pixel there too.
    EXPECT_EQ(hides(100, 500, 400, 240, false, {255, 255, 255, 255}, BlendMode::Normal,
                    {0.5f, 0.5f, 1024}),
              (PixelRect{73, 165, 227, 239}));
}

TEST_F(HiddenBy, NothingWhenWhatIsBelowCanShowThrough) {
    EXPECT_TRUE(hides(100, 500, 200, 120, false, {255, 255, 255, 254}).empty());
    EXPECT_TRUE(
        hides(100, 500, 200, 120, false, {255, 255, 255, 255}, BlendMode::Additive).empty());
    EXPECT_TRUE(
        hides(100, 500, 200, 120, false, {255, 255, 255, 255}, BlendMode::Multiply).empty());
    EXPECT_FALSE(hides(100, 500, 200, 120, false, {90, 90, 90, 255}, BlendMode::None).empty());
    // Turned: not a rectangle copy.
    const Vertex turned[4] = {{{100, 100}, {255, 255, 255, 255}, 0, 1},
                              {{200, 120}, {255, 255, 255, 255}, 1, 1},
                              {{180, 220}, {255, 255, 255, 255}, 1, 0},
                              {{80, 200}, {255, 255, 255, 255}, 0, 0}};
    static constexpr int kIndices[6] = {0, 1, 2, 2, 3, 0};
    EXPECT_TRUE(hiddenBy(texture_, turned, kIndices, BlendMode::Normal, {1, 1, 1024}).empty());
}

}  // namespace
}  // namespace eng
