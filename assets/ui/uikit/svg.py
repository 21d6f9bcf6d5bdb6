"""Small SVG writing kit: a document with its own gradient ids, colour tints
and the glossy shapes every ui image is built from."""

import math


def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def tint(c, t):
    """t > 0 moves towards white, t < 0 towards a deep version of the colour."""
    r = _rgb(c)
    if t >= 0:
        return _hex(v + (255 - v) * t for v in r)
    # Darken with a slight blue shift so outlines stay soft, never grey.
    k = -t
    target = (20, 24, 70)
    return _hex(v + (tv - v) * k for v, tv in zip(r, target))


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex(x + (y - x) * t for x, y in zip(ra, rb))


def f(v):
    """Compact number formatting for path data."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def esc(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


class Svg:
    """One image: width and height in pixels, y down as SVG has it."""

    def __init__(self, w, h):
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

    def defs(self, text):
        self._defs.append(text)

    @staticmethod
    def _stops(stops):
        out = []
        for st in stops:
            off, col = st[0], st[1]
            op = st[2] if len(st) > 2 else 1
            out.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>'
                       % (f(off), col, f(op)))
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=None):
        gid = self.uid("g")
        units = ""
        if user:
            units = ' gradientUnits="userSpaceOnUse"'
            x1, y1, x2, y2 = user
        self.defs('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s'
                  '</linearGradient>' % (gid, f(x1), f(y1), f(x2), f(y2), units,
                                         self._stops(stops)))
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self.uid("r")
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.defs('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s"%s>%s'
                  '</radialGradient>' % (gid, f(cx), f(cy), f(r), f(fx), f(fy), units,
                                         self._stops(stops)))
        return "url(#%s)" % gid

    def blur(self, sd):
        fid = self.uid("b")
        self.defs('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                  '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, f(sd)))
        return "url(#%s)" % fid

    def clip(self, shape):
        cid = self.uid("c")
        self.defs('<clipPath id="%s">%s</clipPath>' % (cid, shape))
        return "url(#%s)" % cid

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d"><defs>%s</defs>%s</svg>'
                % (self.w, self.h, self.w, self.h, "".join(self._defs),
                   "".join(self._body)))


# ---- shape helpers (return SVG fragments) ----

def circle(cx, cy, r, fill, stroke=None, sw=0, extra=""):
    s = '<circle cx="%s" cy="%s" r="%s" fill="%s"' % (f(cx), f(cy), f(r), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    return s + " %s/>" % extra


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=0, extra=""):
    s = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (f(cx), f(cy), f(rx),
                                                               f(ry), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    return s + " %s/>" % extra


def rect(x, y, w, h, rx, fill, stroke=None, sw=0, extra=""):
    s = ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"'
         % (f(x), f(y), f(w), f(h), f(rx), fill))
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    return s + " %s/>" % extra


def path(d, fill, stroke=None, sw=0, extra=""):
    s = '<path d="%s" fill="%s"' % (d, fill)
    if stroke:
        s += (' stroke="%s" stroke-width="%s" stroke-linejoin="round" '
              'stroke-linecap="round"' % (stroke, f(sw)))
    return s + " %s/>" % extra


def group(content, transform="", extra=""):
    t = ' transform="%s"' % transform if transform else ""
    return "<g%s %s>%s</g>" % (t, extra, "".join(content) if isinstance(content, list)
                              else content)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def rounded_star(cx, cy, r_out, r_in, n=5, rot=-90):
    """Star with softly rounded tips (quadratic corners), friendlier for kids."""
    p = star_points(cx, cy, r_out, r_in, n, rot)
    m = len(p)
    d = []
    for i in range(m):
        a, b, c = p[i - 1], p[i], p[(i + 1) % m]
        k = 0.18
        s = (b[0] + (a[0] - b[0]) * k, b[1] + (a[1] - b[1]) * k)
        e = (b[0] + (c[0] - b[0]) * k, b[1] + (c[1] - b[1]) * k)
        d.append(("M" if i == 0 else "L") + "%s %s Q%s %s %s %s" % (
            f(s[0]), f(s[1]), f(b[0]), f(b[1]), f(e[0]), f(e[1])))
    return " ".join(d) + " Z"


def soft_shadow(doc, cx, cy, rx, ry, op=0.28):
    fill = doc.rad([(0, "#0a1a3a", op), (0.7, "#0a1a3a", op * 0.5), (1, "#0a1a3a", 0)])
    return ellipse(cx, cy, rx, ry, fill)


def gloss_disc(doc, cx, cy, r, color, rim=None, shadow=True):
    """The game's button body: a round glossy bead with a darker outline."""
    dark = tint(color, -0.45)
    rim = rim or dark
    out = []
    if shadow:
        out.append(soft_shadow(doc, cx, cy + r * 0.1, r * 1.04, r * 1.0, 0.3))
    body = doc.rad([(0, tint(color, 0.55)), (0.55, color), (1, tint(color, -0.25))],
                   cx=0.42, cy=0.3, r=0.75)
    out.append(circle(cx, cy, r * 0.95, body, rim, r * 0.09))
    out.append(circle(cx, cy, r * 0.82, "none", "#ffffff", r * 0.035,
                      'stroke-opacity="0.35"'))
    return "".join(out)


def gloss_highlight(doc, cx, cy, r):
    """Glassy highlight laid over a disc's upper half, drawn after the icon."""
    g = doc.lin([(0, "#ffffff", 0.75), (1, "#ffffff", 0.0)])
    return (ellipse(cx - r * 0.05, cy - r * 0.48, r * 0.6, r * 0.3, g)
            + circle(cx + r * 0.5, cy - r * 0.42, r * 0.07, "#ffffff", extra='opacity="0.85"'))


def gloss_box(doc, x, y, w, h, rx, color, shadow=True):
    dark = tint(color, -0.45)
    out = []
    if shadow:
        out.append(rect(x + w * 0.02, y + h * 0.08, w * 0.96, h * 0.94, rx,
                        "#0a1a3a", extra='opacity="0.22"'))
    body = doc.lin([(0, tint(color, 0.5)), (0.5, color), (1, tint(color, -0.22))])
    sw = min(w, h) * 0.07
    out.append(rect(x + sw / 2, y + sw / 2, w - sw, h - sw * 1.6, rx, body, dark, sw))
    out.append(rect(x + sw * 1.6, y + sw * 1.6, w - sw * 3.2, h - sw * 3.8, rx * 0.75,
                    "none", "#ffffff", sw * 0.4, 'stroke-opacity="0.35"'))
    return "".join(out)


def box_highlight(doc, x, y, w, h, rx):
    g = doc.lin([(0, "#ffffff", 0.7), (1, "#ffffff", 0.0)])
    sw = min(w, h) * 0.07
    return rect(x + sw * 1.8, y + sw * 1.6, w - sw * 3.6, (h - sw * 3) * 0.42, rx * 0.6, g)


def sparkle(cx, cy, r, color="#ffffff", op=1.0):
    d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(cx), f(cy - r), f(cx + r * 0.15), f(cy - r * 0.15), f(cx + r), f(cy),
        f(cx + r * 0.15), f(cy + r * 0.15), f(cx), f(cy + r),
        f(cx - r * 0.15), f(cy + r * 0.15), f(cx - r), f(cy),
        f(cx - r * 0.15), f(cy - r * 0.15), f(cx), f(cy - r)))
    return path(d, color, extra='opacity="%s"' % f(op))


def d(*parts):
    """Path data from commands and numbers: d("M", 0, 0, "L", 10, 5, "Z")."""
    return " ".join(p if isinstance(p, str) else f(p) for p in parts)
