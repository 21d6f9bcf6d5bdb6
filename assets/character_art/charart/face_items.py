"""Make-up that sits on the face: lenses, lashes, eye shadow, brows, lips, blush.

Each `draw_<kind>(doc, k)` returns both eyes (or cheeks) wearing item k (1..10)
in rig units, ready to be cut to the worn canvas or put on a card.
"""

import math
import random

from . import rig
from kit.yup import (Path, circle, ellipse, group, heart_path, mix, path, ribbon, sample_spline,
                     shade, smooth, star_points, tint)

# Lenses ------------------------------------------------------------------

LENSES = [
    dict(outer="#2f6fd0", inner="#93ddff", kind="plain"),
    dict(outer="#1d8a4a", inner="#a6f2ae", kind="sunburst"),
    dict(outer="#6a3cc6", inner="#dcbcff", kind="ring"),
    dict(outer="#b4650e", inner="#ffd66e", kind="sunburst"),
    dict(outer="#d2327c", inner="#ffb6d8", kind="heart"),
    dict(outer="#10908c", inner="#90f6e6", kind="star"),
    dict(outer="#5b3fd0", inner="#ffffff", kind="rainbow"),
    dict(outer="#56657d", inner="#eef4fb", kind="sparkle"),
    dict(outer="#b0840c", inner="#fff29c", kind="flower"),
    dict(outer="#24115a", inner="#8a5cf0", kind="galaxy"),
]

RAINBOW = ["#ff5b7a", "#ff9d3c", "#ffe14d", "#5fd66b", "#3fb6ff", "#8a6bff"]


def _iris(doc, side, style):
    cx, cy = rig.iris_centre(side)
    r = rig.IRIS_R
    outer, inner, kind = style["outer"], style["inner"], style["kind"]
    ring = shade(outer, 0.45)
    out = []
    if kind == "rainbow":
        for i, col in enumerate(RAINBOW):
            a0 = 2 * math.pi * i / 6 + 0.3
            a1 = 2 * math.pi * (i + 1) / 6 + 0.3
            p = Path().M(cx, cy).L(cx + r * math.cos(a0), cy + r * math.sin(a0))
            p.L(cx + r * math.cos((a0 + a1) / 2) * 1.04, cy + r * math.sin((a0 + a1) / 2) * 1.04)
            p.L(cx + r * math.cos(a1), cy + r * math.sin(a1)).Z()
            out.append(path(str(p), fill=col))
        glow = doc.radial([(0, "#ffffff", 0.8), (0.5, "#ffffff", 0.25), (1, "#ffffff", 0)])
        out.append(circle(cx, cy, r, fill=glow))
        out.append(circle(cx, cy, r, fill="none", stroke="#3a2a6a", stroke_width=3))
    else:
        g = doc.radial([(0, inner), (0.55, mix(inner, outer, 0.55)), (1, outer)], 0.5, 0.6, 0.5)
        out.append(circle(cx, cy, r, fill=g, stroke=ring, stroke_width=3))
    if kind == "sunburst":
        for i in range(16):
            a = 2 * math.pi * i / 16
            out.append(path(str(Path().M(cx + 19 * math.cos(a), cy + 19 * math.sin(a))
                                .L(cx + 34 * math.cos(a), cy + 34 * math.sin(a))),
                            stroke=tint(inner, 0.4), stroke_width=3, stroke_linecap="round",
                            fill="none", stroke_opacity=0.8))
    if kind == "ring":
        out.append(circle(cx, cy, 28, fill="none", stroke=tint(inner, 0.5), stroke_width=4,
                          stroke_opacity=0.8))
    if kind == "flower":
        for i in range(8):
            a = 2 * math.pi * i / 8
            out.append(ellipse(cx + 26 * math.cos(a), cy + 26 * math.sin(a), 10, 6,
                               rot=math.degrees(a), fill=tint(inner, 0.3), fill_opacity=0.85))
    if kind == "galaxy":
        rnd = random.Random(10)
        for _ in range(14):
            a = rnd.uniform(0, 2 * math.pi)
            d = rnd.uniform(18, 36)
            out.append(circle(cx + d * math.cos(a), cy + d * math.sin(a), rnd.uniform(1.2, 2.6),
                              fill="#ffffff"))
    if kind == "sparkle":
        rnd = random.Random(8)
        for _ in range(10):
            a = rnd.uniform(0, 2 * math.pi)
            d = rnd.uniform(20, 35)
            out.append(path(str(smooth(star_points(cx + d * math.cos(a), cy + d * math.sin(a),
                                                5, 1.6, 4), tension=0)),
                            fill="#ffffff"))
    pupil = "#2a1430" if kind != "galaxy" else "#0b0420"
    if kind == "heart":
        out.append(path(str(heart_path(cx, cy - 1, 17)), fill="#6a0f3a"))
    elif kind == "star":
        out.append(path(str(smooth(star_points(cx, cy - 1, 21, 9, 5), tension=0)), fill="#0c3a44"))
    else:
        out.append(circle(cx, cy - 1, 17, fill=pupil))
    out.append(rig.eye_sparkles(cx, cy))
    return "".join(out)


