"""The spa look: her face under a towel, and what the treatment puts on it."""

import math
import random

from . import face_items, hair, rig
from kit.yup import (Path, bezier_point, spline_handles, circle, ellipse, group, heart_path, path,
                     ribbon, scale_about, shade, smooth, star_points, tint)

CX = rig.CX

# Short natural lashes: they must hide under the closed lids.
SPA_LASHES = dict(color="#3a1a2a", line=6, n=4, length=16, curl=0.3)
BROW = 1  # natural brows; the stray hairs match them
TOWEL_EDGE = (720.0, 920.0)  # rolled edge: y at the sides and the Bezier control at the middle
TOWEL_PUFF = [(150, 730), (136, 830), (190, 930), (290, 985), (420, 990), (530, 950),
              (592, 850), (580, 730), (364, 800)]


def towel_bottom(x):
    """Lowest painted y of the towel at x over the forehead (the puff dips below the roll)."""
    segs = spline_handles(TOWEL_PUFF, True, 1 / 6)
    pts = []
    for i in (len(TOWEL_PUFF) - 2, len(TOWEL_PUFF) - 1):  # (580, 730) -> (364, 800) -> (150, 730)
        c1, c2, p2 = segs[i]
        pts += [bezier_point(TOWEL_PUFF[i], c1, c2, p2, j / 24) for j in range(25)]
    roll = TOWEL_EDGE[0] + 2 * ((x - 142) / 444) * (1 - (x - 142) / 444) * (
        TOWEL_EDGE[1] - TOWEL_EDGE[0])
    best = min(pts, key=lambda p: abs(p[0] - x))
    return min(best[1], roll) - 3  # half the outline


def _spa_wrap(doc):
    """A soft towel wrapped round her chest."""
    clip = doc.clip(path(str(rig.trunk_path())))
    fill = doc.linear([(0, "#ffe6f0"), (1, "#ffc4dc")], 0, 0, 0, 1)
    band = Path().M(40, 216).Q(CX, 196, 688, 216).L(688, -600).L(40, -600).Z()
    out = path(str(band), fill=fill)
    for y in range(180, -600, -46):
        out += path(str(Path().M(40, y).Q(CX, y - 16, 688, y)), fill="none", stroke="#f4a8c8",
                    stroke_width=4, stroke_opacity=0.6)
    roll = Path().M(40, 226).Q(CX, 206, 688, 226).L(688, 176).Q(CX, 156, 40, 176).Z()
    out += path(str(roll), fill="#fff4f8", stroke="#d87aa0", stroke_width=5)
    return group(out, clip_path=clip)


def draw_character(doc):
    pose = rig.Pose()
    out = [hair.draw_hair_back_only(doc, 1, pose), rig.draw_body(doc, pose), _spa_wrap(doc),
           rig.draw_head(doc, pose), rig.draw_cheek_glow(doc), rig.draw_nose(doc)]
    for side in "LR":
        out.append(rig.draw_eye(doc, side, lid=False))
    out.append(face_items.draw_brow(doc, BROW))
    out.append(face_items.draw_lash(doc, 0, SPA_LASHES))
    out.append(face_items.draw_lips(doc, 1))
    return "".join(out)


def draw_closed_eyes(doc):
    return "".join(rig.draw_closed_eye(doc, side) for side in "LR")


def draw_stray_hair(doc, x, y, top):
    """One stray hair standing up out of the brow near the rig point (x, y).

    It springs from inside the brow and curls up towards the lower end of the brow,
    ending just under `top` (the top of its small canvas), so it never reaches down
    into the eyelid. Standing off the face, it may cross the towel's edge; a pale rim
    keeps it readable where it crosses the brow."""
    side = "L" if x < CX else "R"
    style = face_items.BROWS[BROW - 1]
    arch = style["arch"]
    w = style["w"]
    lean = -1 if (face_items.brow_centre_y(side, x - 16, arch)
                  < face_items.brow_centre_y(side, x + 16, arch)) else 1
    rx = x - lean * 5
    root = (rx, face_items.brow_centre_y(side, rx, arch) - w * 0.4)
    tip = (x + lean * 15, top - 3)
    spine = [root, (x, (root[1] + tip[1]) / 2 + 2), (x + lean * 9, tip[1] - 2), tip]
    col = shade(style["color"], 0.35)
    halo = ribbon(spine, [(0, 5.2), (0.6, 4.8), (1, 3.0)], 6)
    return (path(str(halo), fill=rig.SKIN, fill_opacity=0.85)
            + path(str(ribbon(spine, [(0, 3.4), (0.6, 3.0), (1, 1.3)], 6)), fill=col)
            + circle(tip[0], tip[1], 1.5, fill=col))


