"""Ten hair styles on the rig's head, shared by the wardrobe and the makeup table.

Hair that hangs behind her is masked by the body silhouette, so the same
image can lie over the face and shoulders; the cap, fringe, front locks and
ornaments are drawn over the head.
"""

import math

from . import rig
from kit.yup import (Path, circle, ellipse, ellipse_points, group, path, ribbon, sample_spline,
                     shade, smooth, star_points, tint)

CX = rig.CX

STYLES = [
    dict(name="long waves", color="#e8559b", cap="swept", back="waves", length=-380,
         front=("L",), ornament="starfish"),
    dict(name="twin tails", color="#48a6ef", cap="fringe", back="nape", ornament="twin_tails"),
    dict(name="pearl bun", color="#f0bf48", cap="middle", back="bob_flip", ornament="bun"),
    dict(name="side braid", color="#b28ae6", cap="swept_r", back="nape", ornament="braid"),
    dict(name="curly cloud", color="#7a4630", cap="curly", back="cloud", ornament="hibiscus"),
    dict(name="high ponytail", color="#f0563f", cap="sleek", back="none", ornament="ponytail"),
    dict(name="bob", color="#52cfa6", cap="fringe", back="bob", ornament="pearl_band"),
    dict(name="space buns", color="#8756d6", cap="middle", back="straight", length=-100,
         ornament="space_buns"),
    dict(name="tiara", color="#d9d0f2", cap="middle", back="straight", length=-420,
         front=("L", "R"), ornament="tiara"),
    dict(name="flower crown", color="#245a8a", cap="middle", back="waves", length=-200,
         front=("L", "R"), ornament="flower_crown"),
]


def colours(base):
    return dict(base=base, dark=shade(base, 0.22), deep=shade(base, 0.38),
                light=tint(base, 0.35), line=shade(base, 0.55))


# Shapes ------------------------------------------------------------------


def cap_points(kind, vol=26.0):
    outer = [(CX + 198 + vol * 0.4, 650), (CX + 206 + vol * 0.7, 730), (CX + 204 + vol, 812),
             (CX + 170 + vol, 878), (CX + 100 + vol * 0.5, 926 + vol * 0.5),
             (CX, 944 + vol * 0.6), (CX - 100 - vol * 0.5, 926 + vol * 0.5),
             (CX - 170 - vol, 878), (CX - 204 - vol, 812), (CX - 206 - vol * 0.7, 730),
             (CX - 198 - vol * 0.4, 650)]
    if kind == "swept":
        inner = [(CX - 192, 660), (CX - 186, 740), (CX - 120, 782), (CX - 30, 790),
                 (CX + 60, 800), (CX + 130, 812), (CX + 182, 790), (CX + 194, 700), (CX + 196, 660)]
    elif kind == "swept_r":
        inner = [(CX - 196, 660), (CX - 194, 700), (CX - 182, 790), (CX - 130, 812),
                 (CX - 60, 800), (CX + 30, 790), (CX + 120, 782), (CX + 186, 740), (CX + 192, 660)]
    elif kind == "fringe":
        inner = [(CX - 196, 660), (CX - 190, 760), (CX - 160, 786)]
        for i in range(9):
            x = CX - 140 + 35 * i
            inner.append((x, 790 if i % 2 == 0 else 776))
        inner += [(CX + 160, 786), (CX + 190, 760), (CX + 196, 660)]
    elif kind == "curly":
        inner = [(CX - 196, 660), (CX - 190, 740)]
        for i in range(7):
            x = CX - 150 + 50 * i
            inner += [(x, 792), (x + 25, 774)]
        inner += [(CX + 190, 740), (CX + 196, 660)]
    elif kind == "sleek":
        inner = [(CX - 198, 660), (CX - 180, 780), (CX - 100, 846), (CX, 862), (CX + 100, 846),
                 (CX + 180, 780), (CX + 198, 660)]
    else:  # middle parting with curtain fringe
        inner = [(CX - 198, 660), (CX - 188, 752), (CX - 132, 818), (CX - 40, 852), (CX, 834),
                 (CX + 40, 852), (CX + 132, 818), (CX + 188, 752), (CX + 198, 660)]
    return outer + inner


