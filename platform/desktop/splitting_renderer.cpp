#include "platform/desktop/splitting_renderer.h"

#include <cmath>

#include "engine/textures/texture.h"

namespace desktop {

namespace {

// Quarters of quarters: far more than any triangle on screen needs.
constexpr int kMaxDepth = 8;

eng::Vertex midpoint(const eng::Vertex& a, const eng::Vertex& b) {
    auto mid = [](uint8_t x, uint8_t y) { return uint8_t((int(x) + int(y) + 1) / 2); };
    return {(a.position + b.position) * 0.5f,
            {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b),
             mid(a.color.a, b.color.a)},
            (a.u + b.u) / 2,
            (a.v + b.v) / 2};
}

}  // namespace

bool SplittingRenderer::tooLarge(const eng::Vertex& a, const eng::Vertex& b, const eng::Vertex& c,
                                 int imageHeight) const {
    const double ax = (b.position.x - a.position.x) * pixelsX_;
    const double ay = (b.position.y - a.position.y) * pixelsY_;
    const double bx = (c.position.x - a.position.x) * pixelsX_;
    const double by = (c.position.y - a.position.y) * pixelsY_;
    return std::fabs(ax * by - ay * bx) * imageHeight > kLimit;
}

void SplittingRenderer::add(int a, int b, int c, int imageHeight, int depth) {
    if (depth >= kMaxDepth ||
        !tooLarge(vertices_[size_t(a)], vertices_[size_t(b)], vertices_[size_t(c)], imageHeight)) {
        indices_.insert(indices_.end(), {a, b, c});
        return;
    }
    const int ab = int(vertices_.size());
    vertices_.push_back(midpoint(vertices_[size_t(a)], vertices_[size_t(b)]));
    vertices_.push_back(midpoint(vertices_[size_t(b)], vertices_[size_t(c)]));
    vertices_.push_back(midpoint(vertices_[size_t(c)], vertices_[size_t(a)]));
    const int bc = ab + 1, ca = ab + 2;
    add(a, ab, ca, imageHeight, depth + 1);
    add(ab, b, bc, imageHeight, depth + 1);
    add(ca, bc, c, imageHeight, depth + 1);
    add(ab, bc, ca, imageHeight, depth + 1);
}

void SplittingRenderer::drawTriangles(const eng::Texture* texture,
                                      std::span<const eng::Vertex> vertices,
                                      std::span<const int> indices, eng::BlendMode blend) {
    if (!texture) {
        inner_.drawTriangles(texture, vertices, indices, blend);
        return;
    }
    const int imageHeight = texture->pixelsHigh();
    bool any = false;
    for (size_t i = 0; i + 2 < indices.size() && !any; i += 3) {
        any = tooLarge(vertices[size_t(indices[i])], vertices[size_t(indices[i + 1])],
                       vertices[size_t(indices[i + 2])], imageHeight);
    }
    if (!any) {
        inner_.drawTriangles(texture, vertices, indices, blend);
        return;
    }
    vertices_.assign(vertices.begin(), vertices.end());
    indices_.clear();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        add(indices[i], indices[i + 1], indices[i + 2], imageHeight, 0);
    }
    inner_.drawTriangles(texture, vertices_, indices_, blend);
}

}  // namespace desktop
