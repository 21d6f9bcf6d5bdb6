"""Coloured little drawings of wardrobe and make-up things, in a box from -50
to 50, for category buttons and tool-bar tools."""

import math

from kit.svg import ROUND, circle, d, ellipse, path, rect, rounded_star, shade, tint
from art.gloss import NAVY


GOLD = "#ffc93d"
GOLD_INK = "#8a4f08"


def _g(doc, color):
    return doc.linear([(0, tint(color, 0.45)), (1, shade(color, 0.12, NAVY))])


def top(doc):
    c = "#ff7fae"
    ink = shade(c, 0.55, NAVY)
    body = d("M", -30, -30, "L", -20, -40, "L", -12, -40, "Q", 0, -28, 12, -40, "L", 20, -40,
             "L", 30, -30, "Q", 24, -6, 28, 16, "Q", 34, 36, 30, 42, "L", -30, 42,
             "Q", -34, 36, -28, 16, "Q", -24, -6, -30, -30, "Z")
    return (path(body, _g(doc, c), stroke=ink, stroke_width=5, **ROUND)
            + path(d("M", -26, 14, "Q", 0, 24, 26, 14), "none", stroke="#ffffff", stroke_width=4,
                   opacity=0.8, **ROUND)
            + circle(0, -14, 6, "#fff1a6", stroke=GOLD_INK, stroke_width=2.5)
            + path(d("M", -18, -40, "L", -24, -48, "M", 18, -40, "L", 24, -48), "none", stroke=ink,
                   stroke_width=4, **ROUND))


def earrings(doc):
    out = []
    for x in (-20, 20):
        out.append(path(d("M", x, -42, "Q", x + 10, -36, x, -28), "none", stroke=GOLD_INK,
                        stroke_width=6, **ROUND))
        out.append(path(d("M", x, -42, "Q", x + 10, -36, x, -28), "none", stroke=GOLD,
                        stroke_width=3, **ROUND))
        out.append(circle(x, -22, 6, GOLD, stroke=GOLD_INK, stroke_width=3))
        gem = d("M", x, -14, "Q", x + 15, 6, x, 24, "Q", x - 15, 6, x, -14, "Z")
        out.append(path(gem, _g(doc, "#5fd0f0"), stroke="#1f6f96", stroke_width=4, **ROUND))
        out.append(ellipse(x - 4, 0, 3, 6, "#ffffff", opacity=0.8))
        out.append(circle(x, 32, 7, doc.radial([(0, "#ffffff"), (1, "#e3d4ec")], cx=0.35, cy=0.3),
                          stroke="#8a7aa8", stroke_width=3))
    return "".join(out)


def hair(doc):
    c = "#ffb347"
    ink = shade(c, 0.55, NAVY)
    lock = d("M", -6, -44, "Q", 34, -40, 26, -8, "Q", 18, 14, 30, 30, "Q", 36, 44, 20, 46,
             "Q", 30, 30, 10, 18, "Q", -6, 4, 4, -16, "Q", 10, -30, -6, -44, "Z")
    lock2 = d("M", -10, -44, "Q", -40, -30, -28, -4, "Q", -18, 18, -32, 34, "Q", -38, 46,
              -20, 44, "Q", -30, 28, -12, 16, "Q", 2, 0, -8, -20, "Z")
    bow = d("M", 0, -38, "L", -20, -50, "Q", -26, -38, -20, -26, "Z M", 0, -38, "L", 20, -50,
            "Q", 26, -38, 20, -26, "Z")
    return (path(lock2, _g(doc, shade(c, 0.05, NAVY)), stroke=ink, stroke_width=5, **ROUND)
            + path(lock, _g(doc, c), stroke=ink, stroke_width=5, **ROUND)
            + path(d("M", 2, -30, "Q", 20, -20, 14, 0), "none", stroke="#ffffff", stroke_width=3.5,
                   opacity=0.7, **ROUND)
            + path(bow, _g(doc, "#ff6f9a"), stroke="#9c2a55", stroke_width=4, **ROUND)
            + circle(0, -38, 6, "#ff9fc0", stroke="#9c2a55", stroke_width=3))


