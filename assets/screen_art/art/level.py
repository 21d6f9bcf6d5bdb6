"""Level screen: the three play-area medallions, the rate lock, and the soap
bubble with its two pop frames (the wardrobe uses the same bubbles)."""

import math

from kit.svg import (Doc, ROUND, circle, d, ellipse, num, path, rect, rounded_star, shade, sparkle,
                     tint)
from art import icons
from art.gloss import NAVY, soft_shadow

# 290 x 300: the spa and makeup medallions stand 400 apart at the top, so
# they keep a 110 gap, and each is a big, easy target for a first tap.
MW, MH = 290, 300


def medallion(doc, color):
    cx, cy, r = MW / 2.0, 146, 128
    doc.add(soft_shadow(doc, cx, cy + 14, r * 1.06, r * 1.02, 0.32))
    # Scalloped golden rim, like the edge of a shell.
    bumps = 22
    d = []
    for i in range(bumps):
        a0 = 2 * math.pi * i / bumps
        a1 = 2 * math.pi * (i + 1) / bumps
        am = (a0 + a1) / 2
        p0 = (cx + math.cos(a0) * r, cy + math.sin(a0) * r)
        pm = (cx + math.cos(am) * (r + 16), cy + math.sin(am) * (r + 16))
        p1 = (cx + math.cos(a1) * r, cy + math.sin(a1) * r)
        if i == 0:
            d.append("M %s %s" % (num(p0[0]), num(p0[1])))
        d.append("Q %s %s %s %s" % (num(pm[0]), num(pm[1]), num(p1[0]), num(p1[1])))
    gold = doc.linear([(0, "#fff1a6"), (0.5, "#ffc93d"), (1, "#e08a12")])
    doc.add(path(" ".join(d) + " Z", gold, stroke="#9a5a0a", stroke_width=6, **ROUND))
    inner = doc.radial([(0, tint(color, 0.6)), (0.65, color), (1, shade(color, 0.25, NAVY))],
                    cx=0.42, cy=0.32, r=0.75)
    doc.add(circle(cx, cy, r - 14, inner, stroke=shade(color, 0.5, NAVY), stroke_width=6))
    doc.add(circle(cx, cy, r - 26, "none", stroke="#ffffff", stroke_width=4, stroke_opacity=0.4))
    return cx, cy, r


def gloss(doc, cx, cy, r):
    g = doc.linear([(0, "#ffffff", 0.55), (1, "#ffffff", 0)])
    doc.add(ellipse(cx - 6, cy - r * 0.5, r * 0.62, r * 0.3, g))
    doc.add(sparkle(cx + r * 0.55, cy - r * 0.55, 14, "#ffffff"))
    doc.add(sparkle(cx - r * 0.6, cy + r * 0.45, 10, "#ffffff", 0.8))


def spa_art(doc, cx, cy):
    ink = "#2b5f8a"
    # Foam bubbles over a little bath tub.
    for dx, dy, rr in ((-50, -28, 24), (-18, -44, 30), (20, -40, 26), (52, -24, 22),
                       (-4, -18, 26), (36, -60, 14), (-40, -62, 12)):
        g = doc.radial([(0, "#ffffff"), (1, "#d6f3ff")], cx=0.4, cy=0.35)
        doc.add(circle(cx + dx, cy + dy, rr, g, stroke="#7fb6d8", stroke_width=4))
    tub = doc.linear([(0, "#ffffff"), (1, "#cde6f5")])
    doc.add(path("M %s %s L %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" % (
        num(cx - 86), num(cy - 10), num(cx + 86), num(cy - 10), num(cx + 82), num(cy + 56),
        num(cx + 20), num(cy + 58), num(cx - 20), num(cy + 58), num(cx - 82), num(cy + 56),
        num(cx - 86), num(cy - 10)), tub, stroke=ink, stroke_width=7, **ROUND))
    doc.add(rect(cx - 94, cy - 22, 188, 20, 10, "#ffffff", stroke=ink, stroke_width=6))
    for sx in (-1, 1):
        doc.add(ellipse(cx + sx * 56, cy + 66, 12, 9, "#ffc93d", stroke="#9a5a0a", stroke_width=4))
    # A rubber duck peeking out.
    doc.add(ellipse(cx + 40, cy - 46, 24, 17, "#ffd93d", stroke="#b07a0a", stroke_width=4))
    doc.add(circle(cx + 56, cy - 66, 14, "#ffd93d", stroke="#b07a0a", stroke_width=4))
    doc.add(path("M %s %s L %s %s L %s %s Z" % (num(cx + 68), num(cy - 68), num(cx + 82),
                                               num(cy - 63), num(cx + 68), num(cy - 59)),
                 "#ff8a3a", stroke="#b0501a", stroke_width=3, **ROUND))
    doc.add(circle(cx + 59, cy - 70, 3, "#2a2350"))


