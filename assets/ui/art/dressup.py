"""Wardrobe: the seven category tiles of the left column and the lock mark
that locked catalogue items carry."""

from uikit import icons
from uikit.svg import Svg, gloss_box, box_highlight, circle, soft_shadow
from art import trinkets as tk

# 112 x 100 tiles: the column steps about 108 units from y 820 down to 170,
# so neighbours almost touch and each tile is a big target.
TW, TH = 112, 100


def tile(color, art):
    doc = Svg(TW, TH)
    doc.add(gloss_box(doc, 2, 2, TW - 4, TH - 4, 26, color))
    doc.add('<g transform="translate(%d %d) scale(0.86)">%s</g>' % (TW // 2, TH // 2 - 3,
                                                                    art(doc)))
    doc.add(box_highlight(doc, 2, 2, TW - 4, TH - 4, 26))
    return doc


def lock_mark():
    # 60 x 60 badge: "watch a video to get this item". As a child of the item
    # it shrinks with the item (0.5 to 0.7), still readable on thumbnails.
    s = 60
    doc = Svg(s, s)
    doc.add(soft_shadow(doc, s / 2, s / 2 + 4, 28, 27, 0.3))
    doc.add(circle(s / 2, s / 2, 25, doc.rad([(0, "#ffb0c4"), (1, "#ff5a86")], cx=0.4, cy=0.3),
                   "#9c1f4a", 4))
    doc.add(icons.place(icons.play("#9c1f4a"), s / 2 + 2, s / 2, 30))
    gold = doc.lin([(0, "#fff3a8"), (1, "#e8960f")])
    doc.add(icons.place(icons.padlock("#6a3a08", gold, "#e6ecf5"), 45, 44, 26))
    return doc


def images():
    return [
        ("Top Button.png", lambda: tile("#ffb3cf", tk.top)),
        ("Earings Button.png", lambda: tile("#9fe3f5", tk.earrings)),
        ("Hair Button.png", lambda: tile("#ffe08a", tk.hair)),
        ("Necklace Button.png", lambda: tile("#c9b3ff", tk.necklace)),
        ("Bracelet Button.png", lambda: tile("#a8ecc4", tk.bracelet)),
        ("Prop Button.png", lambda: tile("#ffc6a8", tk.wand)),
        ("Tail Button.png", lambda: tile("#a8d8ff", tk.tail)),
        ("getitem_free_1.png", lock_mark),
    ]


