"""Ten things she holds up in her right hand, each with her fingers round the grip."""

import math

from . import rig
from kit.yup import Path, circle, ellipse, heart_path, path, shade, smooth, star_points

HX, HY = rig.HOLD_HAND

PROPS = ["star_wand", "trident", "mirror", "parasol", "bouquet", "balloon", "fan", "jelly_lantern",
         "pearl_sceptre", "lollipop"]


def _stick(y0, y1, col, w=14, stripes=None):
    p = Path().M(HX - w, y0).L(HX + w, y0).L(HX + w, y1).L(HX - w, y1).Z()
    out = path(str(p), fill=col, stroke=shade(col, 0.5), stroke_width=5, stroke_linejoin="round")
    if stripes:
        for y in range(int(y0) + 20, int(y1), 44):
            out += path(str(Path().M(HX - w, y).L(HX + w, y + 18)), stroke=stripes,
                        stroke_width=10, fill="none")
        out += path(str(p), fill="none", stroke=shade(col, 0.5), stroke_width=5)
    return out


def hand_grip():
    """Fingers closed round the handle, over whatever she holds."""
    skin = rig.SKIN
    line = rig.SKIN_LINE
    p = Path().M(HX - 40, HY + 30).Q(HX - 50, HY, HX - 40, HY - 30).Q(HX, HY - 46, HX + 40,
                                                                         HY - 30)
    p.Q(HX + 50, HY, HX + 40, HY + 30).Q(HX, HY + 44, HX - 40, HY + 30).Z()
    out = path(str(p), fill=skin, stroke=line, stroke_width=6)
    for dy in (14, -8):
        out += path(str(Path().M(HX - 6, HY + dy).Q(HX + 16, HY + dy - 4, HX + 36, HY + dy + 2)),
                    fill="none", stroke=rig.SKIN_SHADE, stroke_width=5, stroke_linecap="round")
    out += ellipse(HX - 30, HY + 22, 16, 12, rot=20, fill=skin, stroke=line, stroke_width=5)
    return out


def _sparkle(x, y, r, col="#ffffff"):
    return path(str(smooth(star_points(x, y, r, r * 0.3, 4, 90), tension=0)), fill=col)


