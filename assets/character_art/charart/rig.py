"""The one character, drawn once in rig units (y up).

Rig units are the makeup table's design units: the makeup scene shows the rig
1:1, the wardrobe at 0.23, the spa at about 1.19, the main menu at 0.2.
Everything that sits on her body is drawn against the landmarks below.
"""

import math
from dataclasses import dataclass

from kit.yup import (Path, circle, ellipse, ellipse_points, group, outlined, path, ribbon, smooth,
                     rotate_about, mix)

CX = 364.0
EYE_Y = 668.0
EYE_DX = 88.0
EYES = {"L": (CX - EYE_DX, EYE_Y), "R": (CX + EYE_DX, EYE_Y)}
SIDE = {"L": -1, "R": 1}  # direction of the eye's outer corner
NOSE = (CX, 598.0)
LIPS = (CX, 511.0)
CHEEKS = {"L": (258.0, 584.0), "R": (470.0, 584.0)}
EARS = {"L": (172.0, 612.0), "R": (556.0, 612.0)}
LOBES = {"L": (168.0, 576.0), "R": (560.0, 576.0)}
HEAD_TOP = 874.0
CHIN_Y = 438.0
NECK_PIVOT = (CX, 450.0)
NECK_BASE_Y = 350.0
SHOULDERS = {"L": (142.0, 214.0), "R": (586.0, 214.0)}
WRIST_L = (-249.0, -628.0)
ELBOW_L = (-52.0, -205.0)
HOLD_HAND = (1132.0, 258.0)

OW = 7.0  # outline width of the body

SKIN = "#ffe2cf"
SKIN_MID = "#fcd0b8"
SKIN_SHADE = "#f1ad92"
SKIN_LINE = "#b8705a"
BLUSH_BASE = "#ff8fa3"
EYE_LINE = "#4a2438"


@dataclass
class Pose:
    right_arm: str = "hold"  # "hold" (a prop in the hand) or "wave"
    wave: float = 0.0  # forearm swing in degrees while waving
    head_tilt: float = 0.0  # degrees, counter-clockwise
    tail_bend: float = 0.0  # -1 .. 1
    blink: bool = False


# Head --------------------------------------------------------------------


def head_path():
    p = Path().M(CX, HEAD_TOP)
    p.C(CX + 114, HEAD_TOP, CX + 202, 800, CX + 202, 668)
    p.C(CX + 202, 560, CX + 156, 478, CX + 76, 452)
    p.C(CX + 46, 442, CX + 22, CHIN_Y, CX, CHIN_Y)
    p.C(CX - 22, CHIN_Y, CX - 46, 442, CX - 76, 452)
    p.C(CX - 156, 478, CX - 202, 560, CX - 202, 668)
    p.C(CX - 202, 800, CX - 114, HEAD_TOP, CX, HEAD_TOP)
    return p.Z()


def face_region_path(top=800.0):
    """The front of the face below `top`, for masks and lather."""
    p = Path().M(CX - 190, top)
    p.C(CX - 200, 740, CX - 202, 700, CX - 202, 668)
    p.C(CX - 202, 560, CX - 156, 478, CX - 76, 452)
    p.C(CX - 46, 442, CX - 22, CHIN_Y, CX, CHIN_Y)
    p.C(CX + 22, CHIN_Y, CX + 46, 442, CX + 76, 452)
    p.C(CX + 156, 478, CX + 202, 560, CX + 202, 668)
    p.C(CX + 202, 700, CX + 200, 740, CX + 190, top)
    p.C(CX + 120, top + 14, CX - 120, top + 14, CX - 190, top)
    return p.Z()


def ear_path(side):
    x, y = EARS[side]
    s = SIDE[side]
    p = Path().M(x - s * 14, y + 44)
    p.C(x + s * 30, y + 58, x + s * 40, y + 2, x + s * 22, y - 22)
    p.C(x + s * 12, y - 40, x - s * 4, y - 46, x - s * 14, y - 34)
    return p.Z()


def neck_path():
    p = Path().M(CX - 44, 480)
    p.L(CX + 44, 480)
    p.C(CX + 46, 420, CX + 48, 385, CX + 64, NECK_BASE_Y)
    p.L(CX - 64, NECK_BASE_Y)
    p.C(CX - 48, 385, CX - 46, 420, CX - 44, 480)
    return p.Z()


TRUNK_HALF = [
    (300, 356), (236, 326), (170, 300), (128, 272), (112, 226), (138, 160), (186, 104),
    (196, 20), (204, -100), (218, -220), (226, -300), (222, -400), (218, -480), (214, -600),
]


