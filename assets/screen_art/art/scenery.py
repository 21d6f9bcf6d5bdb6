"""Scenery pieces the backgrounds share: sea, sand, seaweed, coral, shells,
starfish, light rays, bubbles and sparkles."""

import math

from kit.svg import ROUND, circle, ellipse, num, path, rect, rounded_star, shade, sparkle, tint
from art.gloss import NAVY



def wave_path(x0, x1, y, amp, length, bottom, phase=0.0, step=12):
    d = ["M%s %s" % (num(x0), num(bottom))]
    x = x0
    while x <= x1 + step:
        yy = y + amp * math.sin((x / length) * 2 * math.pi + phase)
        d.append("L%s %s" % (num(x), num(yy)))
        x += step
    d.append("L%s %s Z" % (num(x1 + step), num(bottom)))
    return " ".join(d)


def wave_line(x0, x1, y, amp, length, phase=0.0, step=10):
    d = []
    x = x0
    while x <= x1:
        yy = y + amp * math.sin((x / length) * 2 * math.pi + phase)
        d.append("%s%s %s" % ("M" if not d else "L", num(x), num(yy)))
        x += step
    return " ".join(d)


def sky(doc, w, h, top, bottom):
    return rect(0, 0, w, h, 0, doc.linear([(0, top), (1, bottom)]))


def sun(doc, cx, cy, r):
    glow = doc.radial([(0, "#fff8c8", 0.9), (0.5, "#fff2a0", 0.35), (1, "#fff2a0", 0)])
    body = doc.radial([(0, "#fffbe0"), (0.6, "#ffe27a"), (1, "#ffc34a")], cx=0.4, cy=0.35)
    rays = []
    for i in range(12):
        a = math.radians(i * 30 + 8)
        x1, y1 = cx + math.cos(a) * r * 1.2, cy + math.sin(a) * r * 1.2
        x2, y2 = cx + math.cos(a) * r * 1.6, cy + math.sin(a) * r * 1.6
        rays.append(path("M%s %s L%s %s" % (num(x1), num(y1), num(x2), num(y2)), "none",
                         stroke="#ffe48a", stroke_width=10, opacity=0.8, **ROUND))
    return (circle(cx, cy, r * 2.4, glow) + "".join(rays)
            + circle(cx, cy, r, body, stroke="#f3a93a", stroke_width=6)
            + ellipse(cx - r * 0.3, cy - r * 0.35, r * 0.35, r * 0.2, "#ffffff",
                      opacity=0.7))


def light_rays(doc, w, h, xs, top=0, length=None, op=0.16):
    length = length or h
    out = []
    for i, x in enumerate(xs):
        spread = 40 + 18 * (i % 3)
        tilt = 90 + 30 * (i % 2)
        g = doc.linear([(0, "#ffffff", op), (1, "#ffffff", 0)])
        out.append(path("M%s %s L%s %s L%s %s L%s %s Z" % (
            num(x - 16), num(top), num(x + 16), num(top), num(x + tilt + spread), num(top + length),
            num(x + tilt - spread), num(top + length)), g))
    return "".join(out)


def seaweed(doc, x, base, height, color, sway=1.0, width=22):
    g = doc.linear([(0, tint(color, 0.3)), (1, shade(color, 0.2, NAVY))])
    segs = 8
    left, right = [], []
    for i in range(segs + 1):
        t = i / float(segs)
        cx = x + sway * 22 * math.sin(t * 3.2 + x * 0.05) * t
        cy = base - height * t
        half = width * (1 - 0.75 * t) / 2 + 2
        left.append((cx - half, cy))
        right.append((cx + half, cy))
    tip = left[-1][0] / 2 + right[-1][0] / 2, base - height - 10
    d = ("M" + " L".join("%s %s" % (num(px), num(py)) for px, py in left)
         + " L%s %s L" % (num(tip[0]), num(tip[1]))
         + " L".join("%s %s" % (num(px), num(py)) for px, py in right[::-1]) + " Z")
    return path(d, g, stroke=shade(color, 0.5, NAVY), stroke_width=4, **ROUND)


def coral(doc, x, base, size, color, seed=0):
    """Branching coral: round-ended branches fanning up."""
    ink = shade(color, 0.5, NAVY)
    branches = []
    k = [(-0.55, 0.75), (-0.25, 1.0), (0.05, 0.85), (0.35, 1.05), (0.6, 0.7)]
    for i, (dx, hh) in enumerate(k):
        a = dx + 0.05 * math.sin(seed + i)
        ex = x + math.sin(a) * size * hh
        ey = base - math.cos(a) * size * hh
        mx = x + math.sin(a) * size * hh * 0.45 - a * 10
        my = base - math.cos(a) * size * hh * 0.55
        branches.append("M%s %s Q%s %s %s %s" % (num(x), num(base), num(mx), num(my), num(ex),
                                                  num(ey)))
    d = " ".join(branches)
    out = (path(d, "none", stroke=ink, stroke_width=size * 0.2, **ROUND)
           + path(d, "none", stroke=color, stroke_width=size * 0.2 - 7, **ROUND))
    out += path(d, "none", stroke=tint(color, 0.35), stroke_width=size * 0.05, opacity=0.7, **ROUND)
    return out