def draw_lens(doc, k):
    style = LENSES[k - 1]
    out = []
    for side in "LR":
        clip = doc.clip(path(str(rig.eye_path(side))))
        out.append(group(_iris(doc, side, style), clip_path=clip))
    return "".join(out)


# Eyelashes ---------------------------------------------------------------

LASHES = [
    dict(color="#2b1226", line=7, n=5, length=30, curl=0.5),
    dict(color="#1a0a1a", line=8, n=7, length=44, curl=0.9),
    dict(color="#1b0f22", line=9, n=4, length=30, curl=0.4, wing=34),
    dict(color="#2255c8", line=8, n=6, length=38, curl=0.7),
    dict(color="#6a2aa8", line=8, n=6, length=36, curl=0.6, gems="#f6d4ff"),
    dict(color="#241020", line=7, n=9, length=34, curl=0.2, lower=True),
    dict(color="#7a4526", line=6, n=5, length=24, curl=0.4),
    dict(color="#d63a8a", line=8, n=6, length=36, curl=0.7, hearts="#ff7eb8"),
    dict(color="#0d7f86", line=9, n=5, length=32, curl=0.5, wing=26, gems="#ffffff"),
    dict(color="#a8780e", line=8, n=7, length=42, curl=0.8, gems="#fff3a0", lower=True),
]


def _lash_stroke(x, y, nx, ny, s, length, curl, width):
    # lashes sweep outwards: blend the normal towards the outer corner
    dx, dy = nx + s * 0.3, ny + 0.25
    d = math.hypot(dx, dy)
    dx, dy = dx / d, dy / d
    tip = (x + dx * length, y + dy * length)
    mid = (x + dx * length * 0.5 + s * curl * length * 0.12,
           y + dy * length * 0.5 - curl * length * 0.08)
    end = (tip[0] + s * curl * length * 0.35, tip[1] + curl * length * 0.12)
    return ribbon([(x, y), mid, end], [(0, width), (0.6, width * 0.6), (1, 0.8)], 6)


