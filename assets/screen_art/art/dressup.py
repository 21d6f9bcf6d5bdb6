"""Wardrobe: the seven category tiles of the left column and the lock mark
that locked catalogue items carry."""

from kit.svg import Doc, circle, ellipse
from art import icons
from art import trinkets as tk
from art.gloss import box_highlight, gloss_box, soft_shadow

# 112 x 100 tiles: the column steps about 108 units from y 820 down to 170,
# so neighbours almost touch and each tile is a big target.
TW, TH = 112, 100


def tile(color, art):
    doc = Doc(TW, TH)
    doc.add(gloss_box(doc, 2, 2, TW - 4, TH - 4, 26, color))
    doc.add('<g transform="translate(%d %d) scale(0.86)">%s</g>' % (TW // 2, TH // 2 - 3,
                                                                    art(doc)))
    doc.add(box_highlight(doc, 2, 2, TW - 4, TH - 4, 26))
    return doc


def video_padlock(ink, body, shackle):
    """A padlock whose keyhole is a play mark, in the icons' 100 box."""
    lock = icons.padlock(ink, body, shackle)
    keyhole = lock.rindex("<path")
    play = icons.play(ink).replace("<path", '<path transform="translate(2 17) scale(0.36)"', 1)
    return lock[:keyhole] + play


def lock_mark():
    # 60 x 60 canvas, a child of the item at (40, 30) (up to (40, 70) for
    # props and tails) in the item's own coordinates: that point lies below
    # and left of every card's middle, so a 38 px badge sits in the canvas's
    # bottom-left corner, on the card's lower-left corner, and leaves the
    # picture free. A padlock with a play keyhole: "watch a video to get it".
    s = 60
    cx, cy, r = 21, 39, 17
    doc = Doc(s, s)
    doc.add(soft_shadow(doc, cx + 1, cy + 3, r + 3, r + 2, 0.35))
    doc.add(circle(cx, cy, r, doc.radial([(0, "#ffb0c4"), (1, "#ff5a86")], cx=0.4, cy=0.3),
                   stroke="#ffffff", stroke_width=3.5))
    doc.add(circle(cx, cy, r + 2.2, "none", stroke="#9c1f4a", stroke_width=1.6))
    gold = doc.linear([(0, "#fff3a8"), (1, "#e8960f")])
    doc.add(icons.place(video_padlock("#6a3a08", gold, "#f4f7fb"), cx, cy + 1.5, 25))
    doc.add(ellipse(cx - 6, cy - 9, 6, 3, "#ffffff", opacity=0.7))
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


