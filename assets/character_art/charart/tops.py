"""Ten tops for the wardrobe, cut to the rig's trunk."""

import math

from . import rig
from kit.yup import Path, circle, ellipse, group, path, ribbon, shade, smooth, star_points, tint

CX = rig.CX

TOPS = [
    dict(kind="shells", color="#b57ee6"),
    dict(kind="starfish_band", color="#ff8a5c"),
    dict(kind="ruffles", color="#ff7fb2"),
    dict(kind="sailor", color="#f6faff"),
    dict(kind="corset", color="#27b3ac"),
    dict(kind="halter", color="#ffd24a"),
    dict(kind="sequins", color="#8fe0d2"),
    dict(kind="puff", color="#e4b2ff"),
    dict(kind="kelp", color="#4fbf76"),
    dict(kind="one_shoulder", color="#ff5a6e"),
]

LW = 5.0


def _trunk_clip(doc):
    return doc.clip(path(str(rig.trunk_path())))


def _band(y_top, y_bottom, top_dip=0.0, bottom_dip=0.0):
    p = Path().M(60, y_top).Q(CX, y_top - top_dip * 2, 668, y_top)
    p.L(668, y_bottom).Q(CX, y_bottom - bottom_dip * 2, 60, y_bottom).Z()
    return p


def _fill(doc, col):
    return doc.linear([(0, shade(col, 0.12)), (0.3, tint(col, 0.15)), (0.6, col),
                       (1, shade(col, 0.15))], 150, 0, 578, 0, user=True)


def _clipped(doc, body):
    return group(body, clip_path=_trunk_clip(doc))


def _edge(p, col, w=LW):
    return path(str(p), fill="none", stroke=shade(col, 0.5), stroke_width=w,
                stroke_linecap="round", stroke_linejoin="round")


def _shell(doc, cx, cy, w, h, col, flip=False):
    fill = doc.radial([(0, tint(col, 0.5)), (0.7, col), (1, shade(col, 0.2))], 0.5, 1.0, 1.0)
    line = shade(col, 0.5)
    base = (cx, cy - h * 0.45)
    pts = []
    n = 7
    for i in range(n + 1):
        a = math.pi * (0.12 + 0.76 * i / n)
        pts.append((cx - w * 0.5 * math.cos(a) * 1.05, cy - h * 0.2 + h * 0.7 * math.sin(a)))
    p = Path().M(*base)
    p.L(*pts[0])
    for a, b in zip(pts, pts[1:]):
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        dx, dy = mx - base[0], my - base[1]
        d = math.hypot(dx, dy)
        p.Q(mx + dx / d * 16, my + dy / d * 16, *b)
    p.Z()
    out = path(str(p), fill=fill, stroke=line, stroke_width=LW, stroke_linejoin="round")
    for q in pts[1:-1]:
        out += path(str(Path().M(*base).L(q[0] * 0.85 + base[0] * 0.15,
                                           q[1] * 0.85 + base[1] * 0.15)),
                    stroke=line, stroke_width=3.5, stroke_opacity=0.6, fill="none",
                    stroke_linecap="round")
    out += ellipse(base[0], base[1] + 6, 20, 12, fill=shade(col, 0.1), stroke=line,
                   stroke_width=4)
    return out


def _strap(a, b, col, w=14):
    p = ribbon([a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 6), b], [(0, w), (1, w)], 4)
    return path(str(p), fill=col, stroke=shade(col, 0.5), stroke_width=4)


def _pearl(cx, cy, r):
    return (circle(cx, cy, r, fill="#fbf6ff", stroke="#a08cb4", stroke_width=3)
            + circle(cx - r * 0.35, cy + r * 0.35, r * 0.3, fill="#ffffff"))


