#pragma once
// Stands in for the phone's banner advertisement: a plain strip over the
// bottom of every frame, in the space that the screens leave free when the
// host's banner scale is below 1 (they shrink towards the top).

#include "engine/render/renderer.h"

namespace sdl_shared {

class BannerRenderer : public eng::Renderer {
public:
    // `inner` is not owned. No strip is drawn at scale 1.
    BannerRenderer(eng::Renderer& inner, float bannerScale) : inner_(inner), scale_(bannerScale) {}

    // The strip in design space (empty at scale 1).
    eng::Rect stripRect() const;

    void beginFrame(eng::Color4B clear) override { inner_.beginFrame(clear); }
    void drawTriangles(const eng::Texture* texture, std::span<const eng::Vertex> vertices,
                       std::span<const int> indices, eng::BlendMode blend) override {
        inner_.drawTriangles(texture, vertices, indices, blend);
    }
    void endFrame() override;

    static constexpr eng::Color4B kStripColor{236, 236, 240, 255};
    static constexpr eng::Color4B kEdgeColor{150, 150, 160, 255};

private:
    eng::Renderer& inner_;
    float scale_;
};

}  // namespace sdl_shared
