"""The image generators' one SVG kit: numbers, colours, a document that hands
out ids and collects defs, and the shape primitives.

Coordinates are SVG's own, y down; yup.py is the same kit for drawings made
in y-up units. Every primitive takes its geometry positionally, then the
fill, and every other attribute as a keyword: stroke_width=3 writes
stroke-width="3", a trailing underscore dodges a Python keyword, and None
leaves the attribute out.
"""

import math

# Round joins and caps, for strokes that should read as soft ink.
ROUND = {"stroke_linejoin": "round", "stroke_linecap": "round"}


def num(v):
    """Compact number: two decimals at most, no trailing zeros, never "-0"."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def d(*parts):
    """Path data from commands and numbers: d("M", 0, 0, "L", 10, 5, "Z")."""
    return " ".join(p if isinstance(p, str) else num(p) for p in parts)


def point_list(points):
    """A polygon's points attribute."""
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in points)


def esc(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


def attrs(**kw):
    """Keyword arguments as SVG attributes, in the kit's convention."""
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(' %s="%s"' % (k, esc(v) if isinstance(v, str) else num(v)))
    return "".join(out)


# Colours -------------------------------------------------------------------

PLUM = "#1a0a2a"  # the default ink that shade() darkens towards


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def lerp(a, b, t):
    return a + (b - a) * t


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*(lerp(x, y, t) for x, y in zip(ra, rb)))


def tint(c, t):
    """Moves the colour towards white by t (0..1)."""
    return mix(c, "#ffffff", t)


def shade(c, t, ink=PLUM):
    """Moves the colour towards a deep ink by t (0..1)."""
    return mix(c, ink, t)


# Primitives ----------------------------------------------------------------


def circle(cx, cy, r, fill=None, **kw):
    return "<circle cx=\"%s\" cy=\"%s\" r=\"%s\"%s/>" % (
        num(cx), num(cy), num(r), attrs(fill=fill, **kw))


def ellipse(cx, cy, rx, ry, fill=None, rot=0.0, **kw):
    """rot turns the ellipse clockwise (SVG's sense), in degrees, about its centre."""
    if rot:
        kw["transform"] = "rotate(%s %s %s)" % (num(rot), num(cx), num(cy))
    return "<ellipse cx=\"%s\" cy=\"%s\" rx=\"%s\" ry=\"%s\"%s/>" % (
        num(cx), num(cy), num(rx), num(ry), attrs(fill=fill, **kw))


def rect(x, y, w, h, rx=0, fill=None, **kw):
    return "<rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\"%s%s/>" % (
        num(x), num(y), num(w), num(h), ' rx="%s"' % num(rx) if rx else "",
        attrs(fill=fill, **kw))


def path(data, fill=None, **kw):
    return "<path d=\"%s\"%s/>" % (data, attrs(fill=fill, **kw))


def polygon(points, fill=None, **kw):
    return "<polygon points=\"%s\"%s/>" % (point_list(points), attrs(fill=fill, **kw))


def group(body, **kw):
    return "<g%s>%s</g>" % (attrs(**kw), body if isinstance(body, str) else "".join(body))


class Path:
    """Path data built point by point; str() gives the d attribute."""

    Y = 1  # the sign that turns the drawing's y into SVG's

    def __init__(self):
        self.parts = []

    def _pt(self, x, y):
        return "%s,%s" % (num(x), num(self.Y * y))

    def M(self, x, y):
        self.parts.append("M" + self._pt(x, y))
        return self

    def L(self, x, y):
        self.parts.append("L" + self._pt(x, y))
        return self

    def Q(self, x1, y1, x, y):
        self.parts.append("Q%s %s" % (self._pt(x1, y1), self._pt(x, y)))
        return self

    def C(self, x1, y1, x2, y2, x, y):
        self.parts.append("C%s %s %s" % (self._pt(x1, y1), self._pt(x2, y2), self._pt(x, y)))
        return self

    def Z(self):
        self.parts.append("Z")
        return self

    def __add__(self, other):
        p = type(self)()
        p.parts = self.parts + other.parts
        return p

    def __str__(self):
        return " ".join(self.parts)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    """Corners of an n-pointed star; rot is the angle of the first tip."""
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def ellipse_points(cx, cy, rx, ry, n=24, rot=0.0):
    """n points around an ellipse turned by rot radians."""
    c, s = math.cos(rot), math.sin(rot)
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


