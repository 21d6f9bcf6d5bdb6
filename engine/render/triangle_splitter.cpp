#include "engine/render/triangle_splitter.h"

#include <cmath>
#include <cstdint>

namespace eng {

namespace {

// Quarters of quarters: far more than any triangle on screen needs.
constexpr int kMaxDepth = 8;

Vertex midpoint(const Vertex& a, const Vertex& b) {
    auto mid = [](uint8_t x, uint8_t y) { return uint8_t((int(x) + int(y) + 1) / 2); };
    return {(a.position + b.position) * 0.5f,
            {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b),
             mid(a.color.a, b.color.a)},
            (a.u + b.u) / 2,
            (a.v + b.v) / 2};
}

}  // namespace

bool TriangleSplitter::tooLarge(const Vertex& a, const Vertex& b, const Vertex& c) const {
    const double ax = double(b.position.x - a.position.x) * pixelsX_;
    const double ay = double(b.position.y - a.position.y) * pixelsY_;
    const double bx = double(c.position.x - a.position.x) * pixelsX_;
    const double by = double(c.position.y - a.position.y) * pixelsY_;
    return std::fabs(ax * by - ay * bx) * imageHeight_ > kLimit;
}

void TriangleSplitter::add(int a, int b, int c, int depth) {
    if (depth >= kMaxDepth ||
        !tooLarge(vertices_[size_t(a)], vertices_[size_t(b)], vertices_[size_t(c)])) {
        indices_.insert(indices_.end(), {a, b, c});
        return;
    }
    const int ab = int(vertices_.size());
    vertices_.push_back(midpoint(vertices_[size_t(a)], vertices_[size_t(b)]));
    vertices_.push_back(midpoint(vertices_[size_t(b)], vertices_[size_t(c)]));
    vertices_.push_back(midpoint(vertices_[size_t(c)], vertices_[size_t(a)]));
    const int bc = ab + 1, ca = ab + 2;
    add(a, ab, ca, depth + 1);
    add(ab, b, bc, depth + 1);
    add(ca, bc, c, depth + 1);
    add(ab, bc, ca, depth + 1);
}

bool TriangleSplitter::split(std::span<const Vertex> vertices, std::span<const int> indices,
                             float pixelsX, float pixelsY, int imageHeight) {
    pixelsX_ = pixelsX;
    pixelsY_ = pixelsY;
    imageHeight_ = imageHeight;
    bool any = false;
    for (size_t i = 0; i + 2 < indices.size() && !any; i += 3) {
        any = tooLarge(vertices[size_t(indices[i])], vertices[size_t(indices[i + 1])],
                       vertices[size_t(indices[i + 2])]);
    }
    if (!any) return false;
    vertices_.assign(vertices.begin(), vertices.end());
    indices_.clear();
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        add(indices[i], indices[i + 1], indices[i + 2], 0);
    return true;
}

}  // namespace eng
