"""Loading-screen sprites: clouds, palm trees, gulls, the two walking
children, the pearl loading indicator and the studio title."""

import math
import random

from kit.svg import Doc, ROUND, circle, ellipse, esc, num, path, rect, shade, sparkle, tint
from art.gloss import NAVY, soft_shadow


INK = "#2a4573"


# ---------- clouds ----------

def cloud(w, h, seed, clear_left=0, clear_right=0):
    """A w x h cloud, with clear space on one side of the canvas: clouds 1 and
    3 drift along the same x, so one is drawn left of its position and the
    other right of it, and they never stack in one column behind the title."""
    doc = Doc(w + clear_left + clear_right, h)
    doc.add('<g transform="translate(%d 0)">' % clear_left)
    rnd = random.Random(seed)
    blobs = []
    n = 6
    for i in range(n):
        t = (i + 0.5) / n
        r = h * (0.22 + 0.16 * math.sin(math.pi * t)) * rnd.uniform(0.9, 1.1)
        cx = w * (0.12 + 0.76 * t)
        cy = h * 0.62 - r * 0.55
        blobs.append((cx, cy, r))
    blobs.append((w * 0.5, h * 0.66, h * 0.24))
    base = (w * 0.14, h * 0.56, w * 0.72, h * 0.3)
    fill = doc.linear([(0, "#ffffff"), (0.6, "#f4fbff"), (1, "#cfe6f7")], 0, 0, 0, h, user=True)
    edge = "#9cc3e6"
    outline = [circle(x, y, r, edge, stroke=edge, stroke_width=7) for x, y, r in blobs]
    outline.append(rect(*base, h * 0.15, fill=edge, stroke=edge, stroke_width=7))
    body = [circle(x, y, r, fill) for x, y, r in blobs]
    body.append(rect(*base, h * 0.15, fill=fill))
    shine = [ellipse(x - r * 0.2, y - r * 0.35, r * 0.45, r * 0.22, "#ffffff",
                     opacity=0.8) for x, y, r in blobs[1:4]]
    doc.add(*outline).add(*body).add(*shine)
    doc.add("</g>")
    return doc


# ---------- palm trees (anchor: middle of the bottom edge) ----------

def palm(w, h, lean, seed, leaf="#47c26a"):
    doc = Doc(w, h)
    rnd = random.Random(seed)
    bx, by = w / 2.0, h - 4
    top = (w / 2.0 + lean, h * 0.36)
    ctrl = (w / 2.0 - lean * 0.6, h * 0.62)
    # Trunk as a tapered band along a quadratic curve.
    segs = 9
    left, right, rings = [], [], []
    for i in range(segs + 1):
        t = i / float(segs)
        x = (1 - t) ** 2 * bx + 2 * (1 - t) * t * ctrl[0] + t * t * top[0]
        y = (1 - t) ** 2 * by + 2 * (1 - t) * t * ctrl[1] + t * t * top[1]
        half = 17 - 7 * t
        left.append((x - half, y))
        right.append((x + half, y))
        rings.append((x, y, half))
    d = "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in left + right[::-1]) + " Z"
    trunk = doc.linear([(0, "#c98a4b"), (0.5, "#e6ad68"), (1, "#b0733a")], 0, 0, 1, 0)
    doc.add(path(d, trunk, stroke="#7a4a22", stroke_width=5, **ROUND))
    for x, y, half in rings[1:-1]:
        doc.add(path("M%s %s Q%s %s %s %s" % (num(x - half + 2), num(y), num(x), num(y + 7),
                                                 num(x + half - 2), num(y)),
                     "none", stroke="#8d5a2b", stroke_width=3, **ROUND))
    cx, cy = top
    fronds = []
    angles = [-178, -150, -124, -100, -76, -52, -26, 0, 24]
    for a in angles:
        a += rnd.uniform(-6, 6)
        length = w * rnd.uniform(0.4, 0.47)
        rad = math.radians(a)
        # Keep every frond tip inside the canvas whatever the lean.
        reach = abs(math.cos(rad)) or 1e-3
        room = (w - 14 - cx) if math.cos(rad) > 0 else (cx - 14)
        length = min(length, room / reach)
        droop = 0.35 * length
        ex = cx + length * math.cos(rad)
        ey = cy + length * math.sin(rad) + droop
        mx = cx + length * 0.55 * math.cos(rad)
        my = cy + length * 0.55 * math.sin(rad) - 10
        nx, ny = -math.sin(rad), math.cos(rad)
        wd = 27
        d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            num(cx), num(cy), num(mx + nx * wd), num(my + ny * wd - 8), num(ex), num(ey),
            num(mx - nx * wd), num(my - ny * wd - 8), num(cx), num(cy)))
        fronds.append((d, (mx, my), (ex, ey)))
    fill = doc.linear([(0, tint(leaf, 0.35)), (1, shade(leaf, 0.2, NAVY))])
    for d, m, e in fronds:
        doc.add(path(d, fill, stroke=shade(leaf, 0.55, NAVY), stroke_width=5, **ROUND))
        doc.add(path("M%s %s Q%s %s %s %s" % (num(cx), num(cy), num(m[0]), num(m[1]), num(e[0]),
                                                 num(e[1])), "none", stroke=shade(leaf, 0.4, NAVY),
                     stroke_width=3, **ROUND))
    for dx, dy in ((-9, 8), (8, 10), (0, 16)):
        doc.add(circle(cx + dx, cy + dy, 9, "#8a5a2e", stroke="#5a3515", stroke_width=3))
        doc.add(circle(cx + dx - 3, cy + dy - 3, 3, "#c59460"))
    return doc


