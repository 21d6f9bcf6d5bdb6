"""Makeup tool bar: nine tools, three to a page, on pearl discs."""

from kit.svg import Doc
from art import trinkets as tk
from art.gloss import gloss_disc, gloss_highlight

# 170 x 170: three tools share the bar (x 150, 380, 625), leaving about 60
# units between discs; the disc is the hit box a child aims at.
S = 170


def tool(color, art, scale=1.25):
    doc = Doc(S, S)
    c = S / 2.0
    doc.add(gloss_disc(doc, c, c - 3, S * 0.45, color))
    doc.add('<g transform="translate(%s %s) scale(%s)">%s</g>' % (c, c - 3, scale, art(doc)))
    doc.add(gloss_highlight(doc, c, c - 3, S * 0.45))
    return doc


def images():
    return [
        ("Lence-Tool.png", lambda: tool("#d8f3ff", tk.lens_case)),
        ("Eye-Lash-Tool.png", lambda: tool("#ffe0ec", tk.mascara)),
        ("Eye-Shadow-Tool.png", lambda: tool("#efe4ff", tk.palette)),
        ("Comb-Tool.png", lambda: tool("#fff1c8", tk.comb)),
        ("Lipstick-tool.png", lambda: tool("#ffe0ec", tk.lipstick)),
        ("Blusher-Tool-Penal.png", lambda: tool("#fff1c8", tk.blush)),
        ("Eye-Brow-Tool.png", lambda: tool("#e4f8ea", tk.brow_pencil)),
        ("Earing-Tool-Penal.png", lambda: tool("#d8f3ff", tk.earrings)),
        ("Neckless-Tool.png", lambda: tool("#efe4ff", tk.necklace)),
    ]