def mane_points(top, bottom, widths, amp=0.0, wavelength=260.0, tips=5, phase=0.0):
    """A curtain of hair from the crown down to `bottom`, wavy edges, pointed tips."""
    right, left = [], []
    n = max(6, int((top - bottom) / 80))
    for i in range(n + 1):
        y = top - (top - bottom) * i / n
        t = i / n
        w = _interp(widths, t)
        wave = amp * math.sin((top - y) / wavelength * 2 * math.pi + phase) * min(1.0, t * 3)
        right.append((CX + w + wave, y))
        left.append((CX - w + wave * 0.8, y))
    wb = _interp(widths, 1.0)
    tip_pts = []
    for j in range(tips * 2 + 1):
        x = CX + wb - 2 * wb * j / (tips * 2)
        tip_pts.append((x, bottom - (36 if j % 2 == 0 else -10)))
    crown = [(CX + 150, 880), (CX, 920), (CX - 150, 880)]
    return right + tip_pts[1:-1] + left[::-1] + crown


def _interp(table, t):
    for (t0, v0), (t1, v1) in zip(table, table[1:]):
        if t <= t1:
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0)
    return table[-1][1]


def back_shapes(style):
    kind = style["back"]
    ln = style.get("length", -300)
    if kind == "waves":
        return [mane_points(790, ln, [(0, 236), (0.25, 252), (0.6, 282), (1, 250)], 20, 280)]
    if kind == "straight":
        return [mane_points(790, ln, [(0, 236), (0.3, 246), (1, 262)], 5, 400, tips=7)]
    if kind == "nape":
        return [mane_points(790, 470, [(0, 230), (0.6, 238), (1, 220)], 0, 300, tips=4)]
    if kind == "bob_flip":
        pts = mane_points(790, 500, [(0, 230), (0.7, 244), (1, 266)], 0, 300, tips=3)
        return [pts]
    if kind == "bob":
        return [[(CX + 230, 880), (CX + 262, 720), (CX + 252, 560), (CX + 206, 458),
                 (CX + 120, 446), (CX, 470), (CX - 120, 446), (CX - 206, 458), (CX - 252, 560),
                 (CX - 262, 720), (CX - 230, 880), (CX, 960)]]
    if kind == "cloud":
        return [ellipse_points(CX, 690, 330, 330, 28)] + [
            ellipse_points(CX + 300 * math.cos(a), 690 + 300 * math.sin(a), 78, 78, 14)
            for a in [i * math.pi / 7 - math.pi / 2 for i in range(15)]
        ]
    return []


def front_lock(side, style):
    s = -1 if side == "L" else 1
    end = max(style.get("length", -300) + 80, -40)
    wav = 16 if style["back"] == "waves" else 3
    spine = [(CX + s * 194, 690)]
    for i in range(6):
        t = i / 5
        y = 560 + (end - 560) * t
        # tucked out behind the ear at the top, falling forward below it
        tuck = 12 * (1 - t) ** 3
        spine.append((CX + s * (200 + tuck + 14 * t + wav * math.sin(t * 5)), y))
    return ribbon(spine, [(0, 22), (0.15, 34), (0.4, 40), (0.85, 24), (1, 3)], 8)


# Strands and shine -------------------------------------------------------


def cap_strands(c):
    out = []
    for dx in (-120, -60, 10, 80, 140):
        p = Path().M(CX + dx * 0.35, 930).Q(CX + dx * 1.05, 900, CX + dx * 1.25, 800)
        out.append(path(str(p), fill="none", stroke=c["dark"], stroke_width=5,
                        stroke_linecap="round", stroke_opacity=0.55))
    shine = ribbon([(CX - 140, 872), (CX - 60, 912), (CX + 40, 918), (CX + 130, 888)],
                   [(0, 4), (0.5, 14), (1, 4)], 8)
    out.append(path(str(shine), fill=c["light"], fill_opacity=0.7))
    return "".join(out)


def back_strands(style, c):
    out = []
    if style["back"] in ("waves", "straight"):
        ln = style.get("length", -300)
        amp = 20 if style["back"] == "waves" else 4
        for dx in (-200, -140, 140, 200):
            pts = []
            for i in range(9):
                y = 760 - (760 - ln - 60) * i / 8
                pts.append((CX + dx * (1 + 0.12 * i / 8) + amp * math.sin(i * 1.1), y))
            out.append(path(str(smooth(pts, closed=False)), fill="none", stroke=c["deep"],
                            stroke_width=5, stroke_linecap="round", stroke_opacity=0.5))
    return "".join(out)


# Ornaments ---------------------------------------------------------------