# ---------- gulls (flying to the right) ----------

def gull(frame):
    w, h = 100, 70
    doc = Doc(w, h)
    phase = (frame - 1) / 5.0
    lift = math.cos(2 * math.pi * phase)  # 1 wings up, -1 wings down
    bx, by = 52, 40
    tip_y = by - 30 * lift

    def wing(side):
        sx, sy = bx - 2, by - 2
        tx, ty = sx + side * 46, tip_y
        dx, dy = tx - sx, ty - sy
        n = math.hypot(dx, dy)
        ux, uy = -dy / n, dx / n
        if uy > 0:
            ux, uy = -ux, -uy
        mx, my = (sx + tx) / 2, (sy + ty) / 2
        lead = (mx + ux * 16, my + uy * 16)
        trail = (mx - ux * 11, my - uy * 11)
        return "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            num(sx - side * 8), num(sy - 2), num(lead[0]), num(lead[1]), num(tx), num(ty),
            num(trail[0]), num(trail[1]), num(sx + side * 8), num(sy + 8))

    far = doc.linear([(0, "#dfe8f2"), (1, "#aab8cc")])
    near = doc.linear([(0, "#ffffff"), (1, "#c6d3e3")])
    doc.add(path(wing(-1), far, stroke=INK, stroke_width=3.5, **ROUND))
    doc.add(ellipse(bx, by + 2, 24, 10, "#ffffff", stroke=INK, stroke_width=3.5))
    doc.add(path("M%s %s L%s %s L%s %s Z" % (num(bx - 22), num(by), num(bx - 34), num(by - 5),
                                             num(bx - 31), num(by + 7)), "#e9eef5", stroke=INK,
                 stroke_width=3, **ROUND))
    doc.add(circle(bx + 20, by - 4, 9, "#ffffff", stroke=INK, stroke_width=3.5))
    doc.add(path("M%s %s L%s %s L%s %s Z" % (num(bx + 27), num(by - 6), num(bx + 39), num(by - 2),
                                             num(bx + 27), num(by)), "#ffb23a", stroke="#b3621a",
                 stroke_width=2.5, **ROUND))
    doc.add(circle(bx + 22, by - 6, 2.2, INK))
    doc.add(path(wing(1), near, stroke=INK, stroke_width=3.5, **ROUND))
    return doc


# ---------- walking children (10 frames; drawn facing right) ----------

def _limb(x1, y1, angle, length, width, color, ink, bend=0.0):
    a = math.radians(angle)
    kx, ky = x1 + math.sin(a) * length * 0.5, y1 + math.cos(a) * length * 0.5
    b = math.radians(angle - bend)
    x2, y2 = kx + math.sin(b) * length * 0.5, ky + math.cos(b) * length * 0.5
    d = "M%s %s L%s %s L%s %s" % (num(x1), num(y1), num(kx), num(ky), num(x2), num(y2))
    return (path(d, "none", stroke=ink, stroke_width=width + 6, **ROUND)
            + path(d, "none", stroke=color, stroke_width=width, **ROUND)), (x2, y2)