def _lashes_one(doc, side, style):
    s = rig.SIDE[side]
    col = style["color"]
    lw = style["line"]
    out = []
    pts = rig.upper_lid(side, 16, lift=lw * 0.45)
    spine = [(x, y) for x, y, _, _ in pts]
    line = ribbon(spine, [(0, lw * 0.8), (0.35, lw), (1, lw * 0.4)], 6)
    out.append(path(str(line), fill=col))
    if style.get("wing"):
        ox, oy = spine[0]
        w = style["wing"]
        p = Path().M(ox - s * 4, oy + lw * 0.6).Q(ox + s * w * 0.5, oy + w * 0.35,
                                                  ox + s * w, oy + w * 0.62)
        p.Q(ox + s * w * 0.45, oy - lw * 0.2, ox - s * 8, oy - lw * 0.5).Z()
        out.append(path(str(p), fill=col))
    n = style["n"]
    for i in range(n):
        t = 0.03 + 0.55 * i / max(1, n - 1)
        idx = int(round(t * 16))
        x, y, nx, ny = pts[idx]
        length = style["length"] * (1.0 - 0.45 * t)
        out.append(path(str(_lash_stroke(x, y, nx, ny, s, length, style["curl"], 4.2)), fill=col))
        if style.get("hearts") and i % 2 == 0:
            hx = x + (nx + s * 0.3) * length * 0.9 + s * style["curl"] * length * 0.3
            hy = y + (ny + 0.25) * length * 0.9 + style["curl"] * length * 0.1
            out.append(path(str(heart_path(hx, hy, 6)), fill=style["hearts"], stroke=col,
                            stroke_width=1.5))
    if style.get("lower"):
        _, low = rig.eye_curves(side)
        for i in range(4):
            t = 0.08 + 0.16 * i
            x, y = rig.bezier_point(low, t)
            out.append(path(str(Path().M(x, y - 2).Q(x + s * 4, y - 10, x + s * 9, y - 15)),
                            fill="none", stroke=col, stroke_width=3, stroke_linecap="round"))
    if style.get("gems"):
        for i in range(5):
            idx = 2 + i * 3
            x, y, nx, ny = pts[idx]
            out.append(circle(x + nx * lw * 0.6, y + ny * lw * 0.6, 3.6, fill=style["gems"],
                              stroke=shade(style["gems"], 0.4), stroke_width=1.2))
    return "".join(out)


def draw_lash(doc, k, style=None):
    style = style or LASHES[k - 1]
    return "".join(_lashes_one(doc, side, style) for side in "LR")


# Eye shadow --------------------------------------------------------------

SHADOWS = [
    dict(c1="#ff7fb5", c2="#ffc4de"),
    dict(c1="#2fa8e8", c2="#a8ecff"),
    dict(c1="#8e5be0", c2="#e0c8ff"),
    dict(c1="#e8a23a", c2="#ffe6a8", glitter="#fff8d8"),
    dict(c1="#36c48c", c2="#c4f7d8"),
    dict(c1="#ff6f6f", c2="#7fd0ff", rainbow=True),
    dict(c1="#ff8a4c", c2="#ffd0a8"),
    dict(c1="#6f8fe0", c2="#d8e6ff", glitter="#ffffff"),
    dict(c1="#d9747c", c2="#ffd6cf", stars="#fff1a8"),
    dict(c1="#4a2a8a", c2="#a07ad8"),
]


def shadow_shape(side, top=80.0, reach=76.0):
    ex, ey = rig.EYES[side]
    s = rig.SIDE[side]
    (o, c1, c2, i), _ = rig.eye_curves(side)
    p = Path().M(ex + s * reach, ey + 18).L(*o).C(*c1, *c2, *i)
    p.L(ex - s * 62, ey + 8)
    p.C(ex - s * 52, ey + top, ex + s * 34, ey + top + 10, ex + s * reach, ey + 18)
    return p.Z()


def _shadow_one(doc, side, style, rnd):
    ex, ey = rig.EYES[side]
    s = rig.SIDE[side]
    out = []
    if style.get("rainbow"):
        stops = [(0, "#ff7a9a"), (0.33, "#ffd36b"), (0.66, "#7ee0a0"), (1, "#7ab8ff")]
        if s < 0:
            stops = [(1 - o, c) for o, c in reversed(stops)]
        fill = doc.linear(stops, ex - 70, 0, ex + 70, 0, user=True)
        fade = doc.linear([(0, "#ffffff"), (0.6, "#ffffff"), (1, "#ffffff", 0)], 0, ey + 30,
                          0, ey + 86, user=True)
        m = doc.mask(path(str(shadow_shape(side)), fill=fade))
        out.append(group(path(str(shadow_shape(side)), fill=fill), mask=m))
    else:
        fill = doc.linear([(0, style["c1"], 1), (0.3, style["c1"], 0.9), (0.65, style["c2"], 0.75),
                           (1, style["c2"], 0)], 0, ey + 30, 0, ey + 86, user=True)
        out.append(path(str(shadow_shape(side)), fill=fill))
        outer = doc.radial([(0, style["c1"], 0.65), (1, style["c1"], 0)], ex + s * 52, ey + 22, 34,
                           user=True)
        out.append(path(str(shadow_shape(side)), fill=outer))
    if style.get("glitter"):
        for _ in range(16):
            x = ex + rnd.uniform(-48, 58) * s
            y = ey + 44 + rnd.uniform(-2, 14) - abs(x - ex) * 0.18
            out.append(circle(x, y, rnd.uniform(1.4, 3.0), fill=style["glitter"]))
    if style.get("stars"):
        for j in range(3):
            x = ex + s * (-26 + 30 * j)
            y = ey + 56 - abs(-26 + 30 * j) * 0.2
            out.append(path(str(smooth(star_points(x, y, 8, 3.4), tension=0)), fill=style["stars"],
                            stroke=shade(style["c1"], 0.3), stroke_width=1.2))
    return "".join(out)