def necklace(doc):
    out = [path(d("M", -36, -34, "Q", -34, 16, 0, 20, "Q", 34, 16, 36, -34), "none",
                stroke="#8a7aa8", stroke_width=3, **ROUND)]
    for i in range(11):
        t = i / 10.0
        a = math.pi * t
        x = -36 * math.cos(a)
        y = -34 + 52 * math.sin(a) ** 1.2
        out.append(circle(x, y, 6, doc.radial([(0, "#ffffff"), (1, "#e3d4ec")], cx=0.35, cy=0.3),
                          stroke="#8a7aa8", stroke_width=2.5))
    pend = d("M", 0, 22, "Q", 18, 34, 0, 46, "Q", -18, 34, 0, 22, "Z")
    out.append(path(pend, _g(doc, "#ff6f9a"), stroke="#9c2a55", stroke_width=4, **ROUND))
    out.append(ellipse(-4, 32, 3, 5, "#ffffff", opacity=0.8))
    return "".join(out)


def bracelet(doc):
    out = [ellipse(0, 4, 36, 22, "none", stroke=GOLD_INK, stroke_width=7),
           ellipse(0, 4, 36, 22, "none", stroke=GOLD, stroke_width=3)]
    colors = ["#ff6f9a", "#5fd0f0", "#9ad66a", "#b08cf2", "#ffc93d", "#ff8a5c"]
    for i in range(12):
        a = 2 * math.pi * i / 12
        x, y = 36 * math.cos(a), 4 + 22 * math.sin(a)
        col = colors[i % len(colors)]
        out.append(circle(x, y, 8 + 2 * math.sin(a), _g(doc, col), stroke=shade(col, 0.55, NAVY),
                          stroke_width=3))
    return "".join(out)


def wand(doc):
    return (path(d("M", -30, 42, "L", 12, -4), "none", stroke="#5a2a8a", stroke_width=14, **ROUND)
            + path(d("M", -30, 42, "L", 12, -4), "none", stroke="#c9a6ff", stroke_width=7, **ROUND)
            + path(rounded_star(18, -16, 30, 14, 5, -80), _g(doc, GOLD), stroke=GOLD_INK,
                   stroke_width=5, **ROUND)
            + circle(14, -20, 5, "#ffffff", opacity=0.8)
            + path(rounded_star(-28, -30, 8, 3.5), "#ffffff")
            + path(rounded_star(40, 20, 6, 2.5), "#ffffff"))


def tail(doc):
    c = "#3fd0c0"
    ink = shade(c, 0.55, NAVY)
    body = d("M", -16, -46, "L", 16, -46, "Q", 18, -10, 6, 14, "Q", 30, 22, 44, 42,
             "Q", 18, 46, 0, 30, "Q", -18, 46, -44, 42, "Q", -30, 22, -6, 14,
             "Q", -18, -10, -16, -46, "Z")
    scales = []
    for row, y in enumerate((-36, -24, -12)):
        for x in (-10, 0, 10):
            if row == 2 and x != 0:
                continue
            scales.append(path(d("M", x - 6, y, "Q", x, y + 8, x + 6, y), "none",
                               stroke=shade(c, 0.35, NAVY), stroke_width=2.5, **ROUND))
    return (path(body, _g(doc, c), stroke=ink, stroke_width=5, **ROUND) + "".join(scales)
            + path(d("M", -30, 36, "Q", -14, 26, -6, 22, "M", 30, 36, "Q", 14, 26, 6, 22),
                   "none", stroke="#ffffff", stroke_width=3, opacity=0.7, **ROUND))


def lens_case(doc):
    out = [rect(-42, -16, 84, 36, 18, _g(doc, "#ffffff"), stroke="#6a7aa8", stroke_width=4)]
    for x, col in ((-21, "#5fb8f0"), (21, "#7fd67a")):
        out.append(circle(x, 2, 17, _g(doc, col), stroke=shade(col, 0.5, NAVY), stroke_width=4))
        out.append(circle(x, 2, 7, shade(col, 0.3, NAVY)))
        out.append(circle(x - 5, -4, 4, "#ffffff", opacity=0.85))
    out.append(ellipse(0, -34, 18, 10, doc.radial([(0, "#ffffff"), (0.7, "#bfe8ff", 0.7),
                                                 (1, "#5fb8f0")]), stroke="#3f84b8",
                       stroke_width=3))
    return "".join(out)


