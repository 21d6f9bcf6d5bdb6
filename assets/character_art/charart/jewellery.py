"""Earrings, necklaces and bracelets, each hung from a rig landmark."""

import math

from . import rig
from kit.yup import (Path, circle, ellipse, group, heart_path, path, ribbon, scale_about, shade,
                     smooth, star_points, tint)

CX = rig.CX

GOLD = "#f2c443"
EARRING_SCALE = 1.3
NECKLACE_SCALE = 1.25
SILVER = "#d8dde8"

# Earrings ------------------------------------------------------------------

EARRING_KINDS = ["pearl_drop", "starfish", "shell", "hoop", "heart", "crystal", "fish",
                 "moon_star", "bubbles", "flower"]
DRESS_EARRINGS = [(kind, col) for kind, col in zip(EARRING_KINDS, [
    "#fbf6ff", "#ff9a3c", "#ffb6cf", GOLD, "#ff4f8b", "#7fd6ff", "#ffb03b", "#ffe066",
    "#b8f0ff", "#ff7ab8"])]
MAKEUP_EARRINGS = [
    ("hoop", "#d0a0ff"), ("heart", "#ff6f6f"), ("pearl_drop", "#ffd6ec"), ("flower", "#ffe14d"),
    ("crystal", "#b48cff"), ("starfish", "#ff6fa8"), ("bubbles", "#c8ffe8"), ("shell", "#ffe3b8"),
    ("moon_star", "#9fd8ff"), ("fish", "#5fd0b0"),
]


def _gem(cx, cy, r, col):
    return (circle(cx, cy, r, fill=col, stroke=shade(col, 0.5), stroke_width=max(2, r * 0.22))
            + circle(cx - r * 0.35, cy + r * 0.35, r * 0.32, fill="#ffffff", fill_opacity=0.85))


def _stud(x, y):
    return circle(x, y, 9, fill=GOLD, stroke="#9a6a10", stroke_width=3)


def earring(kind, col, x, y):
    """One earring hanging from the lobe at (x, y)."""
    line = shade(col, 0.5)
    out = [_stud(x, y)]
    if kind == "pearl_drop":
        out.append(path(str(Path().M(x, y - 6).L(x, y - 40)), stroke="#b88a2a", stroke_width=4,
                        fill="none"))
        out.append(ellipse(x, y - 64, 22, 27, fill=col, stroke="#a08cb4", stroke_width=4))
        out.append(circle(x - 7, y - 56, 7, fill="#ffffff"))
    elif kind == "starfish":
        out.append(path(str(smooth(star_points(x, y - 44, 36, 16, 5, 90), tension=0.1)), fill=col,
                        stroke=line, stroke_width=4, stroke_linejoin="round"))
        out.append(circle(x, y - 44, 6, fill=tint(col, 0.6)))
    elif kind == "shell":
        base = (x, y - 16)
        p = Path().M(*base)
        for j in range(6):
            a = math.pi * (1.15 + 0.7 * j / 5)
            p.L(x + 40 * math.cos(a), y - 40 + 40 * math.sin(a) * 0.95 + 2)
        p.Z()
        out.append(path(str(p), fill=col, stroke=line, stroke_width=4, stroke_linejoin="round"))
        for j in range(1, 5):
            a = math.pi * (1.15 + 0.7 * j / 5)
            out.append(path(str(Path().M(*base).L(x + 34 * math.cos(a), y - 40 + 34 * math.sin(a))),
                            stroke=line, stroke_width=2.5, stroke_opacity=0.6, fill="none"))
    elif kind == "hoop":
        out.append(circle(x, y - 42, 38, fill="none", stroke=shade(col, 0.35), stroke_width=13))
        out.append(circle(x, y - 42, 38, fill="none", stroke=col, stroke_width=8))
        out.append(_gem(x, y - 80, 8, "#ff6fa8"))
    elif kind == "heart":
        out.append(path(str(Path().M(x, y - 6).L(x, y - 28)), stroke="#b88a2a", stroke_width=4,
                        fill="none"))
        out.append(path(str(heart_path(x, y - 54, 26)), fill=col, stroke=line, stroke_width=4))
        out.append(circle(x - 9, y - 46, 5, fill="#ffffff", fill_opacity=0.8))
    elif kind == "crystal":
        for dx, ln in ((-22, 52), (0, 76), (22, 52)):
            out.append(path(str(Path().M(x, y - 8).L(x + dx, y - ln + 20)), stroke="#b88a2a",
                            stroke_width=3, fill="none"))
            p = Path().M(x + dx, y - ln + 24).L(x + dx + 10, y - ln + 6).L(x + dx, y - ln - 16)
            p.L(x + dx - 10, y - ln + 6).Z()
            out.append(path(str(p), fill=col, stroke=line, stroke_width=3,
                            stroke_linejoin="round"))
    elif kind == "fish":
        body = Path().M(x - 26, y - 50).Q(x, y - 24, x + 22, y - 50).Q(x, y - 74, x - 26, y - 50)
        body.Z()
        tail = Path().M(x + 18, y - 50).L(x + 40, y - 34).L(x + 38, y - 66).Z()
        out.append(path(str(Path().M(x, y - 6).L(x - 4, y - 30)), stroke="#b88a2a",
                        stroke_width=3, fill="none"))
        out.append(path(str(tail), fill=shade(col, 0.1), stroke=line, stroke_width=3.5,
                        stroke_linejoin="round"))
        out.append(path(str(body), fill=col, stroke=line, stroke_width=3.5))
        out.append(circle(x - 14, y - 47, 4, fill="#2a1430"))
    elif kind == "moon_star":
        moon = Path().M(x - 6, y - 18).C(x - 46, y - 30, x - 40, y - 84, x + 4, y - 88)
        moon.C(x - 18, y - 72, x - 22, y - 36, x - 6, y - 18).Z()
        out.append(path(str(moon), fill=col, stroke=line, stroke_width=4))
        out.append(path(str(smooth(star_points(x + 16, y - 60, 14, 6), tension=0)), fill=col,
                        stroke=line, stroke_width=3))
    elif kind == "bubbles":
        for j, r in enumerate((13, 16, 19)):
            cy = y - 24 - 36 * j - (r - 13)
            out.append(circle(x, cy, r, fill=col, fill_opacity=0.8, stroke=shade(col, 0.45),
                              stroke_width=3))
            out.append(circle(x - r * 0.4, cy + r * 0.4, r * 0.28, fill="#ffffff"))
    elif kind == "flower":
        out.append(path(str(Path().M(x, y - 6).L(x, y - 26)), stroke="#b88a2a", stroke_width=4,
                        fill="none"))
        for j in range(5):
            a = 2 * math.pi * j / 5 + math.pi / 2
            out.append(circle(x + 16 * math.cos(a), y - 48 + 16 * math.sin(a), 13, fill=col,
                              stroke=line, stroke_width=3))
        out.append(circle(x, y - 48, 9, fill="#ffe45c", stroke="#c8901c", stroke_width=3))
    return "".join(out)