def trunk_points():
    right = [(2 * CX - x, y) for x, y in reversed(TRUNK_HALF)]
    return list(TRUNK_HALF) + right + [(CX, 366)]


def trunk_path():
    return smooth(trunk_points())


# Arms --------------------------------------------------------------------


def _unit(dx, dy):
    d = math.hypot(dx, dy) or 1.0
    return dx / d, dy / d


def _rot(p, c, deg):
    a = math.radians(deg)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * math.cos(a) - y * math.sin(a), c[1] + x * math.sin(a) + y * math.cos(a))


ARM_WIDTHS = [(0, 60), (0.2, 58), (0.5, 46), (1.0, 33)]


def left_arm_shapes():
    s = SHOULDERS["L"]
    e, w = ELBOW_L, WRIST_L
    arm = ribbon([s, ((s[0] + e[0]) / 2 - 6, (s[1] + e[1]) / 2), e,
                  ((e[0] + w[0]) / 2, (e[1] + w[1]) / 2), w], ARM_WIDTHS)
    dx, dy = _unit(w[0] - e[0], w[1] - e[1])
    ang = math.atan2(dy, dx)
    hc = (w[0] + dx * 60, w[1] + dy * 60)
    palm = ellipse_points(hc[0], hc[1], 60, 40, 20, ang)
    thumb_c = (w[0] + dx * 46 - dy * 36, w[1] + dy * 46 + dx * 36)
    thumb = ellipse_points(thumb_c[0], thumb_c[1], 32, 16, 14, ang - 0.5)
    return [str(arm), str(smooth(palm)), str(smooth(thumb)), circle_path(s[0], s[1], 66),
            circle_path(w[0], w[1], 38)]


def right_arm_joints(pose):
    s = SHOULDERS["R"]
    if pose.right_arm == "hold":
        e = (930.0, -120.0)
        w = (1110.0, 190.0)
        return s, e, w, HOLD_HAND
    e = (905.0, -60.0)
    w0 = (1040.0, 330.0)
    w = _rot(w0, e, -pose.wave)
    dx, dy = _unit(w[0] - e[0], w[1] - e[1])
    return s, e, w, (w[0] + dx * 62, w[1] + dy * 62)


def right_arm_shapes(pose):
    s, e, w, h = right_arm_joints(pose)
    arm = ribbon([s, ((s[0] + e[0]) / 2 + 8, (s[1] + e[1]) / 2 - 10), e,
                  ((e[0] + w[0]) / 2 + 10, (e[1] + w[1]) / 2), w], ARM_WIDTHS)
    shapes = [str(arm), circle_path(s[0], s[1], 66), circle_path(e[0], e[1], 48),
              circle_path(w[0], w[1], 38)]
    if pose.right_arm == "hold":
        shapes.append(circle_path(h[0], h[1], 56))
    else:
        dx, dy = _unit(w[0] - e[0], w[1] - e[1])
        ang = math.atan2(dy, dx)
        shapes.append(str(smooth(ellipse_points(h[0], h[1], 40, 50, 20, ang + math.pi / 2))))
        for k, off in enumerate((-0.5, -0.17, 0.17, 0.5)):
            a = ang + off * 0.9
            ln = 62 if k in (1, 2) else 52
            fx, fy = h[0] + math.cos(a) * 40, h[1] + math.sin(a) * 40
            shapes.append(str(ribbon([(fx, fy), (fx + math.cos(a) * ln, fy + math.sin(a) * ln)],
                                     [(0, 12), (1, 10)], round_end=True)))
        ta = ang - 1.2
        tx, ty = h[0] + math.cos(ta) * 36, h[1] + math.sin(ta) * 36
        shapes.append(str(ribbon([(tx, ty), (tx + math.cos(ta + 0.5) * 44,
                                             ty + math.sin(ta + 0.5) * 44)],
                                 [(0, 14), (1, 11)], round_end=True)))
    return shapes


def circle_path(cx, cy, r):
    return str(smooth(ellipse_points(cx, cy, r, r, 16)))


# Whole body --------------------------------------------------------------


def body_shapes(pose, with_head=True):
    shapes = left_arm_shapes() + right_arm_shapes(pose) + [str(trunk_path()), str(neck_path())]
    head = [str(ear_path("L")), str(ear_path("R")), str(head_path())] if with_head else []
    return shapes, head