# The document ----------------------------------------------------------------


class Doc:
    """One SVG document of w x h pixels: hands out ids, collects defs and,
    for drawings built up in place, the body."""

    Y = 1

    def __init__(self, w=0, h=0):
        self.w, self.h = w, h
        self._defs = []
        self._body = []
        self._n = 0

    def uid(self, prefix="d"):
        self._n += 1
        return "%s%d" % (prefix, self._n)

    def add(self, *parts):
        self._body.extend(parts)
        return self

    def add_def(self, text):
        self._defs.append(text)

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (
                num(off), col, "" if op == 1 else ' stop-opacity="%s"' % num(op)))
        return "".join(out)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """Gradient in bounding-box units (0..1, y down), or in the drawing's
        own units when user is set."""
        gid = self.uid("g")
        if user:
            a = ' gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s"' % (
                num(x1), num(self.Y * y1), num(x2), num(self.Y * y2))
        else:
            a = ' x1="%s" y1="%s" x2="%s" y2="%s"' % (num(x1), num(y1), num(x2), num(y2))
        self._defs.append('<linearGradient id="%s"%s>%s</linearGradient>' % (
            gid, a, self._stops(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self.uid("g")
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        if user:
            a = ' gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s" fx="%s" fy="%s"' % (
                num(cx), num(self.Y * cy), num(r), num(fx), num(self.Y * fy))
        else:
            a = ' cx="%s" cy="%s" r="%s" fx="%s" fy="%s"' % (
                num(cx), num(cy), num(r), num(fx), num(fy))
        self._defs.append('<radialGradient id="%s"%s>%s</radialGradient>' % (
            gid, a, self._stops(stops)))
        return "url(#%s)" % gid

    def blur(self, sd):
        fid = self.uid("f")
        self._defs.append(
            '<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
            '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, num(sd)))
        return "url(#%s)" % fid

    def clip(self, shapes):
        cid = self.uid("c")
        self._defs.append('<clipPath id="%s">%s</clipPath>' % (cid, shapes))
        return "url(#%s)" % cid

    def mask(self, body):
        mid = self.uid("m")
        self._defs.append(
            '<mask id="%s" maskUnits="userSpaceOnUse" x="-100000" y="-100000" '
            'width="200000" height="200000">%s</mask>' % (mid, body))
        return "url(#%s)" % mid

    def render(self, width, height, viewbox, body):
        """The whole document: width x height pixels showing viewbox."""
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d" viewBox="%s"><defs>%s</defs>%s</svg>' % (
                width, height, " ".join(num(v) for v in viewbox), "".join(self._defs), body))

    def text(self):
        """The document drawn with add(), at its own size."""
        return self.render(self.w, self.h, (0, 0, self.w, self.h), "".join(self._body))


# Shapes ------------------------------------------------------------------------


def rounded_star(cx, cy, r_out, r_in, n=5, rot=-90):
    """Path data of a star with softly rounded tips (quadratic corners)."""
    p = star_points(cx, cy, r_out, r_in, n, rot)
    m = len(p)
    out = []
    for i in range(m):
        a, b, c = p[i - 1], p[i], p[(i + 1) % m]
        k = 0.18
        s = (b[0] + (a[0] - b[0]) * k, b[1] + (a[1] - b[1]) * k)
        e = (b[0] + (c[0] - b[0]) * k, b[1] + (c[1] - b[1]) * k)
        out.append(("M" if i == 0 else "L") + "%s %s Q%s %s %s %s" % (
            num(s[0]), num(s[1]), num(b[0]), num(b[1]), num(e[0]), num(e[1])))
    return " ".join(out) + " Z"


def sparkle(cx, cy, r, color="#ffffff", op=1.0):
    """A four-pointed twinkle with concave sides."""
    data = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        num(cx), num(cy - r), num(cx + r * 0.15), num(cy - r * 0.15), num(cx + r), num(cy),
        num(cx + r * 0.15), num(cy + r * 0.15), num(cx), num(cy + r),
        num(cx - r * 0.15), num(cy + r * 0.15), num(cx - r), num(cy),
        num(cx - r * 0.15), num(cy - r * 0.15), num(cx), num(cy - r)))
    return path(data, color, opacity=op)
