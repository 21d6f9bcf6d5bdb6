"""Spa tools the player drags over the face, and the two hit markers.

The face spans roughly x 230..530, y 390..760 in design units, the tools
rest at (580..630, 512) and every hit test uses the image size, so each
tool is sized for what its box must overlap (see README.md)."""

import math

from kit.svg import Doc, ROUND, circle, d, ellipse, path, rect, rounded_star, shade, sparkle, tint
from art.gloss import NAVY, soft_shadow


STEEL = "#c9d6e6"
STEEL_INK = "#4a5a7a"


def _g(doc, c, light=0.45, dark=0.15):
    """Lit from above: towards white at the top, darker at the bottom."""
    return doc.linear([(0, tint(c, light)), (1, shade(c, dark, NAVY))])


def foam(doc, spots):
    out = []
    for x, y, r in spots:
        out.append(circle(x, y, r, doc.radial([(0, "#ffffff"), (1, "#dff4ff")], cx=0.4, cy=0.35),
                          stroke="#8fbfe0", stroke_width=3))
        out.append(circle(x - r * 0.3, y - r * 0.35, r * 0.22, "#ffffff"))
    return "".join(out)


# ---- each drawer paints a tool into its own w x h canvas ----

def draw_soap(doc, w=160, h=120):
    c = "#ff9fc4"
    ink = shade(c, 0.55, NAVY)
    out = [soft_shadow(doc, w / 2, h * 0.74, w * 0.44, h * 0.2, 0.3)]
    out.append(rect(14, 44, w - 28, 58, 24, _g(doc, shade(c, 0.1, NAVY), 0.2, 0.2), stroke=ink,
                    stroke_width=5))
    out.append(rect(14, 30, w - 28, 56, 24, _g(doc, c), stroke=ink, stroke_width=5))
    out.append(path(rounded_star(w / 2, 58, 16, 8), shade(c, 0.2, NAVY)))
    out.append(path(d("M", 32, 42, "Q", 60, 36, 90, 40), "none", stroke="#ffffff", stroke_width=5,
                    opacity=0.8, **ROUND))
    out.append(foam(doc, [(34, 30, 14), (56, 22, 17), (82, 26, 13), (124, 34, 11),
                          (104, 22, 9)]))
    return "".join(out)


def draw_shower(doc, w=240, h=300):
    # Anchor (0.5, 0.8) is the point (120, 60): the finger holds the neck, the
    # head sits up-left where the spray starts.
    out = []
    hose = d("M", 200, 290, "Q", 236, 250, 214, 214, "Q", 196, 186, 180, 160)
    out.append(path(hose, "none", stroke=STEEL_INK, stroke_width=16, **ROUND)
               + path(hose, "none", stroke=STEEL, stroke_width=9, **ROUND))
    handle = d("M", 98, 58, "L", 130, 50, "L", 196, 178, "Q", 200, 192, 186, 196,
               "L", 178, 198, "Q", 166, 198, 162, 186, "Z")
    out.append(path(handle, _g(doc, "#ffffff", 0.3, 0.2), stroke="#3f6f9a", stroke_width=5,
                    **ROUND))
    out.append(path(d("M", 120, 62, "L", 176, 176), "none", stroke="#bfe6ff", stroke_width=6,
                    opacity=0.9, **ROUND))
    out.append(rect(146, 120, 24, 40, 8, _g(doc, "#5fc8f0"), stroke="#1f6f96", stroke_width=4,
                    transform="rotate(-27 158 140)"))
    head = _g(doc, "#8fe0ff", 0.5, 0.2)
    out.append(ellipse(72, 50, 56, 30, head, stroke="#1f6f96", stroke_width=6,
                       transform="rotate(-28 72 50)"))
    out.append(ellipse(66, 58, 42, 18, "#e6f8ff", stroke="#3f8fbf", stroke_width=4,
                       transform="rotate(-28 66 58)"))
    for i in range(7):
        a = math.radians(-28)
        px = 66 + (i - 3) * 10 * math.cos(a)
        py = 58 + (i - 3) * 10 * math.sin(a) + (4 if i % 2 else -3)
        out.append(circle(px, py, 2.8, "#3f8fbf"))
    out.append(ellipse(56, 32, 18, 7, "#ffffff", opacity=0.8, transform="rotate(-28 56 32)"))
    return "".join(out)


