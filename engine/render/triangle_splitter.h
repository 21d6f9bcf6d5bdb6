#pragma once
// SDL's software renderer (2.26) overflows and crashes on a textured
// triangle once twice its area in pixels times the image's height passes
// about 2^29 (a full-screen 768 x 1024 background is past it). Such
// triangles are cut into quarters until each is well below that; the
// picture is the same.

#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace eng {

class TriangleSplitter {
public:
    // Twice the area in pixels times the image height stays at or below this.
    static constexpr double kLimit = double(1 << 27);

    // Design positions scaled by `pixelsX/Y` give pixels. True when some
    // triangle had to be cut: the whole mesh is then in vertices()/indices();
    // false leaves the input as it is to be drawn.
    bool split(std::span<const Vertex> vertices, std::span<const int> indices, float pixelsX,
               float pixelsY, int imageHeight);
    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const int> indices() const { return indices_; }

private:
    bool tooLarge(const Vertex& a, const Vertex& b, const Vertex& c) const;
    void add(int a, int b, int c, int depth);

    float pixelsX_ = 1, pixelsY_ = 1;
    int imageHeight_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
