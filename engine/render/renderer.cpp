#include "engine/render/renderer.h"

namespace eng {

void Renderer::drawQuad(const Texture* texture, const Rect& local, const Rect& uv,
                        const AffineTransform& toWorld, Color4B color, BlendMode blend) {
    // uv.origin is the image's top-left of the region (v grows downwards),
    // while local y grows upwards.
    const float u0 = uv.minX(), u1 = uv.maxX();
    const float vTop = uv.minY(), vBottom = uv.maxY();
    const Vertex vertices[4] = {
        {toWorld.apply({local.minX(), local.minY()}), color, u0, vBottom},
        {toWorld.apply({local.maxX(), local.minY()}), color, u1, vBottom},
        {toWorld.apply({local.maxX(), local.maxY()}), color, u1, vTop},
        {toWorld.apply({local.minX(), local.maxY()}), color, u0, vTop},
    };
    static constexpr int kIndices[6] = {0, 1, 2, 2, 3, 0};
    drawTriangles(texture, vertices, kIndices, blend);
}

}  // namespace eng
