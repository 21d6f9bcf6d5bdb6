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
    // The two triangles share the diagonal that runs from the on-screen
    // top-left corner (least x - y, as y grows upwards) to the bottom-right:
    // a software rasteriser can then copy an upright quad as a rectangle.
    int topLeft = 0;
    for (int i = 1; i < 4; ++i) {
        const Vec2 p = vertices[i].position, best = vertices[topLeft].position;
        if (p.x - p.y < best.x - best.y) topLeft = i;
    }
    static constexpr int kAlongFirst[6] = {0, 1, 2, 2, 3, 0};
    static constexpr int kAlongSecond[6] = {3, 0, 1, 1, 2, 3};
    drawTriangles(texture, vertices, topLeft % 2 == 0 ? kAlongFirst : kAlongSecond, blend);
}

}  // namespace eng
