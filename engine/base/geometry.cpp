#include "engine/base/geometry.h"

#include <algorithm>

namespace eng {

AffineTransform AffineTransform::inverted() const {
    const float det = a * d - b * c;
    // A collapsed transform (scale 0) has no inverse; mapping everything to
    // the origin keeps callers away from infinities.
    if (det == 0.f) return {0, 0, 0, 0, 0, 0};
    const float k = 1.f / det;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Rect AffineTransform::applyToRect(const Rect& r) const {
    const Vec2 p0 = apply({r.minX(), r.minY()});
    const Vec2 p1 = apply({r.maxX(), r.minY()});
    const Vec2 p2 = apply({r.minX(), r.maxY()});
    const Vec2 p3 = apply({r.maxX(), r.maxY()});
    const float minX = std::min({p0.x, p1.x, p2.x, p3.x});
    const float maxX = std::max({p0.x, p1.x, p2.x, p3.x});
    const float minY = std::min({p0.y, p1.y, p2.y, p3.y});
    const float maxY = std::max({p0.y, p1.y, p2.y, p3.y});
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace eng
