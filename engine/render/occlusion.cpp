/*
 * Works out which output pixels a quad may touch, which pixels an opaque quad surely covers, and
 * what is left of an area once such covers are cut away. Touched areas are rounded outward and
 * hidden ones inward, so inexact edges lead to drawing too much, not to leaving out something
 * visible. hiddenBy supplies rectangles, keepLargest limits how many there are, hidersOver gathers
 * those over one area and visiblePieces cuts them out of it. Nothing is kept between calls.
 */
#include "engine/render/occlusion.h"

#include <algorithm>
#include <cmath>

#include "engine/render/rectangle_quad.h"
#include "engine/textures/texture.h"

namespace eng {

namespace {

// Pixels of slack: SDL starts a copy from the first pixel whose centre it
// covers, and smooth sampling blends the texels next to an edge.
constexpr int kMargin = 2;

// Far off-screen corners (an overlay parked out of reach) stay within int.
int pixel(float at) {
    // A power of two that float holds exactly, small enough that adding the margin or subtracting
    // two such coordinates still fits an int.
    constexpr float kFar = float(1 << 28);
    return int(std::clamp(at, -kFar, kFar));
}

}  // namespace

PixelRect touchedPixels(std::span<const Vertex> vertices, const OutputMapping& out) {
    if (vertices.empty()) return {};
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    // Design y points up and output y down, so the greatest y gives the top edge. With height 100,
    // scale 2 and y from 10 to 30, the rows run from 140 to 180, or 138 to 182 with the margin.
    return {pixel(std::floor(x0 * out.scaleX)) - kMargin,
            pixel(std::floor((out.designHeight - y1) * out.scaleY)) - kMargin,
            pixel(std::ceil(x1 * out.scaleX)) + kMargin,
            pixel(std::ceil((out.designHeight - y0) * out.scaleY)) + kMargin};
}

PixelRect hiddenBy(const Texture* texture, std::span<const Vertex> vertices,
                   std::span<const int> indices, BlendMode blend, const OutputMapping& out) {
    if (!texture || vertices.size() != 4) return {};
    // Opaque texels replace what lies below only in these modes; others may let it show through.
    if (blend != BlendMode::Normal && blend != BlendMode::None) return {};
    // A texel in from each side, clear of what smooth sampling blends in.
    TexelRect core = texture->opaqueCore();
    // A core of 10 by 10 texels shrinks to 8 by 8, and one only 2 wide becomes empty and hides
    // nothing.
    core = {core.x + 1, core.y + 1, core.w - 2, core.h - 2};
    if (core.empty()) return {};
    for (const Vertex& v : vertices) {
        // One corner below full alpha makes part of the quad translucent, so the whole quad is
        // given up.
        if (v.color.a != 255) return {};
    }
    if (!copiesAsRectangle(vertices, indices)) return {};
    // The screen box and which image coordinates lie at its sides.
    const Vertex* low = &vertices[0];   // least x and y
    const Vertex* high = &vertices[0];  // greatest x and y
    for (const Vertex& v : vertices) {
        // A corner must be least in both x and y to be taken; an upright rectangle has such a
        // corner whatever the vertex order.
        if (v.position.x <= low->position.x && v.position.y <= low->position.y) low = &v;
        if (v.position.x >= high->position.x && v.position.y >= high->position.y) high = &v;
    }
    const float wide = high->position.x - low->position.x;
    const float tall = high->position.y - low->position.y;
    // These are negative when the image is mirrored, which is allowed. Zero is not, as xAt and yAt
    // divide by them.
    const float du = high->u - low->u, dv = high->v - low->v;
    if (wide <= 0 || tall <= 0 || du == 0 || dv == 0) return {};
    // The u at each side must run along x only, v along y only.
    for (const Vertex& v : vertices) {
        // Rejects an image turned by a quarter, where u changes along y and the core could not be
        // mapped one axis at a time.
        const float u = v.position.x == low->position.x ? low->u : high->u;
        const float t = v.position.y == low->position.y ? low->v : high->v;
        if (v.u != u || v.v != t) return {};
    }
    const float texW = float(texture->pixelsWide()), texH = float(texture->pixelsHigh());
    // Design x of image coordinate u, design y of v.
    auto xAt = [&](float u) { return low->position.x + (u - low->u) / du * wide; };
    // Interpolates linearly: with v running from 0 to 1 while y goes from 100 to 300, v = 0.25
    // lies at y = 150.
    auto yAt = [&](float v) { return low->position.y + (v - low->v) / dv * tall; };
    const float ax = xAt(float(core.x) / texW), bx = xAt(float(core.x + core.w) / texW);
    const float ay = yAt(float(core.y) / texH), by = yAt(float(core.y + core.h) / texH);
    // Mirroring swaps the two ends, hence min and max.
    const float left = std::min(ax, bx) * out.scaleX, right = std::max(ax, bx) * out.scaleX;
    const float top = (out.designHeight - std::max(ay, by)) * out.scaleY;
    const float bottom = (out.designHeight - std::min(ay, by)) * out.scaleY;
    // Rounds and shifts inward, opposite to touchedPixels, so only pixels well inside the core
    // count as hidden.
    const PixelRect r{pixel(std::ceil(left)) + kMargin, pixel(std::ceil(top)) + kMargin,
                      pixel(std::floor(right)) - kMargin, pixel(std::floor(bottom)) - kMargin};
    // The margins can turn a small rectangle inside out; it is returned as the plain empty one.
    return r.empty() ? PixelRect{} : r;
}

void keepLargest(std::vector<Hider>& hiders, size_t most) {
    if (hiders.size() <= most) return;
    auto larger = [](const Hider& a, const Hider& b) { return a.rect.area() > b.rect.area(); };
    // Only splits the list, the `most` largest in front in no particular order, which is cheaper
    // than a full sort. The sort below then restores the drawing order.
    std::nth_element(hiders.begin(), hiders.begin() + std::ptrdiff_t(most), hiders.end(), larger);
    hiders.resize(most);
    std::sort(hiders.begin(), hiders.end(),
              [](const Hider& a, const Hider& b) { return a.draw < b.draw; });
}

Cover hidersOver(const PixelRect& area, std::span<const PixelRect> hiders,
                 std::span<PixelRect> over) {
    Cover cover;
    const auto begin = over.begin();
    for (const PixelRect& hider : hiders) {
        if (!hider.overlaps(area)) continue;
        // One hider over the whole area settles it, whatever was gathered before. The count is 0,
        // so `over` holds nothing to use.
        if (hider.contains(area)) return {true, false, 0};
        const auto end = begin + cover.count;
        // Of two equal hiders the first stays, because a rectangle contains itself.
        if (std::any_of(begin, end, [&](const PixelRect& o) { return o.contains(hider); }))
            continue;
        // Removing the ones inside the new hider comes before the check for room, so a large hider
        // can take the place of smaller ones even when `over` was full.
        cover.count =
            int(std::remove_if(begin, end, [&](const PixelRect& o) { return hider.contains(o); }) -
                begin);
        if (cover.count == int(over.size())) {
            cover.tooMany = true;
            // Goes on instead of returning, as a later hider may still cover the whole area.
            continue;
        }
        over[size_t(cover.count++)] = hider;
    }
    return cover;
}

// Starts with the whole area and cuts out one hider after another. After each round the pieces do
// not overlap one another and are clear of all hiders handled so far.
int visiblePieces(const PixelRect& area, std::span<const PixelRect> hiders,
                  std::span<PixelRect> pieces) {
    if (pieces.empty()) return area.empty() ? 0 : -1;
    int count = 0;
    if (!area.empty()) pieces[size_t(count++)] = area;
    for (const PixelRect& h : hiders) {
        PixelRect next[16];
        int made = 0;
        for (int i = 0; i < count; ++i) {
            const PixelRect p = pieces[size_t(i)];
            if (!p.overlaps(h)) {
                next[made++] = p;
                continue;
            }
            // Above, below, then left and right of the hider's band.
            const PixelRect around[4] = {
                {p.x0, p.y0, p.x1, std::max(p.y0, h.y0)},
                {p.x0, std::min(p.y1, h.y1), p.x1, p.y1},
                {p.x0, std::max(p.y0, h.y0), std::max(p.x0, h.x0), std::min(p.y1, h.y1)},
                {std::min(p.x1, h.x1), std::max(p.y0, h.y0), p.x1, std::min(p.y1, h.y1)},
            };
            // A piece of 10 by 10 at the origin with a hider over [2, 5) x [3, 6) leaves strips of
            // 10x3, 10x4, 2x3 and 5x3: 91 pixels, which is 100 less the 9 hidden.
            for (const PixelRect& a : around) {
                // A strip is empty where the hider reaches or passes that side of the piece. A
                // hider over all of it leaves none.
                if (a.empty()) continue;
                if (made == 16) return -1;
                next[made++] = a;
            }
        }
        // Checked after each hider, so the result is -1 even if a later hider would have brought
        // the number down again.
        if (made > int(pieces.size())) return -1;
        std::copy(next, next + made, pieces.begin());
        count = made;
    }
    return count;
}

}  // namespace eng