def _starfish(cx, cy, r, col):
    pts = star_points(cx, cy, r, r * 0.45, 5, 100)
    return (path(str(smooth(pts, tension=0.08)), fill=col, stroke=shade(col, 0.45),
                 stroke_width=4, stroke_linejoin="round")
            + "".join(circle(cx + r * 0.5 * math.cos(math.radians(100 + 72 * i)),
                             cy + r * 0.5 * math.sin(math.radians(100 + 72 * i)), 3.5,
                             fill=tint(col, 0.55)) for i in range(5))
            + circle(cx, cy, 5, fill=tint(col, 0.5)))


def _flower(cx, cy, r, col, centre="#ffd84a", petals=5):
    out = []
    for i in range(petals):
        a = 2 * math.pi * i / petals + 0.3
        out.append(ellipse(cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a), r * 0.55,
                           r * 0.38, rot=math.degrees(a), fill=col, stroke=shade(col, 0.4),
                           stroke_width=3))
    out.append(circle(cx, cy, r * 0.28, fill=centre, stroke=shade(centre, 0.4), stroke_width=2.5))
    return "".join(out)


def _pearl(cx, cy, r):
    return (circle(cx, cy, r, fill="#fbf6ff", stroke="#a892b8", stroke_width=max(1.5, r * 0.22))
            + circle(cx - r * 0.35, cy + r * 0.35, r * 0.32, fill="#ffffff"))


def _bow(cx, cy, s, col):
    line = shade(col, 0.45)
    left = Path().M(cx, cy).C(cx - s * 0.6, cy + s * 0.7, cx - s * 1.2, cy + s * 0.5,
                             cx - s * 1.1, cy).C(cx - s * 1.2, cy - s * 0.5, cx - s * 0.6,
                                                 cy - s * 0.7, cx, cy).Z()
    right = Path().M(cx, cy).C(cx + s * 0.6, cy + s * 0.7, cx + s * 1.2, cy + s * 0.5,
                               cx + s * 1.1, cy).C(cx + s * 1.2, cy - s * 0.5, cx + s * 0.6,
                                                   cy - s * 0.7, cx, cy).Z()
    return (path(str(left), fill=col, stroke=line, stroke_width=4)
            + path(str(right), fill=col, stroke=line, stroke_width=4)
            + circle(cx, cy, s * 0.26, fill=tint(col, 0.2), stroke=line, stroke_width=4))


def _hair_fill(doc, c, top=960, bottom=400):
    return doc.linear([(0, c["light"]), (0.25, c["base"]), (1, c["dark"])], 0, top, 0, bottom,
                      user=True)


def _tail_ribbon(doc, c, spine, widths):
    shape = ribbon(spine, widths, 8)
    return path(str(shape), fill=_hair_fill(doc, c, spine[0][1], spine[-1][1]), stroke=c["line"],
                stroke_width=6, stroke_linejoin="round")


def ornament_back(doc, style, c):
    """Ornament parts that hang behind the body (masked with the back hair)."""
    o = style["ornament"]
    out = []
    if o == "twin_tails":
        for s in (-1, 1):
            spine = [(CX + s * 230, 830), (CX + s * 320, 720), (CX + s * 330, 520),
                     (CX + s * 290, 320), (CX + s * 320, 140), (CX + s * 280, 20)]
            out.append(_tail_ribbon(doc, c, spine, [(0, 50), (0.3, 80), (0.75, 60), (1, 6)]))
            for i in range(4):
                y = 640 - 140 * i
                out.append(path(str(Path().M(CX + s * 300, y + 60).Q(CX + s * 340, y,
                                                                      CX + s * 300, y - 60)),
                                fill="none", stroke=c["deep"], stroke_width=5, stroke_opacity=0.5,
                                stroke_linecap="round"))
    if o == "ponytail":
        spine = [(CX + 150, 930), (CX + 270, 900), (CX + 300, 720), (CX + 270, 520),
                 (CX + 300, 330), (CX + 272, 170)]
        out.append(_tail_ribbon(doc, c, spine, [(0, 56), (0.3, 84), (0.8, 52), (1, 6)]))
    return "".join(out)


