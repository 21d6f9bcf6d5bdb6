"""Buttons of the spa tool strip: aqua discs showing the tool they offer,
the soap dish and mask bowls with their soap and puffs, and the cucumber
plate."""

import math

from kit.svg import Doc, ROUND, d, ellipse, path, rect, shade, tint
from art import spa_tools as st
from art.gloss import NAVY, box_highlight, gloss_box, gloss_disc, gloss_highlight, soft_shadow

# 150 x 150 discs: group members stand about 250 apart, so each disc is a
# large target with room around it, and it rises a little above the bar.
S = 150


def _disc(color="#5fd0e6"):
    doc = Doc(S, S)
    c = S / 2.0
    doc.add(gloss_disc(doc, c, c - 2, S * 0.45, color))
    return doc, c


def _finish(doc, c):
    doc.add(gloss_highlight(doc, c, c - 2, S * 0.45))
    return doc


def _place(drawer, w, h, fit, cx, cy, *args, rot=0):
    """A tool drawing scaled to fit `fit` pixels, centred at (cx, cy)."""
    def fragment(doc):
        k = fit / float(max(w, h))
        return ('<g transform="translate(%s %s) rotate(%s) scale(%s) translate(%s %s)">%s</g>'
                % (cx, cy, rot, k, -w / 2.0, -h / 2.0, drawer(doc, *args)))
    return fragment


def disc_button(drawer, w, h, fit=112, rot=0, color="#5fd0e6", *args):
    def build():
        doc, c = _disc(color)
        doc.add(_place(drawer, w, h, fit, c, c, *args, rot=rot)(doc))
        return _finish(doc, c)
    return build


# The soap and the masks have two sprites: a tall tile (the tap target) and
# the soap or puff resting in its dish, 55-60 units lower, which leaves the
# strip while the tool is out. The canvas is 150 x 210 so that its box also
# covers the resting soap or puff; the glass tile itself fills only rows
# 52..208 (shadow included), clear above, so it stands as tall as the round
# buttons beside it and ends whole inside the canvas.
TW, TH = 150, 210
TILE_X, TILE_Y, TILE_W, TILE_H, TILE_R = 3, 52, 144, 158, 36


def _tile(color):
    doc = Doc(TW, TH)
    doc.add(rect(TILE_X + 4, TILE_Y + 10, TILE_W - 8, 146, TILE_R, "#0a1a3a",
                 opacity=0.22))
    doc.add(gloss_box(doc, TILE_X, TILE_Y, TILE_W, TILE_H, TILE_R, color, shadow=False))
    return doc


def _tile_highlight(doc):
    return box_highlight(doc, TILE_X, TILE_Y, TILE_W, TILE_H, TILE_R)


def _dish(doc, cx, cy, rx):
    g = doc.linear([(0, "#ffffff"), (1, "#e6d8f2")])
    doc.add(ellipse(cx, cy - 4, rx, 12, "#d9c9ee", stroke="#7a4a9a", stroke_width=4))
    doc.add(path(d("M", cx - rx - 4, cy - 6, "Q", cx - rx * 0.8, cy + 26, cx, cy + 26,
                   "Q", cx + rx * 0.8, cy + 26, cx + rx + 4, cy - 6,
                   "Q", cx, cy + 10, cx - rx - 4, cy - 6, "Z"), g, stroke="#7a4a9a",
                 stroke_width=4, **ROUND))


def soap_dish():
    doc = _tile("#7fdcef")
    doc.add(st.foam(doc, [(46, 92, 18), (84, 88, 21), (112, 102, 14), (66, 114, 12),
                          (34, 116, 8)]))
    _dish(doc, TW / 2.0, 170, 56)
    doc.add(_tile_highlight(doc))
    return doc


def soap_bar():
    w, h = 110, 82
    doc = Doc(w, h)
    doc.add('<g transform="scale(0.6875)">%s</g>' % st.draw_soap(doc))
    return doc


def mask_bowl(cream):
    def build():
        doc = _tile("#b9a6f5")
        ink = shade(cream, 0.55, NAVY)
        # A jar of the mask cream, open, with its lid leaning beside it.
        jar = [rect(30, 52, 76, 70, 16, doc.linear([(0, "#ffffff", 0.9), (1, "#d8eef8", 0.9)]),
                    stroke="#4a6a9a", stroke_width=4),
               rect(34, 72, 68, 46, 12, doc.linear([(0, tint(cream, 0.3)), (1, cream)])),
               ellipse(68, 54, 38, 10, tint(cream, 0.2), stroke=ink, stroke_width=4),
               path(d("M", 42, 52, "Q", 56, 30, 70, 44, "Q", 84, 28, 94, 50),
                    tint(cream, 0.25), stroke=ink, stroke_width=4, **ROUND),
               ellipse(118, 86, 12, 26, "#ffc93d", stroke="#8a4f08", stroke_width=4,
                       transform="rotate(18 118 86)")]
        doc.add('<g transform="translate(4 30) scale(0.9)">%s</g>' % "".join(jar))
        _dish(doc, 90, 174, 44)
        doc.add(_tile_highlight(doc))
        return doc
    return build


def mask_puff(cream):
    def build():
        w, h = 88, 88
        doc = Doc(w, h)
        doc.add('<g transform="scale(%s)">%s</g>' % (88 / 140.0, st.draw_mask_puff(doc, cream)))
        return doc
    return build


def plate():
    w, h = 200, 120
    doc = Doc(w, h)
    doc.add(soft_shadow(doc, w / 2, h * 0.62, w * 0.48, h * 0.36, 0.3))
    g = doc.radial([(0, "#ffffff"), (0.7, "#f1f6ff"), (1, "#c9d8f0")], cy=0.4)
    doc.add(ellipse(w / 2, h / 2, 94, 52, g, stroke="#4a6a9a", stroke_width=5))
    doc.add(ellipse(w / 2, h / 2 + 2, 70, 36, "#f6f9ff", stroke="#a8bcdc", stroke_width=3))
    for k in range(12):
        a = k * math.pi / 6
        doc.add(ellipse(w / 2 + math.cos(a) * 83, h / 2 + math.sin(a) * 45, 5, 3.5, "#8fd0e6"))
    return doc


def slice_on_plate(rot):
    def build():
        doc = Doc(72, 72)
        doc.add('<g transform="scale(%s)">%s</g>' % (72 / 104.0, st.draw_cucumber(doc, rot=rot)))
        return doc
    return build


def images():
    return [
        ("Soap-button-1.png", soap_dish),
        ("Soap-button-2.png", soap_bar),
        ("Shower-Button.png", disc_button(st.draw_shower, 240, 300, 118)),
        ("Towel-button.png", disc_button(st.draw_towel, 210, 170, 112)),
        ("Blackheads-button.png", disc_button(st.draw_nose_strip, 124, 70, 104)),
        ("Pimple Remover Penal.png", disc_button(st.draw_pimple_remover, 140, 240, 116)),
        ("Twizzer.png", disc_button(st.draw_tweezers, 230, 90, 118, -30, "#5fd0e6", False)),
        ("Mask-1-button1.png", mask_bowl("#8fdc6a")),
        ("Mask-1-button2.png", mask_puff("#8fdc6a")),
        ("Mask-2-button1.png", mask_bowl("#ff9fc8")),
        ("Mask-2-button2.png", mask_puff("#ff9fc8")),
        ("Plate.png", plate),
        ("Cuce 1 Plate.png", slice_on_plate(0)),
        ("Cuce 2 Plate -.png", slice_on_plate(30)),
        ("Stemer-button.png", disc_button(st.draw_steamer, 180, 210, 112)),
    ]