def draw_shadow(doc, k):
    style = SHADOWS[k - 1]
    rnd = random.Random(100 + k)
    return "".join(_shadow_one(doc, side, style, rnd) for side in "LR")


# Eyebrows ----------------------------------------------------------------

BROWS = [
    dict(color="#7a4a32", w=10, arch=0),
    dict(color="#3a1e1a", w=13, arch=2),
    dict(color="#6a3a2a", w=6.5, arch=10),
    dict(color="#8a5a3c", w=10, arch=-8),
    dict(color="#e0508e", w=9, arch=4),
    dict(color="#d8a84a", w=10, arch=0),
    dict(color="#3a74d0", w=9, arch=6),
    dict(color="#7a3cb0", w=9, arch=2, gem="#ffd0f6"),
    dict(color="#5a3424", w=9, arch=4, feather=True),
    dict(color="#b88a1a", w=9, arch=6, sparkle="#fff6b8"),
]


def brow_spine(side, arch=0.0):
    ex, ey = rig.EYES[side]
    s = rig.SIDE[side]
    return [(ex - s * 52, ey + 76), (ex - s * 14, ey + 88 + arch * 0.6),
            (ex + s * 20, ey + 90 + arch), (ex + s * 62, ey + 74)]


def brow_centre_y(side, x, arch=0.0):
    """Height of the brow's middle line at x (used to seat stray hairs)."""
    pts = sample_spline(brow_spine(side, arch), 16)
    best = min(pts, key=lambda p: abs(p[0] - x))
    return best[1]


def _brow_one(doc, side, style, rnd):
    s = rig.SIDE[side]
    col = style["color"]
    spine = brow_spine(side, style["arch"])
    w = style["w"]
    out = []
    g = doc.linear([(0, tint(col, 0.15)), (1, shade(col, 0.15))], 0, 0, 1, 0)
    body = ribbon(spine, [(0, w * 0.55), (0.12, w * 0.95), (0.45, w), (0.8, w * 0.6),
                          (1, w * 0.22)], 8)
    if style.get("feather"):
        out.append(path(str(body), fill=col, fill_opacity=0.55))
        pts = sample_spline(spine, 8)
        for j in range(2, len(pts) - 1):
            x, y = pts[j]
            t = j / len(pts)
            ln = w * (2.2 - 1.4 * t)
            out.append(path(str(Path().M(x - s * 3, y - w * 0.7).Q(x + s * 1, y, x + s * ln * 0.7,
                                                                 y + w * 0.8)),
                            fill="none", stroke=shade(col, 0.1), stroke_width=2.6,
                            stroke_linecap="round"))
    else:
        out.append(path(str(body), fill=g))
    if style.get("gem"):
        x, y = spine[-1]
        out.append(circle(x - s * 2, y - 14, 6, fill=style["gem"], stroke=shade(col, 0.2),
                          stroke_width=2))
        out.append(circle(x - s * 4, y - 12, 2, fill="#ffffff"))
    if style.get("sparkle"):
        pts = sample_spline(spine, 8)
        for t in (0.2, 0.5, 0.8):
            x, y = pts[int(t * (len(pts) - 1))]
            out.append(path(str(smooth(star_points(x, y + 1, 6, 2.2, 4), tension=0)),
                            fill=style["sparkle"]))
    return "".join(out)


