"""The SVG kit for drawings made in y-up units, with smooth curves and ribbons.

Same primitives and conventions as svg.py; every y given here is negated on
the way out, so a group transform can place the drawing in any scene.
"""

import math

from . import svg
from .svg import (PLUM, ROUND, attrs, esc, group, hexc, lerp, mix, num, path, rgb,  # noqa: F401
                  shade, tint)


class Path(svg.Path):
    Y = -1


class Doc(svg.Doc):
    Y = -1


def circle(cx, cy, r, fill=None, **kw):
    return svg.circle(cx, -cy, r, fill, **kw)


def ellipse(cx, cy, rx, ry, fill=None, rot=0.0, **kw):
    """rot turns the ellipse counter-clockwise (y-up sense), in degrees."""
    return svg.ellipse(cx, -cy, rx, ry, fill, rot=-rot, **kw)


def rect(x, y, w, h, rx=0, fill=None, **kw):
    """(x, y) is the lower left corner."""
    return svg.rect(x, -(y + h), w, h, rx, fill, **kw)


def star_points(cx, cy, r_out, r_in, n=5, rot=90.0):
    return svg.star_points(cx, cy, r_out, r_in, n, rot)


ellipse_points = svg.ellipse_points


def scale_about(k, cx, cy):
    """Transform that scales by k about the point (cx, cy)."""
    return "translate(%s %s) scale(%s) translate(%s %s)" % (num(cx), num(-cy), num(k), num(-cx),
                                                             num(cy))


def rotate_about(deg, cx, cy):
    """Transform that turns counter-clockwise about (cx, cy)."""
    return "rotate(%s %s %s)" % (num(-deg), num(cx), num(-cy))


# Curves ------------------------------------------------------------------------


def spline_handles(points, closed, tension):
    """(handle 1, handle 2, end) of each cubic of a Catmull-Rom spline."""
    n = len(points)
    out = []
    for i in range(n if closed else n - 1):
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p0 = points[(i - 1) % n] if (closed or i > 0) else p1
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * tension, p1[1] + (p2[1] - p0[1]) * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension, p2[1] - (p3[1] - p1[1]) * tension)
        out.append((c1, c2, p2))
    return out


def smooth(points, closed=True, tension=1 / 6):
    """Catmull-Rom spline through the points as cubic Beziers."""
    p = Path().M(*points[0])
    for c1, c2, p2 in spline_handles(points, closed, tension):
        p.C(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    if closed:
        p.Z()
    return p


def bezier_point(p0, c1, c2, p1, t):
    u = 1 - t
    return (
        u * u * u * p0[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t * t * t * p1[0],
        u * u * u * p0[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t * t * t * p1[1],
    )


def sample_spline(points, per_segment=12, tension=1 / 6):
    """Dense points along an open Catmull-Rom spline."""
    out = [points[0]]
    prev = points[0]
    for c1, c2, p2 in spline_handles(points, False, tension):
        for k in range(1, per_segment + 1):
            out.append(bezier_point(prev, c1, c2, p2, k / per_segment))
        prev = p2
    return out


def profile(widths, t):
    """Piecewise-linear lookup of [(t, value), ...] at t in 0..1."""
    if t <= widths[0][0]:
        return widths[0][1]
    for (t0, w0), (t1, w1) in zip(widths, widths[1:]):
        if t <= t1:
            return lerp(w0, w1, (t - t0) / (t1 - t0) if t1 > t0 else 0)
    return widths[-1][1]


def ribbon_points(spine, widths, per_segment=10, round_end=False):
    """Outline of a band of varying half-width around a spline."""
    pts = sample_spline(spine, per_segment)
    n = len(pts)
    left, right = [], []
    for i, (x, y) in enumerate(pts):
        a = pts[max(i - 1, 0)]
        b = pts[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        dd = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / dd, dx / dd
        w = profile(widths, i / (n - 1))
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    if round_end:
        x, y = pts[-1]
        a = pts[-2]
        dx, dy = x - a[0], y - a[1]
        dd = math.hypot(dx, dy) or 1.0
        w = profile(widths, 1.0)
        left.append((x + dx / dd * w * 0.9, y + dy / dd * w * 0.9))
    return left + right[::-1]


def ribbon(spine, widths, per_segment=10, round_end=False):
    pts = ribbon_points(spine, widths, per_segment, round_end)
    step = max(1, len(pts) // 48)
    return smooth(pts[::step] if step > 1 else pts)


def heart_path(cx, cy, s):
    """Heart of width about 2s centred at (cx, cy), point down."""
    p = Path().M(cx, cy - s * 0.95)
    p.C(cx - s * 0.25, cy - s * 0.6, cx - s * 1.05, cy - s * 0.15, cx - s * 1.0, cy + s * 0.35)
    p.C(cx - s * 0.95, cy + s * 0.95, cx - s * 0.2, cy + s * 1.0, cx, cy + s * 0.45)
    p.C(cx + s * 0.2, cy + s * 1.0, cx + s * 0.95, cy + s * 0.95, cx + s * 1.0, cy + s * 0.35)
    p.C(cx + s * 1.05, cy - s * 0.15, cx + s * 0.25, cy - s * 0.6, cx, cy - s * 0.95)
    return p.Z()


def outlined(shapes, fill, line, width):
    """Union of shapes with one clean outer outline: a thick stroked copy under the fills."""
    under = group(shapes, fill=line, stroke=line, stroke_width=2 * width,
                  stroke_linejoin="round")
    return under + group(shapes, fill=fill)