def fan_coral(doc, x, base, size, color):
    ink = shade(color, 0.5, NAVY)
    g = doc.radial([(0, tint(color, 0.4)), (1, color)], cy=1.0, r=1.0)
    d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        num(x - 8), num(base), num(x - size * 1.1), num(base - size * 0.6), num(x - size * 0.7),
        num(base - size * 1.1), num(x), num(base - size * 1.5), num(x + size * 0.7),
        num(base - size * 1.1), num(x + size * 1.1), num(base - size * 0.6), num(x + 8), num(base)))
    veins = []
    for i in range(-3, 4):
        veins.append("M%s %s L%s %s" % (num(x), num(base), num(x + i * size * 0.28),
                                          num(base - size * (1.25 - abs(i) * 0.12))))
    return (path(d, g, stroke=ink, stroke_width=5, **ROUND)
            + path(" ".join(veins), "none", stroke=shade(color, 0.25, NAVY), stroke_width=3,
                   opacity=0.8, **ROUND))


def shell(doc, x, y, size, color="#ffb6c8", rot=0):
    ink = shade(color, 0.5, NAVY)
    g = doc.linear([(0, tint(color, 0.5)), (1, color)])
    d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        num(-size), num(0), num(-size * 1.05), num(-size * 1.2), num(0), num(-size * 1.15),
        num(size * 1.05), num(-size * 1.2), num(size), num(0), num(0), num(size * 0.3), num(-size),
        num(0)))
    ribs = " ".join("M0 %s L%s %s" % (num(size * 0.1), num(math.sin(a) * size * 0.95),
                                       num(-math.cos(a) * size * 1.0))
                    for a in [-1.1, -0.55, 0, 0.55, 1.1])
    return ('<g transform="translate(%s %s) rotate(%s)">' % (num(x), num(y), num(rot))
            + path(d, g, stroke=ink, stroke_width=max(2, size * 0.12), **ROUND)
            + path(ribs, "none", stroke=ink, stroke_width=max(1.5, size * 0.07), **ROUND)
            + ellipse(0, size * 0.2, size * 0.3, size * 0.15, shade(color, 0.2, NAVY), stroke=ink,
                      stroke_width=max(1.5, size * 0.08)) + "</g>")


def starfish(doc, x, y, size, color="#ff9a4a", rot=0):
    ink = shade(color, 0.5, NAVY)
    g = doc.radial([(0, tint(color, 0.45)), (1, color)], cx=0.45, cy=0.4)
    dots = "".join(circle(x + math.cos(math.radians(rot - 90 + i * 72)) * size * 0.45,
                          y + math.sin(math.radians(rot - 90 + i * 72)) * size * 0.45,
                          size * 0.08, tint(color, 0.6)) for i in range(5))
    return (path(rounded_star(x, y, size, size * 0.48, 5, rot - 90), g, stroke=ink,
                 stroke_width=max(2.5, size * 0.1), **ROUND)
            + dots)


def pebble(doc, x, y, rx, ry, color):
    g = doc.linear([(0, tint(color, 0.35)), (1, shade(color, 0.1, NAVY))])
    return ellipse(x, y, rx, ry, g, stroke=shade(color, 0.45, NAVY), stroke_width=3)


def bubble(doc, x, y, r, op=0.8):
    fill = doc.radial([(0, "#ffffff", 0.05), (0.8, "#dff8ff", 0.25), (1, "#ffffff", 0.6)])
    return (circle(x, y, r, fill, stroke="#ffffff", stroke_width=max(1.5, r * 0.12),
                   stroke_opacity=op * 0.8)
            + ellipse(x - r * 0.35, y - r * 0.4, r * 0.28, r * 0.18, "#ffffff",
                      opacity=op))


def bubbles(doc, rnd, n, x0, x1, y0, y1, r0=4, r1=14):
    return "".join(bubble(doc, rnd.uniform(x0, x1), rnd.uniform(y0, y1),
                          rnd.uniform(r0, r1), rnd.uniform(0.5, 0.9)) for _ in range(n))


def sparkles(rnd, n, x0, x1, y0, y1, color="#ffffff"):
    return "".join(sparkle(rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(5, 12),
                           color, rnd.uniform(0.5, 0.95)) for _ in range(n))


def fish(doc, x, y, size, color, flip=False):
    ink = shade(color, 0.5, NAVY)
    g = doc.linear([(0, tint(color, 0.4)), (1, color)])
    s = -1 if flip else 1
    body = ellipse(0, 0, size, size * 0.62, g, stroke=ink, stroke_width=4)
    tail = path("M%s 0 L%s %s L%s %s Z" % (num(-size * 0.85), num(-size * 1.55), num(-size * 0.6),
                                           num(-size * 1.55), num(size * 0.6)), g, stroke=ink,
                stroke_width=4, **ROUND)
    eye = circle(size * 0.45, -size * 0.12, size * 0.17, "#ffffff", stroke=ink,
                 stroke_width=2.5) + circle(
        size * 0.5, -size * 0.12, size * 0.08, "#2a2350")
    stripe = path("M%s %s Q%s 0 %s %s" % (num(-size * 0.1), num(-size * 0.58), num(size * 0.1),
                                         num(-size * 0.1), num(size * 0.58)),
                  "none", stroke="#ffffff", stroke_width=size * 0.16, opacity=0.8, **ROUND)
    return ('<g transform="translate(%s %s) scale(%s 1)">' % (num(x), num(y), s)
            + tail + body + stripe + eye + "</g>")