def draw_brow(doc, k):
    style = BROWS[k - 1]
    rnd = random.Random(200 + k)
    return "".join(_brow_one(doc, side, style, rnd) for side in "LR")


# Lips --------------------------------------------------------------------

LIPS = [
    dict(top="#f0708e", bottom="#ff8ea6", shape="smile"),
    dict(top="#d41f3a", bottom="#f0334e", shape="smile", gloss=True),
    dict(top="#ff6f58", bottom="#ff8f70", shape="pout", gloss=True),
    dict(top="#8e2a7a", bottom="#b03c96", shape="smile"),
    dict(top="#e89a86", bottom="#f4b09e", shape="wide"),
    dict(top="#ff3d8e", bottom="#ff5aa0", shape="heart", gloss=True),
    dict(top="#ff9eb8", bottom="#d42050", shape="smile", ombre=True),
    dict(top="#d9a21e", bottom="#f0c040", shape="pout", glitter="#fff6c8"),
    dict(top="#1aa0a8", bottom="#32c2c4", shape="smile", gloss=True),
    dict(top="#b98ae8", bottom="#d2aaf8", shape="wide", stars="#ffffff"),
]


def lip_paths(shape):
    x, y = rig.LIPS
    if shape == "heart":
        up = Path().M(x - 30, y + 4).C(x - 32, y + 22, x - 12, y + 28, x, y + 16)
        up.C(x + 12, y + 28, x + 32, y + 22, x + 30, y + 4).Q(x, y - 4, x - 30, y + 4).Z()
        lo = Path().M(x - 30, y + 4).Q(x, y - 4, x + 30, y + 4)
        lo.C(x + 26, y - 12, x + 10, y - 22, x, y - 30).C(x - 10, y - 22, x - 26, y - 12, x - 30,
                                                          y + 4).Z()
        return up, lo, (x - 30, y + 4), (x + 30, y + 4)
    hw = {"smile": 44, "pout": 36, "wide": 50}[shape]
    lift = {"smile": 12, "pout": 5, "wide": 13}[shape]
    full = {"smile": 1.0, "pout": 1.25, "wide": 0.9}[shape]
    lc, rc = (x - hw, y + lift), (x + hw, y + lift)
    mid = y - 2
    up = Path().M(*lc).C(x - hw * 0.7, y + 14 * full, x - hw * 0.35, y + 22 * full, x - 7,
                         y + 20 * full)
    up.Q(x, y + 15 * full, x + 7, y + 20 * full)
    up.C(x + hw * 0.35, y + 22 * full, x + hw * 0.7, y + 14 * full, *rc)
    up.Q(x + hw * 0.5, mid, x, mid).Q(x - hw * 0.5, mid, *lc).Z()
    lo = Path().M(*lc).Q(x - hw * 0.5, mid, x, mid).Q(x + hw * 0.5, mid, *rc)
    lo.C(x + hw * 0.7, y - 24 * full, x - hw * 0.7, y - 24 * full, *lc).Z()
    return up, lo, lc, rc