def makeup_art(doc, cx, cy):
    ink = "#8a2a55"
    # Powder compact with a mirror.
    doc.add(ellipse(cx - 30, cy + 30, 62, 44, "#ffd36a", stroke="#9a5a0a", stroke_width=6))
    doc.add(ellipse(cx - 30, cy + 26, 48, 32, "#ffb0c8", stroke=ink, stroke_width=4))
    doc.add(ellipse(cx - 44, cy + 18, 14, 8, "#ffffff", opacity=0.7))
    doc.add(ellipse(cx - 30, cy - 34, 62, 44, "#ffd36a", stroke="#9a5a0a", stroke_width=6))
    doc.add(ellipse(cx - 30, cy - 36, 50, 33, "#dff6ff", stroke="#7fb6d8", stroke_width=4))
    doc.add(path("M %s %s L %s %s" % (num(cx - 58), num(cy - 40), num(cx - 36), num(cy - 58)),
                 "none", stroke="#ffffff", stroke_width=7, **ROUND))
    # Lipstick.
    lx, ly = cx + 52, cy + 6
    doc.add('<g transform="rotate(18 %s %s)">' % (num(lx), num(ly)))
    doc.add(rect(lx - 22, ly + 8, 44, 62, 8, "#b07ae6", stroke="#4e2a8a", stroke_width=6))
    doc.add(rect(lx - 17, ly - 18, 34, 30, 5, "#ffd36a", stroke="#9a5a0a", stroke_width=5))
    doc.add(path("M %s %s L %s %s Q %s %s %s %s L %s %s Z" % (
        num(lx - 13), num(ly - 18), num(lx - 13), num(ly - 52), num(lx - 6), num(ly - 74),
        num(lx + 13), num(ly - 66), num(lx + 13), num(ly - 18)), "#ff4f86", stroke=ink,
        stroke_width=5, **ROUND))
    doc.add(path("M %s %s L %s %s" % (num(lx - 6), num(ly - 26), num(lx - 6), num(ly - 54)), "none",
                 stroke="#ffffff", stroke_width=4, opacity=0.7, **ROUND))
    doc.add("</g>")


def dressup_art(doc, cx, cy):
    ink = "#5a2a8a"
    doc.add(path("M %s %s Q %s %s %s %s" % (num(cx - 8), num(cy - 78), num(cx), num(cy - 100),
                                             num(cx + 10), num(cy - 82)),
                 "none", stroke="#6b4a2a", stroke_width=6, **ROUND))
    doc.add(path("M %s %s L %s %s L %s %s" % (num(cx - 56), num(cy - 52), num(cx), num(cy - 80),
                                               num(cx + 56), num(cy - 52)),
                 "none", stroke="#6b4a2a", stroke_width=7, **ROUND))
    gown = doc.linear([(0, "#ffb3d6"), (1, "#ff6fa8")])
    doc.add(path(d("M", cx - 30, cy - 70, "Q", cx, cy - 60, cx + 30, cy - 70,
                   "Q", cx + 36, cy - 40, cx + 24, cy - 10,
                   "Q", cx + 74, cy + 44, cx + 72, cy + 72, "L", cx - 72, cy + 72,
                   "Q", cx - 74, cy + 44, cx - 24, cy - 10,
                   "Q", cx - 36, cy - 40, cx - 30, cy - 70, "Z"), gown, stroke=ink, stroke_width=6,
                 **ROUND))
    doc.add(rect(cx - 30, cy - 20, 60, 14, 7, "#fff1a6", stroke="#9a5a0a", stroke_width=4))
    for dx, dy in ((-38, 40), (0, 54), (38, 40), (-17, 20), (19, 22)):
        doc.add(path(rounded_star(cx + dx, cy + dy, 9, 4.5), "#ffffff",
                     opacity=0.9))
    doc.add(sparkle(cx - 62, cy - 70, 12, "#ffffff"))
    doc.add(sparkle(cx + 64, cy - 20, 9, "#fff6a8"))