def draw_top(doc, k):
    style = TOPS[k - 1]
    kind, col = style["kind"], style["color"]
    line = shade(col, 0.5)
    out = []
    if kind == "shells":
        for s in (-1, 1):
            out.append(_strap((CX + s * 78, 200), (CX + s * 96, 352), tint(col, 0.3), 10))
        out.append(_clipped(doc, path(str(_band(70, 40)), fill=shade(col, 0.15))))
        for s in (-1, 1):
            out.append(_shell(doc, CX + s * 82, 120, 170, 150, col))
        out.append(_pearl(CX, 92, 16))
    elif kind == "starfish_band":
        band = _band(200, 40, 8, -6)
        stripes = "".join(path(str(_band(170 - 34 * i, 156 - 34 * i, 6, -4)),
                               fill=tint(col, 0.45), fill_opacity=0.8) for i in range(4))
        out.append(_clipped(doc, path(str(band), fill=_fill(doc, col)) + stripes
                            + _edge(Path().M(60, 200).Q(CX, 184, 668, 200), col)
                            + _edge(Path().M(60, 40).Q(CX, 52, 668, 40), col)))
        pts = star_points(CX, 118, 70, 30, 5, 90)
        out.append(path(str(smooth(pts, tension=0.08)), fill="#ffd84a", stroke="#c0801a",
                        stroke_width=LW, stroke_linejoin="round"))
        out.append(circle(CX, 118, 10, fill="#fff2a8"))
    elif kind == "ruffles":
        tiers = []
        for j, (yt, yb) in enumerate(((210, 110), (130, 20))):
            c = col if j == 0 else tint(col, 0.35)
            p = Path().M(60, yt).Q(CX, yt - 10, 668, yt).L(668, yb)
            n = 9
            step = (668 - 60) / n
            for i in range(n):
                xa = 668 - step * i
                p.Q(xa - step / 2, yb - 30, xa - step, yb)
            p.Z()
            tiers.append(path(str(p), fill=_fill(doc, c), stroke=shade(c, 0.5),
                              stroke_width=LW, stroke_linejoin="round"))
            for i in range(1, n):
                x = 668 - step * i
                tiers.append(path(str(Path().M(x, yb - 4).L(x + 6, yt - 20)), stroke=shade(c, 0.3),
                                  stroke_width=3, stroke_opacity=0.5, fill="none"))
        out.append(_clipped(doc, "".join(tiers)))
        out.append(_bow(CX, 196, 34, "#ffffff"))
    elif kind == "sailor":
        body = Path().M(40, 420).L(CX - 86, 420).L(CX, 230).L(CX + 86, 420).L(688, 420)
        body.L(688, -170).Q(CX, -186, 40, -170).Z()
        stripes = "".join(path(str(_band(-120 - 22 * i, -132 - 22 * i)), fill="#3a5cc8")
                          for i in range(2))
        collar = Path().M(CX - 96, 360).L(CX, 190).L(CX + 96, 360).L(CX + 176, 300)
        collar.L(CX + 120, 170).L(CX, 120).L(CX - 120, 170).L(CX - 176, 300).Z()
        out.append(_clipped(doc, path(str(body), fill=_fill(doc, col)) + stripes
                            + path(str(collar), fill="#2c4aa8", stroke="#172a66",
                                   stroke_width=LW, stroke_linejoin="round")
                            + path(str(Path().M(CX - 150, 296).L(CX - 100, 186).L(CX, 150)
                                       .L(CX + 100, 186).L(CX + 150, 296)),
                                   fill="none", stroke="#ffffff", stroke_width=6)
                            + _edge(Path().M(40, -170).Q(CX, -186, 688, -170), "#9aa6c8")))
        for s in (-1, 1):
            sx, sy = rig.SHOULDERS["L" if s < 0 else "R"]
            out.append(ellipse(sx - s * 4, sy - 20, 72, 62, rot=s * 20, fill=_fill(doc, col),
                               stroke="#8a96b8", stroke_width=LW))
            out.append(ellipse(sx - s * 16, sy - 66, 58, 16, rot=s * 25, fill="#3a5cc8",
                               stroke="#172a66", stroke_width=4))
        out.append(_bow(CX, 150, 40, "#ff4d5e"))
    elif kind == "corset":
        top = Path().M(60, 150).Q(CX - 90, 200, CX, 130).Q(CX + 90, 200, 668, 150)
        body = top + Path().L(668, -250).Q(CX, -270, 60, -250).Z()
        lace = ""
        for i in range(6):
            y0 = 110 - 58 * i
            lace += path(str(Path().M(CX - 30, y0).L(CX + 30, y0 - 40)), stroke="#ffffff",
                         stroke_width=4, fill="none")
            lace += path(str(Path().M(CX + 30, y0).L(CX - 30, y0 - 40)), stroke="#ffffff",
                         stroke_width=4, fill="none")
        seams = "".join(path(str(Path().M(CX + s * 110, 150).Q(CX + s * 90, -60, CX + s * 112,
                                                                -250)),
                             fill="none", stroke=shade(col, 0.3), stroke_width=4)
                        for s in (-1, 1))
        out.append(_clipped(doc, path(str(body), fill=_fill(doc, col)) + seams + lace
                            + _edge(top, col) + _edge(Path().M(60, -250).Q(CX, -270, 668, -250),
                                                      col)))
        for s in (-1, 1):
            for i in range(6):
                t = i / 5
                x = CX + s * (118 + 60 * t)
                y = 168 + 176 * t - 20 * math.sin(math.pi * t)
                out.append(_pearl(x, y, 12))
    elif kind == "halter":
        for s in (-1, 1):
            tri = Path().M(CX + s * 14, 330).Q(CX + s * 120, 230, CX + s * 176, 70)
            tri.Q(CX + s * 90, 50, CX + s * 8, 80).Q(CX + s * 20, 200, CX + s * 14, 330).Z()
            out.append(_clipped(doc, path(str(tri), fill=_fill(doc, col), stroke=line,
                                          stroke_width=LW, stroke_linejoin="round")))
            for j in range(3):
                out.append(_clipped(doc, circle(CX + s * (70 + 26 * j), 110 + 40 * j, 9,
                                                fill="#ffffff", fill_opacity=0.85)))
        out.append(_clipped(doc, path(str(_band(76, 36)), fill=shade(col, 0.1), stroke=line,
                                      stroke_width=LW)))
        out.append(_flower5(CX, 330, 46, "#ff6fa6"))
    elif kind == "sequins":
        band = _band(196, 44, 6, -4)
        dots = []
        for row in range(6):
            y = 180 - 26 * row
            for i in range(16):
                x = 90 + 36 * i + (18 if row % 2 else 0)
                dots.append(path(str(Path().M(x - 16, y).Q(x, y - 26, x + 16, y)), fill="none",
                                 stroke=shade(col, 0.25), stroke_width=3))
                if (i + row) % 3 == 0:
                    dots.append(circle(x, y - 8, 4, fill="#ffffff"))
        out.append(_clipped(doc, path(str(band), fill=_fill(doc, col)) + "".join(dots)
                            + _edge(Path().M(60, 196).Q(CX, 184, 668, 196), col)
                            + path(str(_band(56, 38, 0, -4)), fill="#d8c8ff", stroke=line,
                                   stroke_width=4)))
    elif kind == "puff":
        body = Path().M(40, 200).Q(CX, 180, 688, 200).L(688, -100).Q(CX, -116, 40, -100).Z()
        out.append(_clipped(doc, path(str(body), fill=_fill(doc, col))
                            + _edge(Path().M(40, -100).Q(CX, -116, 688, -100), col)
                            + "".join(path(str(Path().M(CX + dx, 170).Q(CX + dx * 1.1, 40,
                                                                        CX + dx, -96)),
                                           fill="none", stroke=shade(col, 0.2), stroke_width=4,
                                           stroke_opacity=0.6) for dx in (-90, -30, 30, 90))))
        for s in (-1, 1):
            sx, sy = rig.SHOULDERS["L" if s < 0 else "R"]
            out.append(ellipse(sx - s * 8, sy - 30, 92, 76, rot=s * 25, fill=_fill(doc, col),
                               stroke=line, stroke_width=LW))
            out.append(path(str(Path().M(sx - s * 60, sy + 10).Q(sx - s * 10, sy - 30,
                                                                   sx + s * 30, sy - 80)),
                            fill="none", stroke=shade(col, 0.2), stroke_width=4))
        ruffle = Path().M(40, 200)
        n = 14
        step = (688 - 40) / n
        for i in range(n):
            xa = 40 + step * i
            ruffle.Q(xa + step / 2, 236, xa + step, 200)
        ruffle.L(688, 178).L(40, 178).Z()
        out.append(_clipped(doc, path(str(ruffle), fill=tint(col, 0.5), stroke=line,
                                      stroke_width=4)))
        out.append(circle(CX, 150, 16, fill="#ff7ab8", stroke="#b03a78", stroke_width=4))
    elif kind == "kelp":
        leaves = []
        greens = ["#3fae66", "#62cf84", "#2f9a58", "#7ddc96", "#48b870", "#5cc27e", "#3a9f62"]
        for i, g in enumerate(greens):
            t = i / (len(greens) - 1)
            x = CX - 230 + 460 * t
            y = 190 - 300 * t
            leaves.append(ellipse(x, y, 110, 46, rot=-38 + 10 * math.sin(i), fill=g,
                                  stroke="#1f6a3c", stroke_width=LW))
            leaves.append(path(str(Path().M(x - 80, y + 60).Q(x, y + 10, x + 80, y - 58)),
                               fill="none", stroke="#c8f5c8", stroke_width=3, stroke_opacity=0.7))
        out.append(_clipped(doc, path(str(_band(200, 40, 8, -6)), fill=_fill(doc, "#3fae66"))
                            + "".join(leaves)))
        out.append(_shell_clasp(CX - 150, 220))
    elif kind == "one_shoulder":
        body = Path().M(40, 330).L(CX - 150, 330).Q(CX + 40, 250, CX + 210, 130).L(688, 100)
        body.L(688, -120).Q(CX, -136, 40, -120).Z()
        top_edge = Path().M(CX - 150, 330).Q(CX + 40, 250, CX + 210, 130)
        hem = Path().M(40, -120)
        n = 10
        step = (688 - 40) / n
        for i in range(n):
            xa = 40 + step * i
            hem.Q(xa + step / 2, -160, xa + step, -120)
        out.append(_clipped(doc, path(str(body), fill=_fill(doc, col)) + _edge(top_edge, col)
                            + path(str(hem + Path().L(688, -100).L(40, -100).Z()),
                                   fill=tint(col, 0.3), stroke=line, stroke_width=4)))
        sx, sy = rig.SHOULDERS["L"]
        out.append(_strap((CX - 150, 320), (sx + 30, sy + 40), col, 26))
        out.append(_bow(sx + 40, sy + 40, 56, tint(col, 0.2)))
    return "".join(out)


