#include "engine/render/rectangle_quad.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

bool copiesAsRectangle(std::span<const Vertex> vertices, std::span<const int> indices) {
    if (indices.size() != 6) return false;
    for (int index : indices) {
        if (index < 0 || size_t(index) >= vertices.size()) return false;
    }
    // Counts equal pairs between the two triangles: {0,1,2, 2,3,0} shares 0 and 2, leaving 1 and 3
    // as the outer corners.
    int shared[2] = {-1, -1}, sharedCount = 0;
    for (int i = 0; i < 3; ++i) {
        for (int j = 3; j < 6; ++j) {
            if (indices[size_t(i)] != indices[size_t(j)]) continue;
            if (sharedCount < 2) shared[sharedCount] = indices[size_t(i)];
            ++sharedCount;
        }
    }
    // One index matched twice, as in {0,1,2, 0,0,3}, also counts two but gives no diagonal.
    if (sharedCount != 2 || shared[0] == shared[1]) return false;
    auto other = [&](size_t from) {
        for (size_t i = from; i < from + 3; ++i) {
            if (indices[i] != shared[0] && indices[i] != shared[1]) return indices[i];
        }
        return -1;
    };
    const int c1 = other(0), c2 = other(3);
    if (c1 < 0 || c2 < 0) return false;
    const Vertex &a = vertices[size_t(shared[0])], &b = vertices[size_t(shared[1])];
    const Vec2 p = a.position, q = b.position;
    // Up the screen is up in design space: the diagonal falls to the right.
    if ((q.x - p.x) * (q.y - p.y) >= 0) return false;
    const Vec2 r = vertices[size_t(c1)].position, s = vertices[size_t(c2)].position;
    // Compared exactly, so even a slight turn fails here. The outer corners may come in either
    // order.
    const bool corners = (r.x == p.x && r.y == q.y && s.x == q.x && s.y == p.y) ||
                         (r.x == q.x && r.y == p.y && s.x == p.x && s.y == q.y);
    return corners && a.color == b.color && a.color == vertices[size_t(c1)].color &&
           a.color == vertices[size_t(c2)].color;
}

bool turnedPicture(std::span<const Vertex> vertices, float scaleX, float scaleY, float designHeight,
                   int texelsWide, int texelsHigh, TurnedPicture& out) {
    if (vertices.size() != 4) return false;
    const Vertex &bl = vertices[0], &br = vertices[1], &tr = vertices[2], &tl = vertices[3];
    // Each side of the picture must have one u or v, or no upright source box could describe it.
    if (bl.u != tl.u || br.u != tr.u || bl.v != br.v || tl.v != tr.v) return false;
    if (!(bl.color == br.color && bl.color == tr.color && bl.color == tl.color)) return false;
    auto pixel = [&](const Vertex& v) {
        return Vec2(v.position.x * scaleX, (designHeight - v.position.y) * scaleY);
    };
    const Vec2 origin = pixel(tl);
    const Vec2 across = pixel(tr) - origin, down = pixel(bl) - origin;
    const Vec2 opposite = pixel(br) - origin;
    const float wide = std::hypot(across.x, across.y), high = std::hypot(down.x, down.y);
    if (wide < 1 || high < 1) return false;
    // A rectangle: square corners, the fourth where the other three put it.
    constexpr float kSlack = 0.01f;
    // The dot product over both lengths is the cosine of the corner: within 0.01 of zero is about
    // half a degree off square.
    if (std::fabs(across.x * down.x + across.y * down.y) > kSlack * wide * high) return false;
    const Vec2 miss = opposite - across - down;
    if (std::hypot(miss.x, miss.y) > kSlack * (wide + high)) return false;
    float u0 = tl.u, u1 = tr.u, v0 = tl.v, v1 = bl.v;
    // The source box keeps a positive size; a reversed range becomes a flip.
    out.mirrorX = u1 < u0;
    if (out.mirrorX) std::swap(u0, u1);
    out.mirrorY = v1 < v0;
    if (out.mirrorY) std::swap(v0, v1);
    // Screen y points down: "down" a quarter turn clockwise from "across"
    // is the picture the right way round, the other side is it mirrored.
    if (across.x * down.y - across.y * down.x < 0) out.mirrorY = !out.mirrorY;
    out.srcX = u0 * float(texelsWide);
    out.srcY = v0 * float(texelsHigh);
    out.srcW = (u1 - u0) * float(texelsWide);
    out.srcH = (v1 - v0) * float(texelsHigh);
    const Vec2 centre = origin + opposite * 0.5f;
    out.dstX = centre.x - wide / 2;
    out.dstY = centre.y - high / 2;
    out.dstW = wide;
    out.dstH = high;
    // With y down a positive angle is clockwise: across = (0, 10) gives 90. For across = (-10, 0)
    // and down = (0, 10), 180 degrees plus the toggled mirrorY makes a left-right flip.
    out.degrees = std::atan2(double(across.y), double(across.x)) * 180.0 / 3.14159265358979323846;
    return true;
}

