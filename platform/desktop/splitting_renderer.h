#pragma once
// Works around SDL's software renderer (2.26), whose textured triangles
// overflow and crash once twice their area in pixels times the image's
// height passes about 2^29 (a full-screen 768 x 1024 background is past
// it). Large textured triangles are cut into quarters until each is well
// below that; the picture is the same. Untextured triangles pass as they are.

#include <vector>

#include "engine/render/renderer.h"

namespace desktop {

class SplittingRenderer : public eng::Renderer {
public:
    // `inner` is not owned; it maps design space onto `pixelsPerUnitX/Y`.
    explicit SplittingRenderer(eng::Renderer& inner) : inner_(inner) {}
    void setPixelsPerUnit(float x, float y) {
        pixelsX_ = x;
        pixelsY_ = y;
    }

    void beginFrame(eng::Color4B clear) override { inner_.beginFrame(clear); }
    void drawTriangles(const eng::Texture* texture, std::span<const eng::Vertex> vertices,
                       std::span<const int> indices, eng::BlendMode blend) override;
    void endFrame() override { inner_.endFrame(); }

    // Twice the area in pixels times the image height stays at or below this.
    static constexpr double kLimit = double(1 << 27);

private:
    bool tooLarge(const eng::Vertex& a, const eng::Vertex& b, const eng::Vertex& c,
                  int imageHeight) const;
    void add(int a, int b, int c, int imageHeight, int depth);

    eng::Renderer& inner_;
    float pixelsX_ = 1, pixelsY_ = 1;
    std::vector<eng::Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace desktop