def child(frame, girl):
    w, h = 150, 250
    doc = Doc(w, h)
    p = (frame - 1) / 10.0
    s = math.sin(2 * math.pi * p)
    swing = 24 * s
    bob = -5 * (1 - abs(s))
    cx = 72
    hip_y = 168 + bob
    sh_y = 112 + bob
    head_y = 64 + bob
    skin, skin_ink = "#ffd2b0", "#b8714f"
    ink = "#3a3160"
    if girl:
        top, bottom, shoe, hair = "#ff8fb8", "#ff8fb8", "#e94f7d", "#f08a3a"
    else:
        top, bottom, shoe, hair = "#4fa8f0", "#ff7a52", "#3f6fd6", "#7a4a2a"
    leg_len = 72
    doc.add(soft_shadow(doc, cx, h - 7, 38, 7, 0.3))
    # Back limbs first, a shade darker.
    back_leg, foot_b = _limb(cx - 2, hip_y, -swing, leg_len, 15, shade(skin, 0.12, NAVY),
                             skin_ink, bend=-max(0, -s) * 25)
    doc.add(back_leg)
    doc.add(ellipse(foot_b[0] + 6, foot_b[1] + 2, 13, 7, shade(shoe, 0.2, NAVY), stroke=ink,
                    stroke_width=3))
    back_arm, hand_b = _limb(cx - 4, sh_y + 6, swing * 0.9, 50, 12, shade(skin, 0.12, NAVY),
                             skin_ink, bend=-20)
    doc.add(back_arm, circle(hand_b[0], hand_b[1], 7, shade(skin, 0.12, NAVY), stroke=skin_ink,
                             stroke_width=3))
    # Torso and clothes.
    if girl:
        dress = doc.linear([(0, tint(top, 0.3)), (1, shade(top, 0.15, NAVY))])
        d = ("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            num(cx - 20), num(sh_y - 2), num(cx), num(sh_y - 10), num(cx + 20), num(sh_y - 2),
            num(cx + 36), num(hip_y + 18), num(cx), num(hip_y + 28), num(cx - 36), num(hip_y + 18),
            num(cx - 20), num(sh_y - 2), num(cx - 20), num(sh_y - 2), num(cx - 20), num(sh_y - 2)))
        doc.add(path(d, dress, stroke=shade(top, 0.5, NAVY), stroke_width=4, **ROUND))
        for dx, dy in ((-16, 34), (8, 42), (20, 20), (-4, 16)):
            doc.add(circle(cx + dx, sh_y + dy, 4, "#fff6c2"))
    else:
        shirt = doc.linear([(0, tint(top, 0.3)), (1, shade(top, 0.1, NAVY))])
        doc.add(rect(cx - 21, sh_y - 6, 42, hip_y - sh_y + 8, 14, shirt,
                     stroke=shade(top, 0.5, NAVY), stroke_width=4))
        for k in range(3):
            yy = sh_y + 10 + k * 14
            doc.add(rect(cx - 19, yy, 38, 5, 2, "#ffffff", opacity=0.85))
        doc.add(rect(cx - 22, hip_y - 6, 44, 24, 8, bottom, stroke=shade(bottom, 0.5, NAVY),
                     stroke_width=4))
    front_leg, foot_f = _limb(cx + 2, hip_y + (12 if girl else 14), swing,
                              leg_len - (12 if girl else 14), 15, skin, skin_ink,
                              bend=-max(0, s) * 25)
    doc.add(front_leg)
    doc.add(ellipse(foot_f[0] + 6, foot_f[1] + 2, 13, 7, shoe, stroke=ink, stroke_width=3))
    doc.add(ellipse(foot_b[0] + 6, foot_b[1] + 2, 13, 7, shade(shoe, 0.2, NAVY), stroke=ink,
                    stroke_width=3)
            if False else "")
    # Head.
    doc.add(circle(cx - 2, sh_y - 8, 8, skin, stroke=skin_ink, stroke_width=3))
    if girl:
        # Pigtails bounce a little against the step.
        for side in (-1, 1):
            px = cx + side * 38 - 4
            py = head_y + 4 - bob * 0.6
            doc.add(ellipse(px, py, 11, 17, hair, stroke=shade(hair, 0.5, NAVY), stroke_width=3.5,
                            rot=side * 18))
    doc.add(circle(cx, head_y, 40, skin, stroke=skin_ink, stroke_width=4))
    hair_d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        num(cx - 41), num(head_y + 2), num(cx - 44), num(head_y - 46),
        num(cx + 4), num(head_y - 43),
        num(cx + 44), num(head_y - 40), num(cx + 40), num(head_y - 4),
        num(cx + 10), num(head_y - 26), num(cx - 41), num(head_y + 2)))
    doc.add(path(hair_d, hair, stroke=shade(hair, 0.5, NAVY), stroke_width=4, **ROUND))
    if girl:
        # Sun hat with a ribbon.
        doc.add(ellipse(cx, head_y - 30, 54, 12, "#ffe08a", stroke="#b98a2a", stroke_width=4))
        doc.add(path("M%s %s Q%s %s %s %s Z" % (num(cx - 28), num(head_y - 30), num(cx),
                                                  num(head_y - 78), num(cx + 28),
                                                  num(head_y - 30)),
                     "#ffe08a", stroke="#b98a2a", stroke_width=4, **ROUND))
        doc.add(rect(cx - 27, head_y - 40, 54, 9, 4, "#ff6f9a"))
    else:
        doc.add(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            num(cx - 38), num(head_y - 16), num(cx - 30), num(head_y - 56), num(cx + 8),
            num(head_y - 50), num(cx + 42), num(head_y - 46), num(cx - 38), num(head_y - 16)),
            "#ff5a5a", stroke="#9c2a3a", stroke_width=4, **ROUND))
        doc.add(path("M%s %s Q%s %s %s %s" % (num(cx + 20), num(head_y - 30), num(cx + 50),
                                                num(head_y - 30), num(cx + 56),
                                                num(head_y - 22)),
                     "none", stroke="#9c2a3a", stroke_width=9, **ROUND))
        doc.add(path("M%s %s Q%s %s %s %s" % (num(cx + 20), num(head_y - 30), num(cx + 50),
                                                num(head_y - 30), num(cx + 56),
                                                num(head_y - 22)),
                     "none", stroke="#ff5a5a", stroke_width=4, **ROUND))
    # Face, turned towards the walking direction.
    for ex in (cx + 8, cx + 27):
        doc.add(ellipse(ex, head_y + 2, 4.5, 6, "#2b2350"))
        doc.add(circle(ex + 1.5, head_y - 0.5, 1.6, "#ffffff"))
    doc.add(ellipse(cx - 2, head_y + 16, 7, 4.5, "#ff9fa8", opacity=0.7))
    doc.add(ellipse(cx + 34, head_y + 15, 5, 4, "#ff9fa8", opacity=0.7))
    doc.add(path("M%s %s Q%s %s %s %s" % (num(cx + 10), num(head_y + 18), num(cx + 19),
                                            num(head_y + 27), num(cx + 28), num(head_y + 17)),
                 "none", stroke="#a0404a", stroke_width=3.5, **ROUND))
    doc.add(circle(cx - 34, head_y + 4, 7, skin, stroke=skin_ink,
                   stroke_width=3) if not girl else "")
    # Front arm on top.
    front_arm, hand_f = _limb(cx + 2, sh_y + 6, -swing * 0.9, 50, 12, skin, skin_ink,
                              bend=-20)
    sleeve = top
    doc.add(front_arm, circle(hand_f[0], hand_f[1], 7, skin, stroke=skin_ink, stroke_width=3))
    doc.add(circle(cx + 2, sh_y + 6, 10, sleeve, stroke=shade(sleeve, 0.5, NAVY), stroke_width=3))
    return doc