def draw_towel(doc, w=210, h=170):
    # A folded terry towel with a striped hem and a fringe.
    c = "#ff9fc0"
    ink = shade(c, 0.55, NAVY)
    out = [soft_shadow(doc, w / 2, h * 0.84, w * 0.44, h * 0.14, 0.3)]
    out.append(rect(14, 30, w - 28, 110, 22, _g(doc, shade(c, 0.1, NAVY), 0.2, 0.2), stroke=ink,
                    stroke_width=5))
    flap = d("M", 14, 52, "Q", 14, 24, 44, 24, "L", w - 44, 24, "Q", w - 14, 24, w - 14, 52,
             "L", w - 14, 96, "Q", w / 2, 112, 14, 96, "Z")
    out.append(path(flap, _g(doc, c), stroke=ink, stroke_width=5, **ROUND))
    for y in (70, 82):
        out.append(path(d("M", 16, y, "Q", w / 2, y + 14, w - 16, y), "none", stroke="#ffffff",
                        stroke_width=5, opacity=0.85, **ROUND))
    for i in range(26):
        x = 28 + (i * 41) % (w - 56)
        y = 34 + (i * 17) % 28
        out.append(circle(x, y, 2.2, "#ffffff", opacity=0.55))
    for k in range(13):
        x = 26 + k * 13.2
        out.append(path(d("M", x, 138, "L", x - 2, 154), "none", stroke=ink, stroke_width=6,
                        **ROUND))
        out.append(path(d("M", x, 138, "L", x - 2, 153), "none", stroke=tint(c, 0.2),
                        stroke_width=3, **ROUND))
    out.append(path(d("M", 36, 34, "Q", 100, 28, 170, 34), "none", stroke="#ffffff", stroke_width=5,
                    opacity=0.7, **ROUND))
    return "".join(out)


def draw_nose_strip(doc, w=124, h=70):
    # Butterfly-shaped nose strip; it sticks on the nose, so it stays small.
    c = "#fff1e6"
    ink = "#c0707a"
    shape = d("M", 8, 12, "Q", 34, 2, 56, 22, "Q", 62, 28, 68, 22, "Q", 90, 2, 116, 12,
              "Q", 124, 36, 112, 58, "Q", 88, 68, 68, 50, "Q", 62, 44, 56, 50,
              "Q", 36, 68, 12, 58, "Q", 0, 36, 8, 12, "Z")
    out = [path(shape, _g(doc, c, 0.3, 0.08), stroke=ink, stroke_width=4.5, **ROUND)]
    for x, y in ((24, 24), (36, 38), (22, 46), (100, 24), (88, 38), (102, 46), (62, 36)):
        out.append(circle(x, y, 3, "#e8b4a8"))
    out.append(path(d("M", 14, 20, "Q", 34, 12, 50, 24), "none", stroke="#ffffff", stroke_width=4,
                    opacity=0.8, **ROUND))
    return "".join(out)


def draw_pimple_remover(doc, w=140, h=240):
    # The loop tip is 40 left of and 90 above the middle, where the tool's
    # marker works: the finger holds the pink grip, the tip stays visible.
    tip = (w / 2 - 40, h / 2 - 90)
    end = (w / 2 + 44, h / 2 + 100)
    stem = d("M", tip[0], tip[1], "L", end[0], end[1])
    out = [path(stem, "none", stroke=STEEL_INK, stroke_width=14, **ROUND),
           path(stem, "none", stroke=STEEL, stroke_width=8, **ROUND),
           path(d("M", tip[0] + 2, tip[1] + 4, "L", end[0], end[1] - 2), "none", stroke="#ffffff",
                stroke_width=2.5, opacity=0.8, **ROUND)]
    gx, gy = w / 2, h / 2
    out.append(rect(gx - 14, gy - 40, 28, 80, 14, _g(doc, "#ff8fb8"), stroke="#9c2a55",
                    stroke_width=4, transform="rotate(-24 %s %s)" % (gx, gy)))
    for k in range(-2, 3):
        out.append(path(d("M", gx - 10, gy + k * 12, "L", gx + 10, gy + k * 12), "none",
                        stroke="#ffffff", stroke_width=3, opacity=0.7,
                        transform="rotate(-24 %s %s)" % (gx, gy), **ROUND))
    out.append(circle(tip[0], tip[1], 11, "none", stroke=STEEL_INK, stroke_width=8))
    out.append(circle(tip[0], tip[1], 11, "none", stroke=STEEL, stroke_width=4))
    out.append(circle(end[0], end[1], 7, STEEL, stroke=STEEL_INK, stroke_width=4))
    out.append(sparkle(tip[0] + 16, tip[1] - 10, 8, "#ffffff"))
    return "".join(out)