def mascara(doc):
    return (rect(-10, -6, 22, 54, 6, _g(doc, "#ff6fa8"), stroke="#8a2a55", stroke_width=4)
            + rect(-12, -14, 26, 12, 4, _g(doc, GOLD), stroke=GOLD_INK, stroke_width=3)
            + '<g transform="rotate(28)">'
            + path(d("M", 16, -52, "L", 16, -8), "none", stroke="#5a3a6a", stroke_width=5, **ROUND)
            + rect(10, -54, 12, 26, 6, "#3a2a4a", stroke="#1a1024", stroke_width=2)
            + "".join(path(d("M", 10, -50 + k * 5, "L", 4, -51 + k * 5, "M", 22, -50 + k * 5,
                             "L", 28, -51 + k * 5), "none", stroke="#1a1024", stroke_width=2,
                           **ROUND) for k in range(5))
            + "</g>")


def palette(doc):
    out = [rect(-44, -30, 88, 62, 14, _g(doc, "#ffe7f0"), stroke="#8a2a55", stroke_width=5)]
    colors = ["#b08cf2", "#5fd0f0", "#ff8fb8", "#9ad66a", "#ffc93d", "#ff7a5c"]
    for i, col in enumerate(colors):
        x = -28 + (i % 3) * 28
        y = -14 + (i // 3) * 28
        out.append(circle(x, y, 11, _g(doc, col), stroke=shade(col, 0.5, NAVY), stroke_width=3))
    out.append(path(d("M", 20, 46, "L", 44, 6), "none", stroke="#6b4a2a", stroke_width=7, **ROUND))
    out.append(ellipse(46, 2, 6, 10, "#3a2a4a", transform="rotate(30 46 2)"))
    return "".join(out)


def comb(doc):
    teeth = "".join(rect(-38 + k * 8, -2, 4.5, 30, 2, "#ff8fb8", stroke="#8a2a55",
                         stroke_width=2) for k in range(10))
    return ('<g transform="rotate(-12)">' + teeth
            + rect(-44, -22, 88, 24, 12, _g(doc, "#ff8fb8"), stroke="#8a2a55", stroke_width=4)
            + path(d("M", -34, -14, "L", 30, -14), "none", stroke="#ffffff", stroke_width=3,
                   opacity=0.7, **ROUND)
            + circle(30, -10, 5, "#ffffff", stroke="#8a2a55", stroke_width=2) + "</g>")


def lipstick(doc):
    return ('<g transform="rotate(14)">'
            + rect(-16, 2, 32, 46, 6, _g(doc, "#b07ae6"), stroke="#4e2a8a", stroke_width=4)
            + rect(-13, -16, 26, 20, 4, _g(doc, GOLD), stroke=GOLD_INK, stroke_width=3)
            + path(d("M", -10, -16, "L", -10, -36, "Q", -4, -52, 10, -46, "L", 10, -16, "Z"),
                   "#ff3f78", stroke="#8a1a40", stroke_width=4, **ROUND)
            + path(d("M", -4, -22, "L", -4, -38), "none", stroke="#ffffff", stroke_width=3,
                   opacity=0.7, **ROUND)
            + "</g>")


def blush(doc):
    return (circle(-8, 8, 36, _g(doc, GOLD), stroke=GOLD_INK, stroke_width=5)
            + circle(-8, 8, 27, _g(doc, "#ff9fb8"), stroke="#a8365e", stroke_width=3)
            + ellipse(-16, 0, 9, 5, "#ffffff", opacity=0.6)
            + path(d("M", 20, 44, "L", 36, -6), "none", stroke="#6b4a2a", stroke_width=8, **ROUND)
            + ellipse(38, -18, 11, 18, _g(doc, "#ffc9d6"), stroke="#a8365e", stroke_width=3,
                      transform="rotate(18 38 -18)"))


def brow_pencil(doc):
    return (path(d("M", -40, -26, "Q", -14, -44, 20, -30), "none", stroke="#5a3a2a",
                 stroke_width=9, **ROUND)
            + '<g transform="rotate(-35)">'
            + rect(-40, -8, 64, 16, 4, _g(doc, "#8a5a3a"), stroke="#3a2014", stroke_width=3.5)
            + path(d("M", 24, -8, "L", 40, 0, "L", 24, 8, "Z"), "#f3c9a0", stroke="#3a2014",
                   stroke_width=3, **ROUND)
            + path(d("M", 34, -3, "L", 40, 0, "L", 34, 3, "Z"), "#3a2014")
            + rect(-44, -8, 8, 16, 2, GOLD, stroke=GOLD_INK, stroke_width=2.5) + "</g>")
