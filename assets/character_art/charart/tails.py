"""Ten fish tails, from the hips down, with scales and fins."""

import math

from . import rig
from kit.yup import (Path, circle, ellipse, group, heart_path, outlined, path, ribbon,
                     ribbon_points, sample_spline, shade, smooth, star_points, tint)

CX = rig.CX

TAILS = [
    dict(color="#2ec4b6", fin="fluke", pattern="scales"),
    dict(color="#ff7eb6", fin="frilly", pattern="scales", belt="pearls"),
    dict(color="#8a5cf0", fin="fan", pattern="stars"),
    dict(color="#f2b434", fin="fluke", pattern="scales", belt="shells"),
    dict(color="#ff6f7a", fin="fluke", pattern="rainbow"),
    dict(color="#ff7a42", fin="fan", pattern="spots"),
    dict(color="#2a62d6", fin="long", pattern="scales", belt="pearls"),
    dict(color="#5fdcaa", fin="long", pattern="scales", frills=True),
    dict(color="#b4a8ec", fin="frilly", pattern="shimmer"),
    dict(color="#e0307a", fin="fluke", pattern="hearts", belt="gold"),
]

WIDTHS = [(0, 164), (0.12, 190), (0.35, 172), (0.62, 118), (0.88, 70), (1.0, 54)]
FIN_SCALE = 1.25
CURLED_FIN_SCALE = 1.05


def spine(bend=0.0):
    base = [(CX, -250), (370, -700), (430, -1250), (530, -1800), (590, -2200), (604, -2380)]
    out = []
    for i, (x, y) in enumerate(base):
        t = i / (len(base) - 1)
        out.append((x + bend * 160 * t * t, y + abs(bend) * 30 * t * t))
    return out


def curled_spine(bend=0.0):
    """Sitting pose: the tail drops from the hips, sweeps right and lifts its fin.

    Kept high enough that the whole tail stays above the menu's play button."""
    base = [(CX, -250), (372, -620), (420, -930), (560, -1110), (800, -1150), (1010, -1060),
            (1130, -880)]
    out = []
    for i, (x, y) in enumerate(base):
        t = max(0.0, (i - 2) / (len(base) - 3))
        # the swish lifts or lowers the far end about the bottom of the curl
        out.append((x - bend * 40 * t * t, y + bend * 150 * t * t))
    return out


CURLED_WIDTHS = [(0, 164), (0.12, 186), (0.35, 160), (0.62, 112), (0.88, 70), (1.0, 54)]


def body_points(bend=0.0):
    return ribbon_points(spine(bend), WIDTHS, 10)


def fin_shape(kind, root, angle, k=FIN_SCALE):
    """Closed point list of the tail fin, hanging from root and turned by angle (deg)."""
    rx, ry = root
    if kind == "fan":
        pts = [(-60, 10), (-220, -120), (-330, -300), (-260, -380)]
        for i in range(9):
            a = math.pi * (1.15 + 0.7 * i / 8)
            pts.append((330 * math.cos(a) * 1.02, -120 + 300 * math.sin(a)))
        pts += [(260, -380), (330, -300), (220, -120), (60, 10)]
    elif kind == "long":
        pts = [(-50, 10), (-190, -160), (-330, -360), (-300, -450), (-150, -380), (-40, -270),
               (0, -230), (40, -270), (150, -390), (310, -450), (340, -360), (190, -150),
               (50, 10)]
    elif kind == "frilly":
        pts = [(-50, 10), (-200, -140), (-330, -330), (-290, -380)]
        for i in range(6):
            t = i / 5
            pts.append((-250 + 220 * t, -360 + 120 * t + (24 if i % 2 else 0)))
        pts.append((0, -230))
        for i in range(6):
            t = i / 5
            pts.append((30 + 220 * t, -240 - 120 * t + (24 if i % 2 == 0 else 0)))
        pts += [(300, -380), (330, -330), (200, -140), (50, 10)]
    else:  # fluke
        pts = [(-50, 10), (-180, -120), (-320, -320), (-300, -390), (-170, -330), (-40, -260),
               (0, -230), (40, -260), (170, -330), (310, -380), (330, -320), (190, -120),
               (50, 10)]
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)
    return [(rx + k * (x * c - y * s), ry + k * (x * s + y * c)) for x, y in pts]