def draw_tweezers(doc, closed, w=230, h=90):
    # Tips at x 35 (80 left of the middle), where the tweezers' marker works;
    # frame 1 open, frame 2 pinched shut.
    gap = 3 if closed else 17
    cy = h / 2.0
    out = []
    for side in (-1, 1):
        arm = d("M", 214, cy + side * 3, "L", 214, cy + side * 13,
                "L", 44, cy + side * (gap + 6), "L", 32, cy + side * (gap * 0.4),
                "L", 40, cy + side * gap * 0.6, "L", 196, cy + side * 3, "Z")
        out.append(path(arm, doc.linear([(0, "#eef4fb"), (1, "#aabbd2")]), stroke=STEEL_INK,
                        stroke_width=4, **ROUND))
        pad = d("M", 120, cy + side * (9 + gap * 0.45), "L", 170, cy + side * (8 + gap * 0.2))
        out.append(path(pad, "none", stroke="#9c2a55", stroke_width=11, **ROUND))
        out.append(path(pad, "none", stroke="#ff8fb8", stroke_width=6, **ROUND))
    out.append(rect(204, cy - 15, 20, 30, 8, "#ffc93d", stroke="#8a4f08", stroke_width=3))
    out.append(sparkle(70, cy - gap - 16, 7, "#ffffff"))
    return "".join(out)


def draw_mask_puff(doc, color, w=140, h=140):
    ink = shade(color, 0.55, NAVY)
    out = [soft_shadow(doc, w / 2, h * 0.78, w * 0.42, h * 0.16, 0.3)]
    out.append(ellipse(w / 2, 82, 60, 40, _g(doc, "#ffe8d8", 0.3, 0.1), stroke="#b8806a",
                       stroke_width=5))
    out.append(path(d("M", 22, 70, "Q", 70, 54, 118, 70), "none", stroke="#ffffff", stroke_width=4,
                    opacity=0.6, **ROUND))
    cream = d("M", 26, 74, "Q", 30, 40, 56, 44, "Q", 66, 20, 86, 36, "Q", 112, 34, 114, 70,
              "Q", 96, 82, 70, 78, "Q", 44, 84, 26, 74, "Z")
    out.append(path(cream, _g(doc, color, 0.35, 0.1), stroke=ink, stroke_width=5, **ROUND))
    out.append(ellipse(60, 46, 12, 6, "#ffffff", opacity=0.75))
    out.append(path(d("M", 40, 110, "Q", 70, 132, 100, 110), "none", stroke="#ff6f9a",
                    stroke_width=7, **ROUND))
    return "".join(out)


