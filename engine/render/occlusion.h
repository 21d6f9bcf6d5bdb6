#pragma once
// Leaving out what is hidden: on the software renderer every pixel drawn
// costs, and a screen often lays an opaque panel over layers it hides
// entirely (a dimmed menu under a popup). A quad drawn plainly from the
// opaque core of its image hides whatever was drawn there before it; a
// rectangle copy is then drawn only where it can show, cut by the output's
// clip rectangle, which changes no pixel it still draws.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace eng {

// Output pixels [x0, x1) x [y0, y1), y down.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    bool contains(const PixelRect& r) const {
        return r.x0 >= x0 && r.y0 >= y0 && r.x1 <= x1 && r.y1 <= y1;
    }
    bool overlaps(const PixelRect& r) const {
        return r.x0 < x1 && x0 < r.x1 && r.y0 < y1 && y0 < r.y1;
    }
    long area() const { return empty() ? 0 : long(x1 - x0) * long(y1 - y0); }
    bool operator==(const PixelRect&) const = default;
};

// How design space lies on the output: design point p is at pixel
// (p.x * scaleX, (designHeight - p.y) * scaleY).
struct OutputMapping {
    float scaleX = 1, scaleY = 1, designHeight = 0;
};

// Every pixel the vertices can touch, with a margin for rounding.
PixelRect touchedPixels(std::span<const Vertex> vertices, const OutputMapping& out);

// The pixels a quad surely covers with opaque texels of its image, or empty
// when it hides nothing: it must be an upright (or mirrored) rectangle copy,
// drawn plainly at full opacity, of an image with an opaque core. Kept a
// little inside, clear of rounding and smooth sampling at its edges.
PixelRect hiddenBy(const Texture* texture, std::span<const Vertex> vertices,
                   std::span<const int> indices, BlendMode blend, const OutputMapping& out);

// A picture that hides, by its place among a frame's draws.
struct Hider {
    size_t draw = 0;
    PixelRect rect;
};

// Keeps the `most` largest hiders, in their order: a frame of many opaque
// pictures would otherwise cost more to sort out than it saves.
void keepLargest(std::vector<Hider>& hiders, size_t most);

// Which of `hiders` lie over `area`: `whole` when one covers all of it;
// else up to `over.size()` of them, none inside another (a button on a
// panel), `tooMany` when there were more.
struct Cover {
    bool whole = false, tooMany = false;
    int count = 0;
};
Cover hidersOver(const PixelRect& area, std::span<const PixelRect> hiders,
                 std::span<PixelRect> over);

// `area` without the `hiders`, as at most `pieces.size()` rectangles written
// to `pieces`; their number, or -1 when it would take more.
int visiblePieces(const PixelRect& area, std::span<const PixelRect> hiders,
                  std::span<PixelRect> pieces);

}  // namespace eng