def ornament_under_cap(doc, style, c):
    """Buns sit under the cap's edge."""
    o = style["ornament"]
    fill = _hair_fill(doc, c, 1090, 880)
    out = []
    if o == "bun":
        out.append(circle(CX, 946, 84, fill=fill, stroke=c["line"], stroke_width=6))
        for a0 in (0.3, 1.6, 2.9):
            p = Path().M(CX + 64 * math.cos(a0), 946 + 64 * math.sin(a0))
            p.Q(CX + 16 * math.cos(a0 + 1), 946 + 16 * math.sin(a0 + 1), CX - 48 * math.cos(a0 + 2),
                946 + 48 * math.sin(a0 + 2))
            out.append(path(str(p), fill="none", stroke=c["dark"], stroke_width=5,
                            stroke_linecap="round", stroke_opacity=0.6))
    if o == "space_buns":
        for s in (-1, 1):
            bx, by = CX + s * 168, 910
            out.append(circle(bx, by, 84, fill=fill, stroke=c["line"], stroke_width=6))
            out.append(path(str(Path().M(bx - 50, by + 20).Q(bx, by + 70, bx + 50, by + 10)),
                            fill="none", stroke=c["dark"], stroke_width=5, stroke_opacity=0.6,
                            stroke_linecap="round"))
    return "".join(out)


def ornament_front(doc, style, c, tucked=None):
    o = style["ornament"]
    out = []
    if o == "starfish":
        out.append(_starfish(CX + 172, 818, 44, "#ff9a3c"))
    elif o == "twin_tails":
        for s in (-1, 1):
            out.append(_bow(CX + s * 226, 836, 40, "#ff6fae"))
    elif o == "bun":
        for i in range(9):
            a = math.pi * (1.08 + 0.84 * i / 8)
            out.append(_pearl(CX + 88 * math.cos(a), 932 + 30 * math.sin(a), 12))
        for s in (-1, 1):
            p = [(CX + s * 190, 700), (CX + s * 206, 640), (CX + s * 196, 590),
                 (CX + s * 214, 540)]
            out.append(path(str(ribbon(p, [(0, 10), (0.6, 9), (1, 3)], 6)),
                            fill=_hair_fill(doc, c), stroke=c["line"], stroke_width=4,
                            mask=tucked))
    elif o == "braid":
        out.append(_braid(doc, c))
    elif o == "hibiscus":
        out.append(_flower(CX - 214, 800, 70, "#ff5d8f", "#ffe45c"))
        out.append(ellipse(CX - 150, 760, 26, 12, rot=-30, fill="#4fc27a", stroke="#23794a",
                           stroke_width=3))
    elif o == "ponytail":
        out.append(_bow(CX + 150, 928, 42, "#ffd23f"))
    elif o == "pearl_band":
        for i in range(13):
            a = math.pi * (0.08 + 0.84 * i / 12)
            out.append(_pearl(CX + 214 * math.cos(a), 770 + 150 * math.sin(a), 13))
    elif o == "tiara":
        out.append(_tiara(doc))
    elif o == "flower_crown":
        cols = ["#ff8ab8", "#ffffff", "#ffd84a", "#ff8ab8", "#b8f0ff", "#ffffff", "#ffd84a"]
        for i, col in enumerate(cols):
            a = math.pi * (0.12 + 0.76 * i / 6)
            x, y = CX + 222 * math.cos(a), 780 + 150 * math.sin(a)
            out.append(ellipse(x + 18, y - 16, 16, 8, rot=-20, fill="#5ccf86", stroke="#2a8a50",
                               stroke_width=2.5))
            out.append(_flower(x, y, 34, col, "#ffb13b" if col != "#ffd84a" else "#ff7a3a"))
    return "".join(out)


def _braid(doc, c):
    out = []
    spine = [(CX + 170, 540), (CX + 200, 400), (CX + 196, 250), (CX + 214, 100),
             (CX + 204, -60)]
    pts = sample_spline(spine, 6)
    fill = _hair_fill(doc, c, 560, -60)
    out.append(path(str(ribbon(spine, [(0, 40), (1, 26)], 8)), fill=c["dark"], stroke=c["line"],
                    stroke_width=5))
    n = 14
    for i in range(n):
        t = i / (n - 1)
        x, y = pts[int(t * (len(pts) - 1))]
        w = 34 - 12 * t
        s = 1 if i % 2 else -1
        tilt = 35 * s
        out.append(ellipse(x + s * w * 0.45, y, w * 0.95, 24 - 5 * t, rot=tilt, fill=fill,
                           stroke=c["line"], stroke_width=4.5))
    x, y = pts[-1]
    tuft = Path().M(x - 20, y - 6).Q(x - 34, y - 60, x - 6, y - 90).Q(x + 6, y - 60, x + 14,
                                                                     y - 92)
    tuft.Q(x + 36, y - 50, x + 20, y - 6).Z()
    out.append(path(str(tuft), fill=fill, stroke=c["line"], stroke_width=5))
    out.append(_shell_tie(x, y + 2))
    return "".join(out)