def silhouette(pose):
    """Black body shapes for masks (hair hangs behind all of these)."""
    shapes, head = body_shapes(pose)
    body = "".join(path(d) for d in shapes)
    top = "".join(path(d) for d in head)
    return body + group(top, transform=head_transform(pose))


def head_transform(pose):
    if not pose.head_tilt:
        return None
    return rotate_about(pose.head_tilt, *NECK_PIVOT)


def skin_fills(doc):
    head = doc.radial([(0, "#fff1e6"), (0.55, SKIN), (1, SKIN_MID)], 0.45, 0.38, 0.62)
    body = doc.linear([(0, SKIN_MID), (0.3, SKIN), (0.7, SKIN), (1, SKIN_MID)], 150, 0, 578, 0,
                      user=True)
    return head, body


def draw_body(doc, pose):
    """Arms, trunk and neck (without the head), outlined as one shape."""
    shapes, _ = body_shapes(pose, with_head=False)
    _, body_fill = skin_fills(doc)
    body = outlined("".join(path(d) for d in shapes), body_fill, SKIN_LINE, OW)
    # soft shading: collarbones, armpits, under the chin
    shade = doc.radial([(0, SKIN_SHADE, 0.85), (1, SKIN_SHADE, 0)], 0.5, 0.35, 0.5)
    details = [
        ellipse(CX, 440, 70, 40, fill=shade),
        path(str(Path().M(CX - 120, 300).Q(CX - 70, 286, CX - 24, 296)), fill="none",
             stroke=SKIN_SHADE, stroke_width=6, stroke_linecap="round"),
        path(str(Path().M(CX + 120, 300).Q(CX + 70, 286, CX + 24, 296)), fill="none",
             stroke=SKIN_SHADE, stroke_width=6, stroke_linecap="round"),
        path(str(Path().M(192, 120).Q(184, 150, 168, 168)), fill="none", stroke=SKIN_SHADE,
             stroke_width=6, stroke_linecap="round"),
        path(str(Path().M(536, 120).Q(544, 150, 560, 168)), fill="none", stroke=SKIN_SHADE,
             stroke_width=6, stroke_linecap="round"),
        path(str(Path().M(CX - 8, 10).Q(CX, 0, CX + 8, 10)), fill="none", stroke=SKIN_SHADE,
             stroke_width=5, stroke_linecap="round"),
    ]
    return body + group(details)


def draw_head(doc, pose):
    """Ears and head outline with the neck shadow and jaw line; no features."""
    head_fill, _ = skin_fills(doc)
    shapes = path(str(ear_path("L"))) + path(str(ear_path("R"))) + path(str(head_path()))
    out = outlined(shapes, head_fill, SKIN_LINE, OW)
    for side in "LR":
        x, y = EARS[side]
        s = SIDE[side]
        out += path(str(Path().M(x + s * 14, y + 26).C(x + s * 28, y + 10, x + s * 20, y - 14,
                                                         x + s * 4, y - 20)),
                    fill="none", stroke=SKIN_SHADE, stroke_width=7, stroke_linecap="round")
    return out


def draw_nose(doc):
    x, y = NOSE
    hl = doc.radial([(0, "#ffffff", 0.7), (1, "#ffffff", 0)])
    return (path(str(Path().M(x - 14, y + 4).Q(x, y - 10, x + 14, y + 4)), fill="none",
                 stroke=SKIN_SHADE, stroke_width=6, stroke_linecap="round")
            + ellipse(x + 2, y + 14, 9, 6, fill=hl))


def draw_cheek_glow(doc):
    g = doc.radial([(0, BLUSH_BASE, 0.35), (1, BLUSH_BASE, 0)])
    return "".join(ellipse(cx, cy, 52, 32, fill=g) for cx, cy in CHEEKS.values())


# Eyes --------------------------------------------------------------------


def eye_curves(side):
    """Upper and lower lid Beziers of one eye, each from outer to inner corner."""
    ex, ey = EYES[side]
    s = SIDE[side]
    outer = (ex + s * 60, ey + 4)
    inner = (ex - s * 55, ey + 0)
    upper = (outer, (ex + s * 52, ey + 58), (ex - s * 42, ey + 60), inner)
    lower = (outer, (ex + s * 46, ey - 48), (ex - s * 46, ey - 50), inner)
    return upper, lower


def eye_path(side, grow=1.0):
    ex, ey = EYES[side]
    (o, c1, c2, i), (_, d1, d2, _) = eye_curves(side)

    def g(p):
        return (ex + (p[0] - ex) * grow, ey + (p[1] - ey) * grow)

    o, c1, c2, i, d1, d2 = (g(p) for p in (o, c1, c2, i, d1, d2))
    p = Path().M(*o).C(*c1, *c2, *i).C(*d2, *d1, *o)
    return p.Z()