def boy(frame):
    doc = child(frame, girl=False)
    # The boy walks in from the right, so he faces left.
    inner = doc._body
    doc._body = ['<g transform="translate(%d 0) scale(-1 1)">' % doc.w] + inner + ["</g>"]
    return doc


# ---------- pearl loading indicator ----------

def loading_frame(k):
    w, h = 320, 96
    doc = Doc(w, h)
    doc.add(soft_shadow(doc, w / 2, h * 0.58, w * 0.5, h * 0.46, 0.3))
    shell = doc.linear([(0, "#ffe3ee"), (1, "#ffb3cb")])
    doc.add(rect(6, 8, w - 12, h - 20, (h - 20) / 2, shell, stroke="#c2577f", stroke_width=7))
    doc.add(rect(18, 18, w - 36, h - 40, (h - 40) / 2, "#fff4f8", stroke="#e88fb0", stroke_width=3))
    for i in range(4):
        x = 70 + i * 60
        y = h / 2 - 6
        lit = i < k
        if lit:
            g = doc.radial([(0, "#ffffff"), (0.45, "#fff1b0"), (1, "#f2b93a")],
                        cx=0.38, cy=0.32, r=0.7)
            doc.add(circle(x, y, 25, "#fff3b0", opacity=0.55))
            doc.add(circle(x, y, 19, g, stroke="#b7781a", stroke_width=4))
            doc.add(sparkle(x + 12, y - 12, 8, "#ffffff"))
        else:
            g = doc.radial([(0, "#ffffff"), (1, "#e3d4ec")], cx=0.38, cy=0.32, r=0.7)
            doc.add(circle(x, y, 16, g, stroke="#b49cc7", stroke_width=4))
        doc.add(ellipse(x - 6, y - 7, 6, 4, "#ffffff", opacity=0.9))
    return doc