def draw_steamer(doc, w=180, h=210):
    # Steam leaves the hood 30 above the middle (the particle's offset).
    c = "#7fd8ea"
    ink = "#1f6f96"
    out = [soft_shadow(doc, w / 2, h - 14, 72, 12, 0.3)]
    out.append(rect(30, 150, 120, 48, 20, _g(doc, "#ffffff", 0.2, 0.18), stroke=ink,
                    stroke_width=5))
    out.append(circle(60, 174, 9, "#ff8fb8", stroke="#9c2a55", stroke_width=3))
    out.append(circle(90, 174, 9, "#ffc93d", stroke="#8a4f08", stroke_width=3))
    out.append(circle(120, 174, 9, "#9ad66a", stroke="#3a7a2a", stroke_width=3))
    out.append(rect(78, 100, 24, 56, 8, _g(doc, c), stroke=ink, stroke_width=4))
    hood = d("M", 36, 60, "Q", 90, 36, 144, 60, "L", 124, 110, "Q", 90, 122, 56, 110, "Z")
    out.append(path(hood, _g(doc, c), stroke=ink, stroke_width=5, **ROUND))
    out.append(ellipse(90, 60, 54, 16, "#e6f8ff", stroke=ink, stroke_width=4))
    out.append(ellipse(90, 62, 40, 10, "#bfeaf5"))
    for x, y, r in ((70, 30, 10), (96, 20, 13), (118, 32, 9)):
        out.append(circle(x, y, r, "#ffffff", stroke="#bfe0f0", stroke_width=2.5, opacity=0.9))
    out.append(path(d("M", 48, 74, "Q", 60, 100, 70, 106), "none", stroke="#ffffff",
                    stroke_width=4, opacity=0.7, **ROUND))
    return "".join(out)


def draw_cucumber(doc, w=104, h=104, rot=0):
    c = w / 2.0
    out = ['<g transform="rotate(%d %s %s)">' % (rot, c, c)]
    out.append(circle(c, c, 48, "#3f9a3a", stroke="#1f5a1f", stroke_width=4))
    out.append(circle(c, c, 41, _g(doc, "#d8f5a0", 0.3, 0.05), stroke="#6fbf4a", stroke_width=3))
    out.append(circle(c, c, 24, "#eefcd0", stroke="#a8d878", stroke_width=2))
    for i in range(8):
        a = math.radians(i * 45)
        x, y = c + math.cos(a) * 15, c + math.sin(a) * 15
        out.append(ellipse(x, y, 3.2, 5.5, "#fffbe6", stroke="#b8d890", stroke_width=1.5,
                           transform="rotate(%d %s %s)" % (i * 45 + 90, x, y)))
    out.append(path(d("M", c - 30, c - 22, "Q", c - 18, c - 36, c, c - 38), "none",
                    stroke="#ffffff", stroke_width=5,
                    opacity=0.7, **ROUND))
    out.append("</g>")
    return "".join(out)


def tool(w, h, drawer, *args):
    def build():
        doc = Doc(w, h)
        doc.add(drawer(doc, *args))
        return doc
    return build


def red_star():
    # 100 x 100: as the soap's working area (scale 1) it spans about a third
    # of the face; under the shower (0.6) it is a 60 x 60 spray spot.
    doc = Doc(100, 100)
    g = doc.radial([(0, "#ffb0a8"), (0.6, "#ff4a4a"), (1, "#c81e2e")], cx=0.4, cy=0.35)
    doc.add(path(rounded_star(50, 53, 46, 22), g, stroke="#7a0f1e", stroke_width=5, **ROUND))
    doc.add(ellipse(40, 36, 10, 6, "#ffffff", opacity=0.7))
    return doc


def images():
    return [
        ("Soap-use.png", tool(160, 120, draw_soap)),
        ("Shower-use.png", tool(240, 300, draw_shower)),
        ("Towel-use.png", tool(210, 170, draw_towel)),
        ("Blackheads-use-2.png", tool(124, 70, draw_nose_strip)),
        ("Pimple Remover_Use.png", tool(140, 240, draw_pimple_remover)),
        ("Twizzer_use 1.png", tool(230, 90, draw_tweezers, False)),
        ("Twizzer_use 2.png", tool(230, 90, draw_tweezers, True)),
        ("Mask-1-use.png", tool(140, 140, draw_mask_puff, "#8fdc6a")),
        ("Mask-2-use.png", tool(140, 140, draw_mask_puff, "#ff9fc8")),
        ("Stemer.png", tool(180, 210, draw_steamer)),
        ("Right Cuce Use.png", tool(104, 104, draw_cucumber)),
        ("1471709227_Star Red.png", red_star),
        # "Pimple-Dots'.png" is the character family's: the same image is the
        # pimple on her face and the remover's hidden marker.
    ]