def bezier_point(curve, t):
    p0, c1, c2, p1 = curve
    u = 1 - t
    return (u ** 3 * p0[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * p1[0],
            u ** 3 * p0[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * p1[1])


def upper_lid(side, n=16, lift=0.0):
    """Points along the upper lid (outer to inner), lifted along the outward normal."""
    up, _ = eye_curves(side)
    ex, ey = EYES[side]
    pts = []
    for k in range(n + 1):
        t = k / n
        x, y = bezier_point(up, t)
        a = bezier_point(up, max(0, t - 0.01))
        b = bezier_point(up, min(1, t + 0.01))
        dx, dy = _unit(b[0] - a[0], b[1] - a[1])
        nx, ny = -dy, dx
        if (x - ex) * nx + (y - ey + 20) * ny < 0:
            nx, ny = -nx, -ny
        pts.append((x + nx * lift, y + ny * lift, nx, ny))
    return pts


def iris_centre(side):
    ex, ey = EYES[side]
    return (ex - SIDE[side] * 2, ey - 2)


IRIS_R = 40.0


def draw_eye_whites(doc, side):
    white = doc.linear([(0, "#dfe4f5"), (0.35, "#ffffff"), (1, "#f7f4ff")], 0, 0, 0, 1)
    return path(str(eye_path(side)), fill=white)


def draw_iris(doc, side, outer, inner, pupil="#2a1430"):
    cx, cy = iris_centre(side)
    g = doc.radial([(0, inner), (0.6, mix(inner, outer, 0.5)), (1, outer)], 0.5, 0.55, 0.5)
    return (circle(cx, cy, IRIS_R, fill=g, stroke=mix(outer, "#1a0a2a", 0.45), stroke_width=3)
            + circle(cx, cy - 1, 17, fill=pupil) + eye_sparkles(cx, cy))


def eye_sparkles(cx, cy):
    return (ellipse(cx - 13, cy + 15, 12, 10, fill="#ffffff")
            + circle(cx + 15, cy - 17, 5.5, fill="#ffffff", fill_opacity=0.9))


def draw_lid_line(doc, side, width=6.5):
    pts = upper_lid(side, 14)
    spine = [(x, y) for x, y, _, _ in pts]
    line = ribbon(spine, [(0, width * 0.7), (0.3, width), (1, width * 0.45)], 6)
    _, low = eye_curves(side)
    lower = Path().M(*low[0]).C(*low[1], *low[2], *low[3])
    return (path(str(line), fill=EYE_LINE)
            + path(str(lower), fill="none", stroke=SKIN_SHADE, stroke_width=3,
                   stroke_linecap="round"))


def draw_eye(doc, side, outer="#3d7fd6", inner="#9fe3ff", lid=True):
    clip = doc.clip(path(str(eye_path(side))))
    out = draw_eye_whites(doc, side)
    out += group(draw_iris(doc, side, outer, inner), clip_path=clip)
    if lid:
        out += draw_lid_line(doc, side)
    return out


def draw_closed_eye(doc, side):
    """Lid shut over one eye: skin over the opening and a sleepy lash curve."""
    ex, ey = EYES[side]
    s = SIDE[side]
    lid = doc.linear([(0, SKIN), (1, SKIN_MID)], 0, 0, 0, 1)
    out = path(str(eye_path(side, 1.08)), fill=lid)
    p = Path().M(ex + s * 56, ey + 6).C(ex + s * 36, ey - 26, ex - s * 32, ey - 28, ex - s * 52,
                                       ey - 2)
    out += path(str(p), fill="none", stroke=EYE_LINE, stroke_width=7, stroke_linecap="round")
    for k in range(4):
        t = 0.15 + 0.2 * k
        x = ex + s * (56 - 108 * t)
        y = ey - 20 * math.sin(math.pi * t) - 2
        out += path(str(Path().M(x, y).Q(x + s * 6, y - 12, x + s * 14, y - 18)), fill="none",
                    stroke=EYE_LINE, stroke_width=4.5, stroke_linecap="round")
    out += path(str(Path().M(ex + s * 30, ey + 34).Q(ex, ey + 46, ex - s * 34, ey + 28)),
                fill="none", stroke=SKIN_SHADE, stroke_width=4, stroke_linecap="round")
    return out