def draw_pimple(doc):
    glow = doc.radial([(0, "#ff7f8a", 0.6), (0.6, "#ff9aa2", 0.3), (1, "#ff9aa2", 0)])
    bump = doc.radial([(0, "#ffc8c0"), (0.55, "#f47a80"), (1, "#e0606c")], 0.4, 0.35, 0.65)
    return (circle(0, 0, 21, fill=glow) + circle(0, 0, 11, fill=bump, stroke="#c85a66",
                                                  stroke_width=1.2)
            + circle(-1.5, 2, 3.6, fill="#fff8e0") + circle(-4, 4.5, 2, fill="#ffffff",
                                                               fill_opacity=0.8))


def draw_blackheads(doc):
    x, y = rig.NOSE
    rnd = random.Random(7)
    out = []
    for _ in range(18):
        a = rnd.uniform(0, 2 * math.pi)
        d = math.sqrt(rnd.uniform(0.05, 1.0))
        px, py = x + 34 * d * math.cos(a), y + 4 + 17 * d * math.sin(a)
        r = rnd.uniform(2.6, 4.2)
        out.append(circle(px, py, r + 1.4, fill="#c88a78", fill_opacity=0.55))
        out.append(circle(px, py, r, fill="#4a3030"))
    return "".join(out)


def draw_drop():
    p = Path().M(0, 17).C(4, 9, 12, 0, 12, -7).C(12, -14, 6, -18, 0, -18)
    p.C(-6, -18, -12, -14, -12, -7).C(-12, 0, -4, 9, 0, 17).Z()
    return (path(str(p), fill="#bfeaff", fill_opacity=0.85, stroke="#58a8d8", stroke_width=2)
            + ellipse(-4.5, -6, 3, 5, rot=-15, fill="#ffffff", fill_opacity=0.9)
            + circle(4, -11, 1.8, fill="#ffffff", fill_opacity=0.8))


def on_face(doc, body, rim=None, rim_width=5.0):
    """Keep a face layer on the face, clear of the towel and the hair.

    The layers are drawn over the towel, so they stop a little below its lowest edge
    (the puff dips under the roll in the middle), and are drawn a little smaller than
    the face so that their outline stays inside hers."""
    lo, hi = TOWEL_EDGE[0] - 30, TOWEL_EDGE[1] - 90
    edge = Path().M(60, lo).L(142, lo).Q(CX, hi, 586, lo).L(668, lo).L(668, 300).L(60, 300).Z()
    shrink = scale_about(0.955, CX, 640)
    out = group(body, transform=shrink)
    if rim:
        # the cut under the towel gets the same outline as the rest of the layer
        cut = Path().M(60, lo).L(142, lo).Q(CX, hi, 586, lo).L(668, lo)
        face = doc.clip(path(str(rig.face_region_path(800.0)), transform=shrink))
        out += group(path(str(cut), fill="none", stroke=rim, stroke_width=2 * rim_width),
                     clip_path=face)
    return group(out, clip_path=doc.clip(path(str(edge))))


def _face_with_holes(eyes=1.3, mouth=(58, 32)):
    d = str(rig.face_region_path(800.0))
    for side in "LR":
        d += " " + str(rig.eye_path(side, eyes))
    lx, ly = rig.LIPS
    mouth_pts = [(lx + mouth[0] * math.cos(2 * math.pi * i / 20),
                  ly + mouth[1] * math.sin(2 * math.pi * i / 20)) for i in range(20)]
    d += " " + str(smooth(mouth_pts))
    return d


def draw_mask(doc, k):
    """Face mask k (1 green cucumber clay, 2 pink berry glow)."""
    base = "#9ee08e" if k == 1 else "#ffb4d2"
    return on_face(doc, _mask(doc, k, base), rim=shade(base, 0.35))


