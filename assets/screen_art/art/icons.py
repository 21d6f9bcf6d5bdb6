"""White button icons with a dark outline, drawn in a box from -50 to 50."""

import math

from kit.svg import ROUND, circle, num, path, rect, rounded_star


W = "#ffffff"


def _po(d, ink, sw=7, fill=W, **kw):
    # Stroke painted behind the fill: a crisp outer outline of sw / 2.
    return path(d, fill, stroke=ink, stroke_width=sw, paint_order="stroke", **kw, **ROUND)


def _line(d, ink, width):
    return (path(d, "none", stroke=ink, stroke_width=width + 7, **ROUND)
            + path(d, "none", stroke=W, stroke_width=width, **ROUND))


def gear(ink):
    teeth, ro, ri = 8, 40, 31
    d = []
    for i in range(teeth * 4):
        a = math.radians(i * 360.0 / (teeth * 4) - 90 + 360.0 / teeth / 8)
        r = ro if (i % 4) in (1, 2) else ri
        d.append("%s%s %s" % ("M" if i == 0 else "L", num(r * math.cos(a)), num(r * math.sin(a))))
    d.append("Z M 13 0 A 13 13 0 1 0 -13 0 A 13 13 0 1 0 13 0 Z")
    return _po(" ".join(d), ink, 8, fill_rule="evenodd")


def grid(ink):
    out = []
    for x in (-34, 4):
        for y in (-34, 4):
            out.append(rect(x, y, 30, 30, 8, W, stroke=ink, stroke_width=6, paint_order="stroke"))
    return "".join(out)


def _speaker(ink):
    d = "M -38 -12 L -20 -12 L 2 -32 L 2 32 L -20 12 L -38 12 Z"
    return _po(d, ink, 8)


def speaker_on(ink):
    return (_speaker(ink) + _line("M 14 -14 Q 24 0 14 14", ink, 7)
            + _line("M 24 -27 Q 42 0 24 27", ink, 7))


def speaker_off(ink):
    return (_speaker(ink) + _line("M 16 -14 L 40 12", ink, 8)
            + _line("M 40 -14 L 16 12", ink, 8))


def share(ink):
    return (_line("M -22 0 L 20 -24 M -22 0 L 20 24", ink, 7)
            + circle(-22, 0, 14, W, stroke=ink, stroke_width=7, paint_order="stroke")
            + circle(22, -25, 13, W, stroke=ink, stroke_width=7, paint_order="stroke")
            + circle(22, 25, 13, W, stroke=ink, stroke_width=7, paint_order="stroke"))


def gamepad(ink):
    body = ("M -30 -18 L 30 -18 Q 46 -18 48 6 L 50 22 Q 50 34 40 34 Q 32 34 24 20 "
            "L -24 20 Q -32 34 -40 34 Q -50 34 -50 22 L -48 6 Q -46 -18 -30 -18 Z")
    return (_po(body, ink, 8)
            + path("M -30 -4 L -30 14 M -39 5 L -21 5", "none", stroke=ink, stroke_width=6, **ROUND)
            + circle(24, -2, 5, ink) + circle(34, 9, 5, ink) + circle(14, 9, 5, ink)
            + circle(24, 18, 5, ink))


def star(ink, r=44):
    return _po(rounded_star(0, 4, r, r * 0.48), ink, 8)


def house(ink):
    d = ("M 0 -40 L 42 -2 Q 45 2 40 4 L 32 4 L 32 36 L 8 36 L 8 14 L -8 14 L -8 36 "
         "L -32 36 L -32 4 L -40 4 Q -45 2 -42 -2 Z")
    return (_po(d, ink, 8)
            + rect(18, -38, 10, 20, 2, W, stroke=ink, stroke_width=6, paint_order="stroke"))


def video(ink):
    return (rect(-42, -28, 62, 56, 12, W, stroke=ink, stroke_width=7, paint_order="stroke")
            + _po("M 22 -6 L 44 -20 L 44 20 L 22 6 Z", ink, 7)
            + path("M -22 -13 L 4 0 L -22 13 Z", ink, stroke=ink, stroke_width=4, **ROUND))


def globe(ink):
    g = circle(0, 0, 40, W, stroke=ink, stroke_width=8, paint_order="stroke")
    lines = ("M -40 0 L 40 0 M 0 -40 Q 26 0 0 40 Q -26 0 0 -40 "
             "M -34 -20 Q 0 -12 34 -20 M -34 20 Q 0 12 34 20")
    return g + path(lines, "none", stroke=ink, stroke_width=5, **ROUND)


def cross(ink):
    return _line("M -24 -24 L 24 24 M 24 -24 L -24 24", ink, 14)


def chevron(ink, direction):
    d = "M -28 12 L 0 -16 L 28 12"
    rot = {"up": 0, "down": 180, "left": -90, "right": 90}[direction]
    return ('<g transform="rotate(%d)">' % rot) + _line(d, ink, 16) + "</g>"


def arrow(ink, direction):
    d = ("M 0 -38 L 36 0 L 14 0 L 14 34 Q 14 38 10 38 L -10 38 Q -14 38 -14 34 "
         "L -14 0 L -36 0 Z")
    rot = {"up": 0, "down": 180, "left": -90, "right": 90}[direction]
    return '<g transform="rotate(%d)">%s</g>' % (rot, _po(d, ink, 8))


def play(ink, fill=W):
    d = "M -18 -34 Q -24 -38 -24 -30 L -24 30 Q -24 38 -18 34 L 34 6 Q 40 0 34 -6 Z"
    return _po(d, ink, 8, fill=fill)


def padlock(ink, body=W, shackle=W):
    return (path("M -22 -4 L -22 -22 Q -22 -44 0 -44 Q 22 -44 22 -22 L 22 -4",
                 "none", stroke=ink, stroke_width=20, **ROUND)
            + path("M -22 -4 L -22 -22 Q -22 -44 0 -44 Q 22 -44 22 -22 L 22 -4",
                   "none", stroke=shackle, stroke_width=11, **ROUND)
            + rect(-34, -10, 68, 54, 12, body, stroke=ink, stroke_width=7, paint_order="stroke")
            + path("M 0 4 m -7 0 a 7 7 0 1 1 14 0 q 0 5 -3 8 l 2 12 l -12 0 l 2 -12 "
                   "q -3 -3 -3 -8 Z", ink))


def heart(ink, fill=W):
    d = "M 0 36 Q -44 6 -40 -16 Q -36 -38 -14 -36 Q -2 -34 0 -20 Q 2 -34 14 -36 " \
        "Q 36 -38 40 -16 Q 44 6 0 36 Z"
    return _po(d, ink, 8, fill=fill)


def place(fragment, cx, cy, size):
    """Put an icon drawn in the 100 box at (cx, cy), `size` pixels across."""
    return '<g transform="translate(%s %s) scale(%s)">%s</g>' % (
        num(cx), num(cy), num(size / 100.0), fragment)