def draw_earrings(doc, k, makeup=False, anchors=None):
    kind, col = (MAKEUP_EARRINGS if makeup else DRESS_EARRINGS)[k - 1]
    anchors = anchors or [rig.LOBES["L"], rig.LOBES["R"]]
    return "".join(group(earring(kind, col, x, y), transform=scale_about(EARRING_SCALE, x, y))
                   for x, y in anchors)


# Necklaces ---------------------------------------------------------------

NECKLACES = ["pearls", "shell_pendant", "starfish", "locket", "triple_pearls", "choker",
             "rainbow_beads", "coral", "shell_chain", "moon"]
DRESS_NECKLACE_ORDER = list(range(10))
MAKEUP_NECKLACE_ORDER = [4, 1, 9, 0, 6, 3, 8, 2, 5, 7]


def chain_points(sag, n=13, half=82.0, y0=332.0):
    """Points on a necklace that lies around the neck base and sags to y0 - sag."""
    pts = []
    for i in range(n):
        t = i / (n - 1)
        a = math.pi * (1 - t)
        pts.append((CX + half * math.cos(a), y0 - sag * math.sin(a)))
    return pts


def _pearl(cx, cy, r, col="#fbf6ff"):
    return (circle(cx, cy, r, fill=col, stroke=shade(col, 0.45), stroke_width=max(2, r * 0.25))
            + circle(cx - r * 0.35, cy + r * 0.35, r * 0.3, fill="#ffffff"))


def _chain(pts, col=GOLD):
    return path(str(smooth(pts, closed=False)), fill="none", stroke=shade(col, 0.4),
                stroke_width=7, stroke_linecap="round") + path(
        str(smooth(pts, closed=False)), fill="none", stroke=col, stroke_width=4,
        stroke_linecap="round")


def draw_necklace(doc, k, makeup=False):
    kind = NECKLACES[(MAKEUP_NECKLACE_ORDER if makeup else DRESS_NECKLACE_ORDER)[k - 1]]
    return group(_necklace(kind), transform=scale_about(NECKLACE_SCALE, CX, 350))