def _mask(doc, k, base):
    fill = doc.radial([(0, tint(base, 0.4)), (0.7, base), (1, shade(base, 0.12))], 0.5, 0.45, 0.6)
    out = [path(_face_with_holes(), fill=fill, fill_rule="evenodd", stroke=shade(base, 0.35),
                stroke_width=5, stroke_linejoin="round")]
    rnd = random.Random(50 + k)
    clip = doc.clip(path(_face_with_holes(), fill_rule="evenodd"))
    deco = []
    for _ in range(40):
        x = CX + rnd.uniform(-180, 180)
        y = rnd.uniform(450, 790)
        if k == 1:
            deco.append(ellipse(x, y, 5, 3, rot=rnd.uniform(0, 180), fill="#5fb85a",
                                fill_opacity=0.6))
        else:
            deco.append(circle(x, y, rnd.uniform(2, 3.6), fill="#ffffff", fill_opacity=0.85))
    if k == 2:
        for x, y in ((CX - 150, 545), (CX + 152, 530), (CX + 98, 478)):
            deco.append(path(str(heart_path(x, y, 14)), fill="#ff7eb0"))
    else:
        for x, y in ((CX - 150, 530), (CX + 150, 530)):
            deco.append(circle(x, y, 30, fill="#d8f7c8", stroke="#6fc06a", stroke_width=4))
            deco.append(circle(x, y, 20, fill="#b8eca8"))
    out.append(group("".join(deco), clip_path=clip))
    return "".join(out)


def draw_soap(doc):
    return on_face(doc, _soap(doc), rim="#a8cce6", rim_width=4.0)


def _soap(doc):
    d = _face_with_holes(1.25, (54, 30))
    fill = doc.radial([(0, "#ffffff"), (0.8, "#f2f9ff"), (1, "#d8ecfa")], 0.5, 0.45, 0.6)
    out = [path(d, fill=fill, fill_rule="evenodd", stroke="#a8cce6", stroke_width=4)]
    rnd = random.Random(77)
    bubbles = []
    for _ in range(46):
        a = rnd.uniform(0, 2 * math.pi)
        x = CX + 196 * math.cos(a) * rnd.uniform(0.86, 1.02)
        y = 620 + 190 * math.sin(a) * rnd.uniform(0.86, 1.02)
        if y > 800 or y < 430:
            continue
        r = rnd.uniform(12, 24)
        bubbles.append((x, y, r))
    for _ in range(26):
        x = CX + rnd.uniform(-170, 170)
        y = rnd.uniform(470, 790)
        bubbles.append((x, y, rnd.uniform(6, 14)))
    clip = doc.clip(path(d, fill_rule="evenodd"))
    inner = []
    for x, y, r in bubbles:
        inner.append(circle(x, y, r, fill="#ffffff", fill_opacity=0.7, stroke="#9ccbea",
                            stroke_width=2.5))
        inner.append(circle(x - r * 0.35, y + r * 0.35, r * 0.25, fill="#ffffff"))
    out.append(group("".join(inner), clip_path=clip))
    return "".join(out)


def draw_towel(doc):
    fill = doc.linear([(0, "#fff7fb"), (1, "#ffd2e6")], 0, 0, 0, 1)
    line = "#d47aa2"
    puff = smooth(TOWEL_PUFF)
    out = [path(str(puff), fill=fill, stroke=line, stroke_width=6, stroke_linejoin="round")]
    for dx in (-120, -40, 50, 140):
        out.append(path(str(Path().M(CX + dx, 820).Q(CX + dx * 1.25, 900, CX + dx * 0.8, 970)),
                        fill="none", stroke="#f0b0cc", stroke_width=5, stroke_linecap="round"))
    lo, hi = TOWEL_EDGE
    roll = Path().M(142, lo).Q(CX, hi, 586, lo).L(596, lo + 60).Q(CX, hi + 70, 136, lo + 60).Z()
    band = doc.linear([(0, "#ffe0ee"), (1, "#ffb8d6")], 0, 0, 0, 1)
    out.append(path(str(roll), fill=band, stroke=line, stroke_width=6, stroke_linejoin="round"))
    for t in (0.2, 0.35, 0.5, 0.65, 0.8):
        x = 142 + (586 - 142) * t
        y0 = lo + 2 * t * (1 - t) * (hi - lo)
        out.append(path(str(Path().M(x - 6, y0 + 4).L(x + 6, y0 + 58)), stroke="#ffffff",
                        stroke_width=5, stroke_opacity=0.8, fill="none"))
    knot = smooth([(CX - 70, 900), (CX - 30, 960), (CX + 40, 966), (CX + 80, 920),
                   (CX + 40, 880), (CX - 20, 880)])
    out.append(path(str(knot), fill=fill, stroke=line, stroke_width=6))
    out.append(path(str(smooth(star_points(CX + 120, 900, 16, 6, 4), tension=0)), fill="#ffffff"))
    return "".join(out)