def draw_lips(doc, k):
    style = LIPS[k - 1]
    x, y = rig.LIPS
    up, lo, lc, rc = lip_paths(style["shape"])
    line = shade(style["top"], 0.45)
    if style.get("ombre"):
        tf = doc.radial([(0, style["bottom"]), (1, style["top"])], 0.5, 0.9, 0.7)
        bf = doc.radial([(0, style["bottom"]), (1, style["top"])], 0.5, 0.1, 0.7)
    else:
        tf = doc.linear([(0, tint(style["top"], 0.1)), (1, style["top"])], 0, 0, 0, 1)
        bf = doc.linear([(0, style["bottom"]), (1, shade(style["bottom"], 0.12))], 0, 0, 0, 1)
    out = [path(str(lo), fill=bf, stroke=line, stroke_width=3, stroke_linejoin="round"),
           path(str(up), fill=tf, stroke=line, stroke_width=3, stroke_linejoin="round")]
    out.append(path(str(Path().M(*lc).Q(x - 20, y - 4, x, y - 2).Q(x + 20, y - 4, *rc)),
                    fill="none", stroke=shade(style["top"], 0.55), stroke_width=3.5,
                    stroke_linecap="round"))
    if style.get("gloss") or style.get("ombre"):
        out.append(ellipse(x - 10, y - 13, 13, 4.5, rot=-6, fill="#ffffff", fill_opacity=0.75))
        out.append(ellipse(x + 14, y + 14, 6, 2.5, fill="#ffffff", fill_opacity=0.6))
    else:
        out.append(ellipse(x - 8, y - 13, 10, 3.5, fill="#ffffff", fill_opacity=0.45))
    if style.get("glitter"):
        rnd = random.Random(300 + k)
        for _ in range(18):
            gx = x + rnd.uniform(-30, 30)
            gy = y + rnd.uniform(-16, 14)
            out.append(circle(gx, gy, rnd.uniform(1.1, 2.4), fill=style["glitter"]))
    if style.get("stars"):
        out.append(path(str(smooth(star_points(x + 24, y - 12, 6, 2.4, 4), tension=0)),
                        fill=style["stars"]))
        out.append(path(str(smooth(star_points(x - 20, y + 12, 5, 2, 4), tension=0)),
                        fill=style["stars"]))
    return "".join(out)


# Blush -------------------------------------------------------------------

BLUSHES = [
    dict(color="#ff7fa0"),
    dict(color="#ffa27a"),
    dict(color="#ff6a5a", size=1.1),
    dict(color="#ff6f9c", motif="hearts"),
    dict(color="#c88af0"),
    dict(color="#ff9a52", motif="freckles"),
    dict(color="#ff8ab8", motif="stars"),
    dict(color="#ff9aa8", motif="stripes"),
    dict(color="#d0306a", size=0.9),
    dict(color="#ffb86a", motif="sparkle"),
]


def _blush_one(doc, side, style, rnd):
    cx, cy = rig.CHEEKS[side]
    sz = style.get("size", 1.0)
    col = style["color"]
    g = doc.radial([(0, col, 0.78), (0.55, col, 0.45), (1, col, 0)])
    out = [ellipse(cx, cy, 58 * sz, 36 * sz, fill=g)]
    motif = style.get("motif")
    if motif == "hearts":
        for dx, dy, s in ((-16, 4, 9), (14, -6, 7)):
            out.append(path(str(heart_path(cx + dx, cy + dy, s)), fill=shade(col, 0.05),
                            fill_opacity=0.9))
    elif motif == "freckles":
        for _ in range(7):
            out.append(circle(cx + rnd.uniform(-32, 32), cy + rnd.uniform(-12, 14),
                              rnd.uniform(2.4, 3.6), fill="#b8683e", fill_opacity=0.7))
    elif motif == "stars":
        for dx, dy, s in ((-18, 6, 9), (16, -4, 7), (0, -16, 5)):
            out.append(path(str(smooth(star_points(cx + dx, cy + dy, s, s * 0.45), tension=0)),
                            fill="#ffffff", fill_opacity=0.9))
    elif motif == "stripes":
        for j in range(3):
            ox = -22 + 20 * j
            out.append(path(str(Path().M(cx + ox - 8, cy - 10).L(cx + ox + 6, cy + 10)),
                            stroke=shade(col, 0.15), stroke_width=5, stroke_linecap="round",
                            fill="none", stroke_opacity=0.8))
    elif motif == "sparkle":
        for _ in range(9):
            out.append(circle(cx + rnd.uniform(-34, 34), cy + rnd.uniform(-16, 16),
                              rnd.uniform(1.4, 2.8), fill="#fffbe0"))
    return "".join(out)


def draw_blush(doc, k):
    style = BLUSHES[k - 1]
    rnd = random.Random(400 + k)
    return "".join(_blush_one(doc, side, style, rnd) for side in "LR")