def draw_prop(doc, k, grip=True):
    kind = PROPS[k - 1]
    out = []
    if kind == "star_wand":
        out.append(_stick(60, 600, "#ffffff", 12, "#ff8ab8"))
        gold = doc.radial([(0, "#fff8c0"), (0.6, "#ffd84a"), (1, "#f0a020")])
        out.append(path(str(smooth(star_points(HX, 720, 150, 68, 5, 90), tension=0.08)), fill=gold,
                        stroke="#b87a10", stroke_width=8, stroke_linejoin="round"))
        out.append(path(str(heart_path(HX, 716, 26)), fill="#ff8ab8"))
        for x, y, r in ((HX - 170, 840, 30), (HX + 170, 600, 24), (HX + 150, 880, 20)):
            out.append(_sparkle(x, y, r, "#fff6b0"))
    elif kind == "trident":
        gold = doc.linear([(0, "#fff3a6"), (0.5, "#f3c43c"), (1, "#c8901c")], 0, 0, 1, 0)
        out.append(_stick(0, 720, "#f3c43c", 12))
        p = Path().M(HX - 130, 960).L(HX - 150, 760).Q(HX, 690, HX + 150, 760).L(HX + 130, 960)
        p.L(HX + 100, 800).Q(HX, 760, HX - 100, 800).Z()
        out.append(path(str(p), fill=gold, stroke="#9a6a10", stroke_width=7,
                        stroke_linejoin="round"))
        mid = Path().M(HX - 22, 760).L(HX - 22, 920).L(HX, 990).L(HX + 22, 920).L(HX + 22, 760).Z()
        out.append(path(str(mid), fill=gold, stroke="#9a6a10", stroke_width=7,
                        stroke_linejoin="round"))
        out.append(circle(HX, 730, 30, fill="#6fd8ff", stroke="#2a7aa8", stroke_width=6))
        out.append(circle(HX - 10, 740, 9, fill="#ffffff"))
    elif kind == "mirror":
        out.append(_stick(90, 440, "#ffb6d0", 20))
        frame = doc.linear([(0, "#ffd2e4"), (1, "#ff8ab8")], 0, 0, 0, 1)
        out.append(ellipse(HX, 640, 150, 190, fill=frame, stroke="#b0406e", stroke_width=8))
        for j in range(12):
            a = 2 * math.pi * j / 12
            out.append(circle(HX + 150 * math.cos(a), 640 + 190 * math.sin(a), 18,
                              fill="#fbf6ff", stroke="#a08cb4", stroke_width=4))
        glass = doc.linear([(0, "#e8fbff"), (1, "#8fd0f0")], 0, 0, 1, 1)
        out.append(ellipse(HX, 640, 112, 150, fill=glass, stroke="#5a90b0", stroke_width=5))
        out.append(path(str(Path().M(HX - 60, 720).L(HX - 10, 770)), stroke="#ffffff",
                        stroke_width=16, stroke_linecap="round", fill="none"))
        out.append(path(str(Path().M(HX - 70, 660).L(HX + 10, 740)), stroke="#ffffff",
                        stroke_width=8, stroke_linecap="round", fill="none", stroke_opacity=0.8))
    elif kind == "parasol":
        out.append(_stick(140, 880, "#c89050", 9))
        out.append(path(str(Path().M(HX, 140).Q(HX, 90, HX + 40, 96)), fill="none",
                        stroke="#8a5a20", stroke_width=14, stroke_linecap="round"))
        r = 330
        canopy = Path().M(HX - r, 780)
        for i in range(8):
            x0 = HX - r + 2 * r * i / 8
            canopy.Q(x0 + r / 8, 740, x0 + 2 * r / 8, 780)
        canopy.C(HX + r, 900, HX + r * 0.55, 990, HX, 996).C(HX - r * 0.55, 990, HX - r, 900,
                                                              HX - r, 780).Z()
        col = doc.linear([(0, "#bff4ff"), (1, "#3fb6d8")], 0, 0, 0, 1)
        out.append(path(str(canopy), fill=col, stroke="#1f6a8a", stroke_width=7,
                        stroke_linejoin="round"))
        for i in range(1, 8):
            x0 = HX - r + 2 * r * i / 8
            out.append(path(str(Path().M(x0, 780).Q((x0 + HX) / 2, 930, HX, 996)), fill="none",
                            stroke="#ffffff" if i % 2 else "#1f6a8a", stroke_width=7 if i % 2
                            else 4, stroke_opacity=0.85))
        out.append(circle(HX, 1000, 16, fill="#ff8ab8", stroke="#a0205e", stroke_width=4))
    elif kind == "bouquet":
        for a in (-0.35, -0.12, 0.12, 0.35):
            out.append(path(str(Path().M(HX, 200).Q(HX + 200 * math.sin(a), 420,
                                                   HX + 300 * math.sin(a), 560)),
                            fill="none", stroke="#3a9a4a", stroke_width=12,
                            stroke_linecap="round"))
        for x, y, col in ((HX - 120, 560, "#ff6fa6"), (HX + 110, 580, "#ffd84a"),
                          (HX - 20, 660, "#b68cff"), (HX + 30, 520, "#ff8a5c"),
                          (HX - 140, 700, "#ffffff"), (HX + 140, 720, "#ff6fa6")):
            for j in range(5):
                a = 2 * math.pi * j / 5 + 0.4
                out.append(circle(x + 40 * math.cos(a), y + 40 * math.sin(a), 38, fill=col,
                                  stroke=shade(col, 0.45), stroke_width=5))
            out.append(circle(x, y, 24, fill="#ffe45c", stroke="#c8901c", stroke_width=4))
        wrap = Path().M(HX - 70, 380).L(HX + 70, 380).L(HX + 30, 190).L(HX - 30, 190).Z()
        out.append(path(str(wrap), fill="#fff0f6", stroke="#c07090", stroke_width=6,
                        stroke_linejoin="round"))
        out.append(ellipse(HX, 330, 52, 20, fill="#ff8ab8", stroke="#a0205e", stroke_width=5))
    elif kind == "balloon":
        string = Path().M(HX, HY + 20).C(HX - 60, 420, HX + 60, 560, HX + 40, 690)
        out.append(path(str(string), fill="none", stroke="#8a7aa0", stroke_width=6))
        fill = doc.radial([(0, "#ffb8d0"), (0.7, "#ff4f8b"), (1, "#d02a66")], 0.35, 0.3, 0.75)
        out.append(path(str(heart_path(HX + 40, 850, 150)), fill=fill, stroke="#8a1040",
                        stroke_width=8))
        out.append(ellipse(HX - 20, 900, 30, 18, rot=30, fill="#ffffff", fill_opacity=0.7))
        out.append(path(str(Path().M(HX + 28, 704).L(HX + 52, 704).L(HX + 40, 720).Z()),
                        fill="#d02a66", stroke="#8a1040", stroke_width=4))
    elif kind == "fan":
        px, py = HX + 4, HY + 40
        r = 340
        fan = Path().M(px, py)
        for i in range(11):
            a = math.radians(30 + 120 * i / 10)
            x, y = px + r * math.cos(a), py + r * math.sin(a)
            if i == 0:
                fan.L(x, y)
            else:
                pa = math.radians(30 + 120 * (i - 0.5) / 10)
                fan.Q(px + r * 1.07 * math.cos(pa), py + r * 1.07 * math.sin(pa), x, y)
        fan.Z()
        fill = doc.radial([(0, "#ffffff"), (0.5, "#ffd0e8"), (1, "#ff8ab8")], 0.5, 1.0, 1.0)
        out.append(path(str(fan), fill=fill, stroke="#a0205e", stroke_width=7,
                        stroke_linejoin="round"))
        for i in range(1, 10):
            a = math.radians(30 + 120 * i / 10)
            out.append(path(str(Path().M(px, py).L(px + r * 0.98 * math.cos(a),
                                                   py + r * 0.98 * math.sin(a))),
                            stroke="#c8608e", stroke_width=4, fill="none"))
        for i in range(3):
            a = math.radians(55 + 35 * i)
            out.append(_flower(px + 230 * math.cos(a), py + 230 * math.sin(a), 30))
        out.append(circle(px, py, 18, fill="#f3c43c", stroke="#9a6a10", stroke_width=5))
    elif kind == "jelly_lantern":
        out.append(_stick(100, 620, "#8a6a4a", 9))
        out.append(path(str(Path().M(HX, 620).Q(HX, 700, HX + 80, 700)), fill="none",
                        stroke="#8a6a4a", stroke_width=14, stroke_linecap="round"))
        glow = doc.radial([(0, "#ffffff", 0.9), (0.5, "#c8a8ff", 0.45), (1, "#c8a8ff", 0)])
        out.append(circle(HX + 100, 600, 230, fill=glow))
        for j in range(5):
            x = HX + 40 + 30 * j
            out.append(path(str(Path().M(x, 560).Q(x - 20, 480, x + 6, 420).Q(x + 24, 370, x,
                                                                                330)),
                            fill="none", stroke="#d08ad8", stroke_width=8,
                            stroke_linecap="round"))
        bell = Path().M(HX - 10, 560).C(HX - 20, 720, HX + 220, 720, HX + 210, 560)
        bell.Q(HX + 180, 540, HX + 150, 562).Q(HX + 120, 540, HX + 90, 562)
        bell.Q(HX + 60, 540, HX + 30, 562).Q(HX + 10, 540, HX - 10, 560).Z()
        fill = doc.radial([(0, "#ffffff"), (0.6, "#e8c0ff"), (1, "#b070e0")], 0.4, 0.3, 0.8)
        out.append(path(str(bell), fill=fill, stroke="#7a3aa8", stroke_width=7))
        out.append(circle(HX + 60, 620, 9, fill="#2a1430"))
        out.append(circle(HX + 140, 620, 9, fill="#2a1430"))
        out.append(path(str(Path().M(HX + 85, 600).Q(HX + 100, 588, HX + 115, 600)), fill="none",
                        stroke="#2a1430", stroke_width=5, stroke_linecap="round"))
    elif kind == "pearl_sceptre":
        out.append(_stick(40, 680, "#f3c43c", 13, "#fff3a6"))
        cup = Path().M(HX - 110, 720)
        for i in range(5):
            x0 = HX - 110 + 44 * i
            cup.Q(x0 + 22, 690, x0 + 44, 720)
        cup.Q(HX + 70, 640, HX, 630).Q(HX - 70, 640, HX - 110, 720).Z()
        out.append(path(str(cup), fill="#ffc8dc", stroke="#b0506e", stroke_width=7,
                        stroke_linejoin="round"))
        pearl = doc.radial([(0, "#ffffff"), (0.7, "#f4eefa"), (1, "#c8b8dc")], 0.35, 0.35, 0.7)
        out.append(circle(HX, 790, 80, fill=pearl, stroke="#9080a8", stroke_width=6))
        out.append(circle(HX - 28, 820, 20, fill="#ffffff"))
        for x, y in ((HX - 120, 880), (HX + 120, 900), (HX + 100, 680)):
            out.append(_sparkle(x, y, 26, "#fff6b0"))
    elif kind == "lollipop":
        out.append(_stick(60, 560, "#ffffff", 11))
        out.append(circle(HX, 700, 160, fill="#ff8ab8", stroke="#a0205e", stroke_width=8))
        cols = ["#ffffff", "#ffe14d", "#7fe0ff"]
        for i in range(3):
            pts = []
            for j in range(40):
                t = j / 39
                a = t * 4 * math.pi + i * 2 * math.pi / 3
                r = 150 * t
                pts.append((HX + r * math.cos(a), 700 + r * math.sin(a)))
            out.append(path(str(smooth(pts, closed=False)), fill="none", stroke=cols[i],
                            stroke_width=20, stroke_linecap="round"))
        out.append(circle(HX, 700, 160, fill="none", stroke="#a0205e", stroke_width=8))
        out.append(ellipse(HX - 70, 780, 34, 18, rot=30, fill="#ffffff", fill_opacity=0.6))
    if grip:
        out.append(hand_grip())
    return "".join(out)


def _flower(x, y, r):
    out = []
    for j in range(5):
        a = 2 * math.pi * j / 5
        out.append(circle(x + r * 0.6 * math.cos(a), y + r * 0.6 * math.sin(a), r * 0.5,
                          fill="#ff6fa6", stroke="#a0205e", stroke_width=3))
    out.append(circle(x, y, r * 0.35, fill="#ffe45c"))
    return "".join(out)