def _bow(cx, cy, s, col):
    line = shade(col, 0.5) if col != "#ffffff" else "#c07090"
    left = Path().M(cx, cy).C(cx - s * 0.6, cy + s * 0.8, cx - s * 1.3, cy + s * 0.5,
                             cx - s * 1.2, cy).C(cx - s * 1.3, cy - s * 0.5, cx - s * 0.6,
                                                 cy - s * 0.8, cx, cy).Z()
    right = Path().M(cx, cy).C(cx + s * 0.6, cy + s * 0.8, cx + s * 1.3, cy + s * 0.5,
                               cx + s * 1.2, cy).C(cx + s * 1.3, cy - s * 0.5, cx + s * 0.6,
                                                   cy - s * 0.8, cx, cy).Z()
    tails = Path().M(cx - 4, cy).L(cx - s * 0.6, cy - s * 1.1).L(cx - s * 0.25, cy - s * 1.0)
    tails.L(cx, cy).L(cx + s * 0.25, cy - s * 1.0).L(cx + s * 0.6, cy - s * 1.1).L(cx + 4, cy).Z()
    return (path(str(tails), fill=col, stroke=line, stroke_width=4, stroke_linejoin="round")
            + path(str(left), fill=col, stroke=line, stroke_width=4)
            + path(str(right), fill=col, stroke=line, stroke_width=4)
            + circle(cx, cy, s * 0.28, fill=col, stroke=line, stroke_width=4))


def _flower5(cx, cy, r, col):
    out = []
    for i in range(5):
        a = 2 * math.pi * i / 5 + math.pi / 2
        out.append(circle(cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a), r * 0.5,
                          fill=col, stroke=shade(col, 0.45), stroke_width=4))
    out.append(circle(cx, cy, r * 0.32, fill="#ffe45c", stroke="#c8901c", stroke_width=4))
    return "".join(out)


def _shell_clasp(cx, cy):
    col = "#ffc8d8"
    out = circle(cx, cy, 30, fill=col, stroke=shade(col, 0.5), stroke_width=4)
    for a in (-0.6, 0, 0.6):
        out += path(str(Path().M(cx, cy - 26).L(cx + 26 * math.sin(a), cy + 26 * math.cos(a))),
                    stroke=shade(col, 0.4), stroke_width=3, fill="none")
    return out