# ---------- studio title ----------

def studio_title():
    w, h = 560, 210
    doc = Doc(w, h)
    # A breezy ribbon behind the name (the studio is named after a west wind).
    band = doc.linear([(0, "#6ad6e6"), (1, "#2c9fc4")])
    doc.add(soft_shadow(doc, w / 2, h * 0.62, w * 0.47, h * 0.36, 0.25))
    doc.add(path("M 40 72 Q 280 30 520 72 L 506 162 Q 280 124 54 162 Z", band, stroke="#1c6a8e",
                 stroke_width=7, **ROUND))
    doc.add(path("M 40 72 L 6 96 L 30 118 L 4 144 L 54 162 Z", "#2c9fc4", stroke="#1c6a8e",
                 stroke_width=6, **ROUND))
    doc.add(path("M 520 72 L 554 96 L 530 118 L 556 144 L 506 162 Z", "#2c9fc4",
                 stroke="#1c6a8e", stroke_width=6, **ROUND))
    fill = doc.linear([(0, "#fff7b0"), (0.55, "#ffc93d"), (1, "#ff9f1c")])
    doc.add('<text x="280" y="128" text-anchor="middle" font-family="Comic Neue" '
            'font-weight="bold" font-size="86" fill="%s" stroke="#8a3d12" '
            'stroke-width="12" stroke-linejoin="round" paint-order="stroke">%s</text>'
            % (fill, esc("Zephyrine")))
    doc.add(rect(200, 150, 160, 44, 22, "#ff7fa3", stroke="#a8365e", stroke_width=5))
    doc.add('<text x="280" y="182" text-anchor="middle" font-family="Comic Neue" '
            'font-weight="bold" font-size="30" fill="#ffffff" letter-spacing="6">'
            'STUDIO</text>')
    for x, y, r in ((38, 40, 14), (520, 36, 11), (470, 190, 9), (96, 186, 10)):
        doc.add(sparkle(x, y, r, "#fff3a0"))
    doc.add(path("M 30 30 Q 60 10 90 28 Q 110 40 98 52", "none", stroke="#ffffff", stroke_width=5,
                 opacity=0.8, **ROUND))
    return doc


def images():
    out = [
        # Cloud 1 (y 680) is drawn 170 left of its position, cloud 3 (y 950)
        # 120 right of it; cloud 2 crosses them on its own path.
        ("Cloud-1.png", lambda: cloud(300, 140, 1, clear_right=340)),
        ("Cloud-2.png", lambda: cloud(360, 160, 2)),
        ("Cloud-3.png", lambda: cloud(250, 120, 3, clear_left=240)),
        ("Tree-1.png", lambda: palm(240, 300, 24, 11)),
        ("Tree-2.png", lambda: palm(260, 330, -18, 12, "#3fb866")),
        ("Tree-3.png", lambda: palm(240, 310, 28, 13, "#55c878")),
        ("ZephyrineStudio_Title.png", studio_title),
    ]
    for k in range(1, 6):
        out.append(("Bird-%d.png" % k, (lambda k=k: gull(k))))
    for k in range(1, 11):
        out.append(("boy%d.png" % k, (lambda k=k: boy(k))))
        out.append(("girl%d.png" % k, (lambda k=k: child(k, girl=True))))
    for k in range(1, 5):
        out.append(("Loading-%d.png" % k, (lambda k=k: loading_frame(k))))
    return out


