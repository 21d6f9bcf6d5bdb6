// The strip that stands in for the phone's banner, drawn over the bottom of
// each frame in the space the screens leave free.

#include "platform/sdl_shared/banner_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/sdl_renderer.h"
#include "tests/engine/support/test_images.h"

namespace {

using eng::Color4B;
using sdl_shared::BannerRenderer;

constexpr Color4B kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255};
constexpr Color4B kStrip{236, 236, 240, 255}, kEdge{150, 150, 160, 255};

// One frame on a 768 x 1024 offscreen surface (a pixel per design unit, row
// 0 at the top): the game paints everything red, then the strip comes.
struct Frame {
    explicit Frame(float bannerScale)
        : output(eng::SdlRenderer::offscreen(768, 1024, 768, 1024)), banner(*output, bannerScale) {
        banner.beginFrame(kBlack);
        banner.drawQuad(nullptr, eng::Rect(0, 0, 768, 1024), eng::Rect(0, 0, 1, 1),
                        eng::AffineTransform::identity(), kRed);
        banner.endFrame();
    }
    Color4B at(int x, int row) const { return eng::testing::pixelAt(output->surface(), x, row); }

    std::unique_ptr<eng::SdlRenderer> output;
    BannerRenderer banner;
};

TEST(BannerStrip, CoversTheBottomTenthAtScaleNineTenthsUnderAThinEdge) {
    const Frame frame(0.9f);
    const eng::Rect strip = frame.banner.stripRect();
    EXPECT_FLOAT_EQ(strip.size.height, 102.4f);
    EXPECT_FLOAT_EQ(strip.size.width, 768);
    EXPECT_EQ(strip.origin, eng::Vec2(0, 0));
    // The strip spans rows 922 to 1023; its top three rows are the edge.
    for (int x : {0, 384, 767}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(frame.at(x, 920), kRed);
        EXPECT_EQ(frame.at(x, 923), kEdge);
        EXPECT_EQ(frame.at(x, 930), kStrip);
        EXPECT_EQ(frame.at(x, 1023), kStrip);
    }
}

TEST(BannerStrip, IsNotThereAtScaleOneAndFillsTheFrameAtZero) {
    const Frame full(1.f);
    EXPECT_EQ(full.banner.stripRect().size.height, 0);
    EXPECT_EQ(full.at(384, 1023), kRed);
    EXPECT_EQ(full.at(384, 0), kRed);

    const Frame none(0.f);
    EXPECT_FLOAT_EQ(none.banner.stripRect().size.height, 1024);
    EXPECT_EQ(none.at(384, 1023), kStrip);
    EXPECT_EQ(none.at(384, 1), kEdge);
}

}  // namespace