bool clipRectangle(std::span<Vertex> vertices, const Rect& bounds) {
    if (vertices.empty()) return false;
    // Image coordinates run linearly along each side: u with x, v with y.
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    float u0 = vertices[0].u, u1 = u0, v0 = vertices[0].v, v1 = v0;
    for (const Vertex& v : vertices) {
        if (v.position.x < x0) x0 = v.position.x, u0 = v.u;
        if (v.position.x > x1) x1 = v.position.x, u1 = v.u;
        if (v.position.y < y0) y0 = v.position.y, v0 = v.v;
        if (v.position.y > y1) y1 = v.position.y, v1 = v.v;
    }
    const float left = std::max(x0, bounds.minX()), right = std::min(x1, bounds.maxX());
    const float bottom = std::max(y0, bounds.minY()), top = std::min(y1, bounds.maxY());
    // Also ensures x0 < x1 and y0 < y1, so along() never divides by zero. The vertices are still
    // unchanged here.
    if (left >= right || bottom >= top) return false;
    auto along = [](float from, float to, float a, float b, float at) {
        return a + (b - a) * (at - from) / (to - from);
    };
    for (Vertex& v : vertices) {
        // Any corner not at the minimum is taken to be at the maximum, so the quad must be
        // upright.
        const float x = v.position.x == x0 ? left : right;
        const float y = v.position.y == y0 ? bottom : top;
        // Interpolates over the uncut range: x from 0 to 100 with u from 0 to 1, cut at 25, gives
        // u = 0.25.
        v.u = along(x0, x1, u0, u1, x);
        v.v = along(y0, y1, v0, v1, y);
        v.position = Vec2(x, y);
    }
    return true;
}

// SDL's software renderer turns two triangles that form an axis-aligned
// rectangle into a plain blit, reading the image's orientation from the
// corners alone; a quarter turn then comes out as a mirror instead. Such a
// triangle (one whose image axes lie across the screen axes) is therefore
// sent with vertices of its own, which SDL rasterises as triangles.
static bool textureRunsAcross(const Vertex& p0, const Vertex& p1, const Vertex& p2) {
    const float ex1 = p1.position.x - p0.position.x, ey1 = p1.position.y - p0.position.y;
    const float ex2 = p2.position.x - p0.position.x, ey2 = p2.position.y - p0.position.y;
    const float det = ex1 * ey2 - ex2 * ey1;
    if (det == 0.f) return false;
    const float tu1 = p1.u - p0.u, tv1 = p1.v - p0.v;
    const float tu2 = p2.u - p0.u, tv2 = p2.v - p0.v;
    // uv = M * xy; only the magnitudes of M's terms matter here.
    const float dudx = tu1 * ey2 - tu2 * ey1, dudy = tu2 * ex1 - tu1 * ex2;
    const float dvdx = tv1 * ey2 - tv2 * ey1, dvdy = tv2 * ex1 - tv1 * ex2;
    return std::fabs(dudy) + std::fabs(dvdx) > std::fabs(dudx) + std::fabs(dvdy);
}

bool anyRunsAcross(std::span<const Vertex> vertices, std::span<const int> indices) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (textureRunsAcross(vertices[size_t(indices[i])], vertices[size_t(indices[i + 1])],
                              vertices[size_t(indices[i + 2])]))
            return true;
    }
    return false;
}

}  // namespace eng