def mode_button(color, art):
    doc = Doc(MW, MH)
    cx, cy, r = medallion(doc, color)
    art(doc, cx, cy + 8)
    gloss(doc, cx, cy, r)
    # Pearl on top, like a clasp.
    doc.add(circle(cx, 16, 13, doc.radial([(0, "#ffffff"), (1, "#e6d8f2")], cx=0.35, cy=0.3),
                   stroke="#9a7ab8", stroke_width=4))
    return doc


def lock():
    w, h = 150, 170
    doc = Doc(w, h)
    doc.add(soft_shadow(doc, w / 2, h * 0.62, 58, 56, 0.35))
    gold = doc.linear([(0, "#fff3a8"), (0.5, "#ffc93d"), (1, "#d9820f")])
    doc.add(icons.place(icons.padlock("#7a4308", gold, "#d6dde8"), w / 2, h / 2 + 6, 150))
    doc.add(sparkle(w * 0.8, h * 0.2, 12, "#ffffff"))
    return doc


def bubble(k):
    """k = 0: the whole bubble; 1 and 2: it bursting into droplets."""
    s = 100
    doc = Doc(s, s)
    c = s / 2.0
    if k == 0:
        body = doc.radial([(0, "#ffffff", 0.05), (0.7, "#c8f2ff", 0.25), (0.92, "#ffd6f2", 0.5),
                        (1, "#ffffff", 0.85)])
        doc.add(circle(c, c, 44, body, stroke="#ffffff", stroke_width=5.5, stroke_opacity=0.9))
        doc.add(circle(c, c, 44, "none", stroke="#6cc6ea", stroke_width=2.2))
        doc.add(path("M 22 54 Q 24 30 44 20", "none", stroke="#ffffff", stroke_width=6,
                     opacity=0.85, **ROUND))
        doc.add(circle(70, 30, 6, "#ffffff", opacity=0.9))
        doc.add(path("M 66 76 Q 78 68 80 56", "none", stroke="#ff9fd8", stroke_width=3,
                     opacity=0.6, **ROUND))
        return doc
    spread = 36 if k == 1 else 44
    op = 0.9 if k == 1 else 0.55
    if k == 1:
        arcs = []
        for i in range(6):
            a0 = math.radians(i * 60 + 10)
            a1 = math.radians(i * 60 + 42)
            arcs.append("M %s %s A 40 40 0 0 1 %s %s" % (
                num(c + math.cos(a0) * 40), num(c + math.sin(a0) * 40), num(c + math.cos(a1) * 40),
                num(c + math.sin(a1) * 40)))
        doc.add(path(" ".join(arcs), "none", stroke="#ffffff", stroke_width=5, opacity=0.9,
                     **ROUND))
        doc.add(path(" ".join(arcs), "none", stroke="#8fd8f0", stroke_width=2, **ROUND))
    for i in range(10):
        a = math.radians(i * 36 + (18 if k == 2 else 0))
        rr = 4.5 if i % 2 else 6.5
        x, y = c + math.cos(a) * spread, c + math.sin(a) * spread
        doc.add(circle(x, y, rr * (0.8 if k == 2 else 1), "#dff8ff", stroke="#7fc8e8",
                       stroke_width=2, opacity=op))
    doc.add(sparkle(c, c, 14 if k == 1 else 20, "#ffffff", op))
    return doc


def images():
    return [
        ("Level-1.png", lambda: mode_button("#3fc6e0", spa_art)),
        ("Level-2.png", lambda: mode_button("#ff8fb8", makeup_art)),
        ("Level-3.png", lambda: mode_button("#b08cf2", dressup_art)),
        ("Level_lock.png", lock),
        ("bubble.png", lambda: bubble(0)),
        ("bubble1.png", lambda: bubble(1)),
        ("bubble2.png", lambda: bubble(2)),
    ]
