/*
 * Hands each frame through to the inner renderer and, just before closing it, paints the strip and
 * its edge line, so they lie over everything the frame drew.
 */
#include "platform/sdl_shared/banner_renderer.h"

#include <algorithm>

#include "game/app/design_space.h"

namespace sdl_shared {

namespace {
constexpr float kEdge = 3;  // design units
}  // namespace

eng::Rect BannerRenderer::stripRect() const {
    // Scale 0.9 gives a strip a tenth of kDesignHeight high; the clamp turns a scale above 1 into
    // height 0, hence no strip.
    const float height = kDesignHeight * (1.f - std::clamp(scale_, 0.f, 1.f));
    return {0, 0, kDesignWidth, height};
}

void BannerRenderer::endFrame() {
    const eng::Rect strip = stripRect();
    if (strip.size.height > 0) {
        const eng::Rect uv(0, 0, 1, 1);
        const auto identity = eng::AffineTransform::identity();
        inner_.drawQuad(nullptr, strip, uv, identity, kStripColor);
        const float edge = std::min(kEdge, strip.size.height);
        const eng::Rect top(0, strip.maxY() - edge, kDesignWidth, edge);
        inner_.drawQuad(nullptr, top, uv, identity, kEdgeColor);
    }
    inner_.endFrame();
}

}  // namespace sdl_shared