def _shell_tie(cx, cy):
    col = "#ffb0c8"
    p = Path().M(cx - 26, cy + 6)
    for i in range(5):
        a0 = math.pi * (1 - i / 5)
        a1 = math.pi * (1 - (i + 1) / 5)
        p.Q(cx + 34 * math.cos((a0 + a1) / 2), cy + 6 + 34 * math.sin((a0 + a1) / 2),
            cx + 28 * math.cos(a1), cy + 6 + 28 * math.sin(a1))
    p.L(cx, cy - 16).Z()
    return path(str(p), fill=col, stroke=shade(col, 0.45), stroke_width=4, stroke_linejoin="round")


def _tiara(doc):
    gold = doc.linear([(0, "#fff3a6"), (0.5, "#f3c43c"), (1, "#c8901c")], 0, 0, 0, 1)
    p = Path().M(CX - 150, 872)
    tips = [(CX - 120, 930), (CX - 80, 900), (CX - 40, 960), (CX, 1010), (CX + 40, 960),
            (CX + 80, 900), (CX + 120, 930)]
    prev = (CX - 150, 872)
    for i, tp in enumerate(tips):
        p.Q((prev[0] + tp[0]) / 2, max(prev[1], tp[1]) - 10, *tp)
        prev = tp
    p.L(CX + 150, 872).Q(CX, 900, CX - 150, 872).Z()
    out = path(str(p), fill=gold, stroke="#9a6a10", stroke_width=5, stroke_linejoin="round")
    out += circle(CX, 944, 20, fill="#ff5fa8", stroke="#a0205e", stroke_width=4)
    out += circle(CX - 6, 950, 6, fill="#ffffff", fill_opacity=0.8)
    for s in (-1, 1):
        out += circle(CX + s * 80, 902, 11, fill="#6fd8ff", stroke="#2a7aa8", stroke_width=3)
    return out


# Whole style -------------------------------------------------------------


def _back_layer(doc, style, c, pose, mask_body=True):
    back_fill = doc.linear([(0, c["dark"]), (1, c["deep"])], 0, 900, 0, -300, user=True)
    back = "".join(path(str(smooth(pts)), fill=back_fill, stroke=c["line"], stroke_width=6,
                        stroke_linejoin="round") for pts in back_shapes(style))
    back += back_strands(style, c) + ornament_back(doc, style, c)
    tilt = rig.head_transform(pose)
    if not mask_body:
        return group(back, transform=tilt)
    m = doc.mask("<rect x='-5000' y='-5000' width='10000' height='10000' fill='#fff'/>"
                 + group(rig.silhouette(pose), fill="#000"))
    return group(group(back, transform=tilt), mask=m)


def draw_hair_back_only(doc, k, pose):
    """Only the hair that hangs behind her (under the spa towel)."""
    style = STYLES[k - 1]
    return _back_layer(doc, style, colours(style["color"]), pose)


def draw_hair(doc, k, pose=None, mask_body=True):
    """Hair item k on the rig; behind-parts masked by her silhouette."""
    pose = pose or rig.Pose()
    style = STYLES[k - 1]
    c = colours(style["color"])
    fill = _hair_fill(doc, c)
    tilt = rig.head_transform(pose)
    back_layer = _back_layer(doc, style, c, pose, mask_body)
    cap = path(str(smooth(cap_points(style["cap"]))), fill=fill, stroke=c["line"],
               stroke_width=6, stroke_linejoin="round")
    front = ornament_under_cap(doc, style, c) + cap + cap_strands(c)
    locks = "".join(path(str(front_lock(side, style)), fill=fill, stroke=c["line"],
                         stroke_width=6) for side in style.get("front", ()))
    front += group(locks, mask=behind_ears(doc))
    front += ornament_front(doc, style, c, behind_ears(doc))
    return back_layer + group(front, transform=tilt)


def behind_ears(doc):
    """Mask for hair tucked behind her ears, so the ears (and earrings) show."""
    ears = "".join(path(str(rig.ear_path(side))) for side in "LR")
    return doc.mask("<rect x='-5000' y='-5000' width='10000' height='10000' fill='#fff'/>"
                    + group(ears, fill="#000", stroke="#000", stroke_width=2 * rig.OW,
                            stroke_linejoin="round"))
