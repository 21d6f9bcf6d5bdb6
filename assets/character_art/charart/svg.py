"""Small SVG toolkit: y-up geometry, smooth curves, ribbons, gradients, colours.

All geometry is written in the character's own y-up units and emitted with y
negated, so a group transform can place it in any scene (see layout.py).
"""

import math


def num(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pt(x, y):
    return "%s,%s" % (num(x), num(-y))


class Path:
    """Path data built from y-up points."""

    def __init__(self):
        self.parts = []

    def M(self, x, y):
        self.parts.append("M" + pt(x, y))
        return self

    def L(self, x, y):
        self.parts.append("L" + pt(x, y))
        return self

    def Q(self, x1, y1, x, y):
        self.parts.append("Q%s %s" % (pt(x1, y1), pt(x, y)))
        return self

    def C(self, x1, y1, x2, y2, x, y):
        self.parts.append("C%s %s %s" % (pt(x1, y1), pt(x2, y2), pt(x, y)))
        return self

    def Z(self):
        self.parts.append("Z")
        return self

    def __add__(self, other):
        p = Path()
        p.parts = self.parts + other.parts
        return p

    def __str__(self):
        return " ".join(self.parts)


def _tangent_handles(points, closed, tension):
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
    for c1, c2, p2 in _tangent_handles(points, closed, tension):
        p.C(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    if closed:
        p.Z()
    return p


def _bez(p0, c1, c2, p1, t):
    u = 1 - t
    return (
        u * u * u * p0[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t * t * t * p1[0],
        u * u * u * p0[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t * t * t * p1[1],
    )


def sample_spline(points, per_segment=12, tension=1 / 6):
    """Dense points along an open Catmull-Rom spline."""
    out = [points[0]]
    prev = points[0]
    for c1, c2, p2 in _tangent_handles(points, False, tension):
        for k in range(1, per_segment + 1):
            out.append(_bez(prev, c1, c2, p2, k / per_segment))
        prev = p2
    return out


def lerp(a, b, t):
    return a + (b - a) * t


def profile(widths, t):
    """Piecewise-linear lookup of [(t, value), ...] at t in 0..1."""
    if t <= widths[0][0]:
        return widths[0][1]
    for (t0, w0), (t1, w1) in zip(widths, widths[1:]):
        if t <= t1:
            return lerp(w0, w1, (t - t0) / (t1 - t0) if t1 > t0 else 0)
    return widths[-1][1]


def ribbon_points(spine, widths, per_segment=10, round_end=False):
    """Outline of a band of varying half-width around a spline (y-up)."""
    pts = sample_spline(spine, per_segment)
    n = len(pts)
    left, right = [], []
    for i, (x, y) in enumerate(pts):
        a = pts[max(i - 1, 0)]
        b = pts[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / d, dx / d
        w = profile(widths, i / (n - 1))
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    if round_end:
        x, y = pts[-1]
        a = pts[-2]
        dx, dy = x - a[0], y - a[1]
        d = math.hypot(dx, dy) or 1.0
        w = profile(widths, 1.0)
        left.append((x + dx / d * w * 0.9, y + dy / d * w * 0.9))
    return left + right[::-1]


def ribbon(spine, widths, per_segment=10, round_end=False):
    pts = ribbon_points(spine, widths, per_segment, round_end)
    step = max(1, len(pts) // 48)
    return smooth(pts[::step] if step > 1 else pts)


def ellipse_pts(cx, cy, rx, ry, n=24, rot=0.0):
    c, s = math.cos(rot), math.sin(rot)
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


def star_pts(cx, cy, r_out, r_in, n=5, rot=90.0):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def heart_path(cx, cy, s):
    """Heart of width about 2s centred at (cx, cy), point down."""
    p = Path().M(cx, cy - s * 0.95)
    p.C(cx - s * 0.25, cy - s * 0.6, cx - s * 1.05, cy - s * 0.15, cx - s * 1.0, cy + s * 0.35)
    p.C(cx - s * 0.95, cy + s * 0.95, cx - s * 0.2, cy + s * 1.0, cx, cy + s * 0.45)
    p.C(cx + s * 0.2, cy + s * 1.0, cx + s * 0.95, cy + s * 0.95, cx + s * 1.0, cy + s * 0.35)
    p.C(cx + s * 1.05, cy - s * 0.15, cx + s * 0.25, cy - s * 0.6, cx, cy - s * 0.95)
    return p.Z()


def circle(cx, cy, r, **attrs):
    return "<circle cx='%s' cy='%s' r='%s'%s/>" % (num(cx), num(-cy), num(r), _attrs(attrs))


def ellipse(cx, cy, rx, ry, rot=0.0, **attrs):
    tr = ""
    if rot:
        tr = " transform='rotate(%s %s %s)'" % (num(-rot), num(cx), num(-cy))
    return "<ellipse cx='%s' cy='%s' rx='%s' ry='%s'%s%s/>" % (
        num(cx), num(-cy), num(rx), num(ry), tr, _attrs(attrs))


def path(d, **attrs):
    return "<path d='%s'%s/>" % (d, _attrs(attrs))


def group(body, **attrs):
    return "<g%s>%s</g>" % (_attrs(attrs), body if isinstance(body, str) else "".join(body))


def scale_about(k, cx, cy):
    """Transform that scales by k about the y-up point (cx, cy)."""
    return "translate(%s %s) scale(%s) translate(%s %s)" % (num(cx), num(-cy), num(k), num(-cx),
                                                             num(cy))


def rotate_about(deg, cx, cy):
    """Transform that turns counter-clockwise (y-up sense) about (cx, cy)."""
    return "rotate(%s %s %s)" % (num(-deg), num(cx), num(-cy))


def _attrs(attrs):
    out = []
    for k, v in attrs.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(" %s='%s'" % (k, v if isinstance(v, str) else num(v)))
    return "".join(out)


# Colours -------------------------------------------------------------------


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*(lerp(x, y, t) for x, y in zip(ra, rb)))


def shade(c, t):
    return mix(c, "#1a0a2a", t)


def tint(c, t):
    return mix(c, "#ffffff", t)


class Doc:
    """One SVG document: collects defs and hands out unique ids."""

    def __init__(self):
        self.defs = []
        self.n = 0

    def uid(self, prefix="d"):
        self.n += 1
        return "%s%d" % (prefix, self.n)

    def add_def(self, text):
        self.defs.append(text)

    def _stops(self, stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            out.append("<stop offset='%s' stop-color='%s'%s/>" % (
                num(off), col, "" if op == 1 else " stop-opacity='%s'" % num(op)))
        return "".join(out)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=None):
        """Gradient in bounding-box units (y down), or user units when user=True (y-up)."""
        gid = self.uid("g")
        if user:
            a = " gradientUnits='userSpaceOnUse' x1='%s' y1='%s' x2='%s' y2='%s'" % (
                num(x1), num(-y1), num(x2), num(-y2))
        else:
            a = " x1='%s' y1='%s' x2='%s' y2='%s'" % (num(x1), num(y1), num(x2), num(y2))
        self.defs.append("<linearGradient id='%s'%s>%s</linearGradient>" % (
            gid, a, self._stops(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=None):
        gid = self.uid("g")
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        if user:
            a = " gradientUnits='userSpaceOnUse' cx='%s' cy='%s' r='%s' fx='%s' fy='%s'" % (
                num(cx), num(-cy), num(r), num(fx), num(-fy))
        else:
            a = " cx='%s' cy='%s' r='%s' fx='%s' fy='%s'" % (
                num(cx), num(cy), num(r), num(fx), num(fy))
        self.defs.append("<radialGradient id='%s'%s>%s</radialGradient>" % (
            gid, a, self._stops(stops)))
        return "url(#%s)" % gid

    def clip(self, shapes):
        cid = self.uid("c")
        self.defs.append("<clipPath id='%s'>%s</clipPath>" % (cid, shapes))
        return "url(#%s)" % cid

    def mask(self, body):
        mid = self.uid("m")
        self.defs.append(
            "<mask id='%s' maskUnits='userSpaceOnUse' x='-100000' y='-100000' "
            "width='200000' height='200000'>%s</mask>" % (mid, body))
        return "url(#%s)" % mid

    def blur(self, sd):
        fid = self.uid("f")
        self.defs.append(
            "<filter id='%s' x='-50%%' y='-50%%' width='200%%' height='200%%'>"
            "<feGaussianBlur stdDeviation='%s'/></filter>" % (fid, num(sd)))
        return "url(#%s)" % fid

    def render(self, width, height, viewbox, body):
        vb = " ".join(num(v) for v in viewbox)
        return (
            "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
            "width='%d' height='%d' viewBox='%s'><defs>%s</defs>%s</svg>" % (
                width, height, vb, "".join(self.defs), body))


def outlined(shapes, fill, line, width, extra=""):
    """Union of shapes with one clean outer outline: a thick stroked copy under the fills."""
    under = group(shapes, fill=line, stroke=line, stroke_width=2 * width,
                  stroke_linejoin="round")
    over = group(shapes, fill=fill)
    return under + over + extra