def scale_pattern(doc, col):
    pid = doc.uid("p")
    line = shade(col, 0.28)
    hi = tint(col, 0.35)
    w, h = 56, 40
    tile = (
        "<pattern id='%s' patternUnits='userSpaceOnUse' width='%d' height='%d'>"
        "<path d='M0,0 Q%d,%d %d,0' fill='none' stroke='%s' stroke-width='4'/>"
        "<path d='M-%d,%d Q0,%d %d,%d M%d,%d Q%d,%d %d,%d' fill='none' stroke='%s' "
        "stroke-width='4'/>"
        "<path d='M%d,6 Q%d,18 %d,6' fill='none' stroke='%s' stroke-width='3' "
        "stroke-opacity='0.7'/></pattern>"
        % (pid, w, h, w // 2, h, w, line, w // 2, h // 2, h * 3 // 2, w // 2, h // 2, w // 2,
           h // 2, w, h * 3 // 2, w * 3 // 2, h // 2, line, 12, w // 2, w - 12, hi))
    doc.add_def(tile)
    return "url(#%s)" % pid


def _fin_fill(doc, col):
    return doc.linear([(0, tint(col, 0.15)), (0.6, tint(col, 0.45)), (1, tint(col, 0.7))],
                      0, 0, 0, 1)


def _fin_ribs(pts, root, col):
    out = []
    for q in pts[2:-2:2]:
        out.append(path(str(Path().M(root[0], root[1]).Q((root[0] + q[0]) / 2 + 10,
                                                          (root[1] + q[1]) / 2,
                                                          q[0] * 0.88 + root[0] * 0.12,
                                                          q[1] * 0.88 + root[1] * 0.12)),
                        fill="none", stroke=shade(col, 0.2), stroke_width=5, stroke_opacity=0.5,
                        stroke_linecap="round"))
    return "".join(out)


def _belt(kind, col):
    out = []
    ys = lambda x: -262 - 8 * math.cos((x - CX) / 160)
    if kind == "pearls":
        for i in range(11):
            x = CX - 160 + 32 * i
            out.append(circle(x, ys(x), 15, fill="#fbf6ff", stroke="#a08cb4", stroke_width=3.5))
            out.append(circle(x - 5, ys(x) + 5, 4.5, fill="#ffffff"))
    elif kind == "gold":
        p = Path().M(CX - 172, -250).Q(CX, -282, CX + 172, -250).L(CX + 172, -290)
        p.Q(CX, -322, CX - 172, -290).Z()
        out.append(path(str(p), fill="#f4c542", stroke="#9a6a10", stroke_width=4))
        out.append(path(str(heart_path(CX, -292, 24)), fill="#ff5fa8", stroke="#a0205e",
                        stroke_width=4))
    elif kind == "shells":
        for i in range(6):
            x = CX - 150 + 60 * i
            y = ys(x)
            fan = Path().M(x, y - 20)
            for j in range(5):
                a = math.pi * (0.15 + 0.7 * j / 4)
                fan.L(x - 26 * math.cos(a), y + 4 + 22 * math.sin(a))
            fan.Z()
            out.append(path(str(fan), fill="#fff0d8", stroke="#b08050", stroke_width=3.5,
                            stroke_linejoin="round"))
    return "".join(out)


def _fin_frame(sp, bend, curled):
    """Fin root, rib root and turn (deg) at the end of the spine."""
    if not curled:
        root = sp[-1]
        return (root[0], root[1] + 30), (root[0], root[1] + 20), bend * 16
    (x0, y0), (x1, y1) = sp[-2], sp[-1]
    d = math.hypot(x1 - x0, y1 - y0) or 1.0
    dx, dy = (x1 - x0) / d, (y1 - y0) / d
    ang = math.degrees(math.atan2(dx, -dy)) + bend * 12
    return (x1 - dx * 30, y1 - dy * 30), (x1 - dx * 20, y1 - dy * 20), ang


def draw_tail(doc, k, bend=0.0, curled=False):
    """Tail k; `curled` is the menu's sitting pose, otherwise it hangs straight down."""
    style = TAILS[k - 1]
    col = style["color"]
    line = shade(col, 0.5)
    if curled:
        sp = curled_spine(bend)
        body_pts = ribbon_points(sp, CURLED_WIDTHS, 10)
    else:
        sp = spine(bend)
        body_pts = body_points(bend)
    fin_root, rib_root, ang = _fin_frame(sp, bend, curled)
    fin_pts = fin_shape(style["fin"], fin_root, ang, CURLED_FIN_SCALE if curled else FIN_SCALE)
    fin = smooth(fin_pts)
    body = smooth(body_pts[::2] if len(body_pts) > 60 else body_pts)
    # scalloped waist over the hips
    top_y = -250
    waist = Path().M(CX - 176, top_y - 10)
    for i in range(8):
        xa = CX - 176 + 44 * i
        waist.Q(xa + 22, top_y + 40, xa + 44, top_y - 10)
    waist.L(CX + 176, top_y - 80).L(CX - 176, top_y - 80).Z()
    out = []
    out.append(path(str(fin), fill=_fin_fill(doc, col), stroke=line, stroke_width=7,
                    stroke_linejoin="round"))
    out.append(_fin_ribs(fin_pts, rib_root, col))
    if style.get("frills"):
        for s in (-1, 1):
            fr = [(CX + s * 150, -520), (CX + s * 300, -600), (CX + s * 330, -760),
                  (CX + s * 240, -720), (CX + s * 270, -860), (CX + s * 160, -760)]
            out.append(path(str(smooth(fr)), fill=_fin_fill(doc, col), stroke=line,
                            stroke_width=6, stroke_linejoin="round"))
    shapes = path(str(body)) + path(str(waist))
    if curled:
        # a side-lit gradient cannot follow the curl: flat base, edges shaded below
        base = col
    else:
        base = doc.linear([(0, shade(col, 0.25)), (0.3, col), (0.55, tint(col, 0.2)),
                           (1, shade(col, 0.3))], 180, 0, 760, 0, user=True)
    out.append(outlined(shapes, base, line, 7))
    clip = doc.clip(shapes)
    shape = "M-2000,2000 L3000,2000 L3000,-4000 L-2000,-4000 Z"
    deco = []
    pattern = style["pattern"]
    if pattern == "scales":
        deco.append(path(shape, fill=scale_pattern(doc, col)))
    elif pattern == "rainbow":
        bands = ["#ff6f7a", "#ffa24a", "#ffe066", "#6fe08a", "#5ab8ff", "#9a7aff"]
        for i, bc in enumerate(bands):
            y0 = -250 - 360 * i
            deco.append(path(str(Path().M(-400, y0).L(1400, y0 + 80).L(1400, y0 - 300)
                                 .L(-400, y0 - 380).Z()), fill=bc, fill_opacity=0.85))
        deco.append(path(shape, fill=scale_pattern(doc, "#ffffff"), fill_opacity=0.35))
    elif pattern == "stars":
        pts = sample_spline(sp, 4)
        for i, (x, y) in enumerate(pts[1:-1]):
            off = 70 if i % 2 else -60
            deco.append(path(str(smooth(star_points(x + off, y, 24, 10), tension=0)),
                             fill="#fff3a8", fill_opacity=0.9))
        deco.append(path(shape, fill=scale_pattern(doc, col), fill_opacity=0.5))
    elif pattern == "spots":
        pts = sample_spline(sp, 3)
        for i, (x, y) in enumerate(pts[1:]):
            off = 60 if i % 2 else -50
            deco.append(ellipse(x + off, y, 46, 34, rot=20 * (i % 3 - 1), fill="#fff4e8",
                                fill_opacity=0.95))
        deco.append(path(shape, fill=scale_pattern(doc, col), fill_opacity=0.45))
    elif pattern == "shimmer":
        deco.append(path(shape, fill=scale_pattern(doc, "#ffffff"), fill_opacity=0.55))
        for i in range(5):
            x, y = sample_spline(sp, 3)[2 + 2 * i]
            deco.append(path(str(smooth(star_points(x - 40, y + 30, 20, 5, 4), tension=0)),
                             fill="#ffffff"))
    elif pattern == "hearts":
        pts = sample_spline(sp, 3)
        for i, (x, y) in enumerate(pts[1:]):
            off = 60 if i % 2 else -55
            deco.append(path(str(heart_path(x + off, y, 26)), fill="#ffd0e4", fill_opacity=0.9))
        deco.append(path(shape, fill=scale_pattern(doc, col), fill_opacity=0.4))
    if curled:
        deco.append(path(str(body), fill="none", stroke=shade(col, 0.3), stroke_width=90,
                         stroke_opacity=0.4))
        hl = [(x - 50, y + 40) for x, y in sp[:-1]]
    else:
        hl = [(x - 70, y) for x, y in sp[:-1]]
    deco.append(path(str(ribbon(hl, [(0, 18), (0.5, 26), (1, 6)], 8)), fill="#ffffff",
                     fill_opacity=0.28))
    out.append(group("".join(deco), clip_path=clip))
    out.append(_belt(style.get("belt"), col))
    return "".join(out)