def _necklace(kind):
    out = []
    if kind == "pearls":
        for x, y in chain_points(60, 15):
            out.append(_pearl(x, y, 13))
    elif kind == "shell_pendant":
        pts = chain_points(96)
        out.append(_chain(pts))
        x, y = pts[len(pts) // 2]
        col = "#ffc0d6"
        out.append(ellipse(x, y - 40, 40, 38, fill=col, stroke=shade(col, 0.5), stroke_width=4))
        for a in (-0.9, -0.45, 0, 0.45, 0.9):
            out.append(path(str(Path().M(x, y - 4).L(x + 38 * math.sin(a), y - 40 - 36 *
                                                   math.cos(a))),
                            stroke=shade(col, 0.4), stroke_width=3, fill="none"))
        out.append(_pearl(x, y - 4, 8))
    elif kind == "starfish":
        pts = chain_points(90)
        out.append(_chain(pts, SILVER))
        x, y = pts[len(pts) // 2]
        out.append(path(str(smooth(star_points(x, y - 34, 42, 18, 5, 90), tension=0.1)),
                        fill="#ff9a4c", stroke="#a04a10", stroke_width=4, stroke_linejoin="round"))
        out.append(circle(x, y - 34, 7, fill="#ffd8a8"))
    elif kind == "locket":
        pts = chain_points(100)
        out.append(_chain(pts))
        x, y = pts[len(pts) // 2]
        out.append(path(str(heart_path(x, y - 34, 34)), fill=GOLD, stroke="#9a6a10",
                        stroke_width=5))
        out.append(path(str(heart_path(x, y - 34, 20)), fill="#ff6fa8", stroke="#a0205e",
                        stroke_width=3))
    elif kind == "triple_pearls":
        for sag, r in ((50, 10), (84, 11), (118, 12)):
            for x, y in chain_points(sag, 13 + sag // 30):
                out.append(_pearl(x, y, r, "#fff0f6"))
    elif kind == "choker":
        band = ribbon([(CX - 50, 410), (CX, 394), (CX + 50, 410)], [(0, 14), (1, 14)], 6)
        out.append(path(str(band), fill="#6a3cc6", stroke="#2a1460", stroke_width=4))
        out.append(_gem(CX, 384, 18, "#ff5fa8"))
        for dx in (-30, 30):
            out.append(_gem(CX + dx, 400, 6, "#ffe066"))
    elif kind == "rainbow_beads":
        cols = ["#ff5b7a", "#ff9d3c", "#ffe14d", "#5fd66b", "#3fb6ff", "#8a6bff"]
        for j, (x, y) in enumerate(chain_points(72, 15)):
            out.append(_pearl(x, y, 13, cols[j % 6]))
    elif kind == "coral":
        pts = chain_points(92)
        out.append(_chain(pts, "#ff8a7a"))
        x, y = pts[len(pts) // 2]
        col = "#ff5e5e"
        for a, ln in ((-0.6, 40), (0, 54), (0.6, 40), (-0.3, 28), (0.3, 30)):
            out.append(path(str(ribbon([(x, y - 4), (x + ln * math.sin(a) * 0.6, y - ln * 0.6),
                                        (x + ln * math.sin(a), y - ln)],
                                       [(0, 8), (1, 5)], 4, round_end=True)),
                            fill=col, stroke=shade(col, 0.45), stroke_width=3))
    elif kind == "shell_chain":
        for j, (x, y) in enumerate(chain_points(80, 9)):
            col = "#ffd8e6" if j % 2 else "#fff2d0"
            out.append(path(str(smooth(star_points(x, y, 15, 11, 6, 90), tension=0.2)), fill=col,
                            stroke=shade(col, 0.5), stroke_width=3))
    elif kind == "moon":
        pts = chain_points(94)
        out.append(_chain(pts, SILVER))
        x, y = pts[len(pts) // 2]
        moon = Path().M(x + 6, y - 2).C(x - 40, y - 10, x - 40, y - 74, x + 8, y - 80)
        moon.C(x - 16, y - 60, x - 16, y - 24, x + 6, y - 2).Z()
        out.append(path(str(moon), fill="#fff2a0", stroke="#a08020", stroke_width=4))
        out.append(_pearl(x + 14, y - 42, 10))
    return "".join(out)


# Bracelets ---------------------------------------------------------------

BRACELETS = ["pearls", "rainbow", "bangle", "shell_charm", "starfish_charm", "heart_charm",
             "flowers", "crystal", "coral_beads", "ribbon"]


def wrist_frame():
    """Wrist centre, unit vector along the forearm and across it."""
    wx, wy = rig.WRIST_L
    ex, ey = rig.ELBOW_L
    dx, dy = wx - ex, wy - ey
    d = math.hypot(dx, dy)
    along = (dx / d, dy / d)
    across = (-along[1], along[0])
    return (wx + along[0] * 6, wy + along[1] * 6), along, across


def _band_points(half, depth, n=11):
    (cx, cy), al, ac = wrist_frame()
    pts = []
    for i in range(n):
        t = -1 + 2 * i / (n - 1)
        pts.append((cx + ac[0] * half * t + al[0] * depth * (1 - t * t),
                    cy + ac[1] * half * t + al[1] * depth * (1 - t * t)))
    return pts


def draw_bracelet_back(doc, k):
    """The far side of the band, for showing a bracelet on its own."""
    return group(draw_bracelet(doc, k, depth=-14), opacity=0.6)


def draw_bracelet(doc, k, depth=12):
    kind = BRACELETS[k - 1]
    (cx, cy), al, ac = wrist_frame()
    out = []
    if depth < 0 and kind not in ("pearls", "rainbow", "coral_beads", "bangle", "crystal"):
        kind = "plain_" + kind
    if kind in ("pearls", "rainbow", "coral_beads"):
        cols = {"pearls": ["#fbf6ff"], "rainbow": ["#ff5b7a", "#ffe14d", "#5fd66b", "#3fb6ff",
                                                    "#a07aff"],
                "coral_beads": ["#ff6a5a", "#ffa06a"]}[kind]
        r = 15 if kind != "coral_beads" else 18
        for j, (x, y) in enumerate(_band_points(42, depth, 6 if kind == "coral_beads" else 7)):
            out.append(_pearl(x, y, r, cols[j % len(cols)]))
    elif kind in ("bangle", "crystal"):
        col = GOLD if kind == "bangle" else "#8fd8ff"
        pts = _band_points(44, depth * 1.15, 9)
        band = smooth(pts, closed=False)
        out.append(path(str(band), fill="none", stroke=shade(col, 0.5), stroke_width=24,
                        stroke_linecap="round"))
        out.append(path(str(band), fill="none", stroke=col, stroke_width=16,
                        stroke_linecap="round"))
        out.append(path(str(band), fill="none", stroke=tint(col, 0.6), stroke_width=4,
                        stroke_linecap="round"))
        if kind == "crystal":
            for x, y in pts[1::2]:
                out.append(_gem(x, y, 7, "#ffffff"))
        else:
            x, y = pts[len(pts) // 2]
            out.append(_gem(x, y, 10, "#ff5fa8"))
    else:
        plain = kind.startswith("plain_")
        kind = kind.replace("plain_", "")
        col = {"shell_charm": GOLD, "starfish_charm": SILVER, "heart_charm": GOLD,
               "flowers": "#5fcf86", "ribbon": "#ff7ab8"}[kind]
        pts = _band_points(42, depth, 9)
        band = smooth(pts, closed=False)
        w = 16 if kind in ("flowers", "ribbon") else 9
        out.append(path(str(band), fill="none", stroke=shade(col, 0.5), stroke_width=w + 6,
                        stroke_linecap="round"))
        out.append(path(str(band), fill="none", stroke=col, stroke_width=w,
                        stroke_linecap="round"))
        if plain:
            return "".join(out)
        x, y = pts[len(pts) // 2]
        hx, hy = x + al[0] * 40, y + al[1] * 40
        if kind == "shell_charm":
            out.append(circle(hx, hy, 22, fill="#ffc8dc", stroke="#b0506e", stroke_width=4))
            for a in (-0.8, 0, 0.8):
                out.append(path(str(Path().M(hx - al[0] * 18, hy - al[1] * 18)
                                    .L(hx + 20 * math.sin(a + math.atan2(al[1], al[0]) + 1.57),
                                       hy + 20 * math.cos(a + math.atan2(al[1], al[0]) + 1.57))),
                                stroke="#b0506e", stroke_width=3, fill="none"))
        elif kind == "starfish_charm":
            out.append(path(str(smooth(star_points(hx, hy, 28, 12), tension=0.1)), fill="#ff9a4c",
                            stroke="#a04a10", stroke_width=4))
        elif kind == "heart_charm":
            out.append(path(str(heart_path(hx, hy, 24)), fill="#ff4f8b", stroke="#a0205e",
                            stroke_width=4))
        elif kind == "flowers":
            for px, py in pts[1::3]:
                for j in range(5):
                    a = 2 * math.pi * j / 5
                    out.append(circle(px + 11 * math.cos(a), py + 11 * math.sin(a), 9,
                                      fill="#ffffff", stroke="#c07090", stroke_width=2.5))
                out.append(circle(px, py, 7, fill="#ffe45c", stroke="#c8901c", stroke_width=2))
        elif kind == "ribbon":
            bx, by = pts[len(pts) // 2]
            for s in (-1, 1):
                lx, ly = bx + ac[0] * s * 30 + al[0] * 8, by + ac[1] * s * 30 + al[1] * 8
                out.append(ellipse(lx, ly, 26, 15, rot=math.degrees(math.atan2(ac[1], ac[0])) +
                                   s * 20, fill=col, stroke=shade(col, 0.5), stroke_width=4))
            out.append(circle(bx, by, 11, fill=col, stroke=shade(col, 0.5), stroke_width=4))
    return "".join(out)

