#!/usr/bin/env python3
"""Contact sheets and scene composites of the character images, for checking by eye.

Usage: preview.py --assets DIR --out DIR [--edges]

Composites place the generated PNGs where the game shows them (design
positions, y flipped, sprite scales), so misalignments show at once.
--edges also lists worn images whose paint touches their canvas border.
"""

import argparse
import base64
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]

from charart import catalogue, layout  # noqa: E402
from kit import png, raster  # noqa: E402

H = 1024.0
FONT = "font-family='Comic Neue, Andika, sans-serif'"


class Sheet:
    def __init__(self, assets):
        self.assets = assets
        self.cache = {}

    def image(self, name):
        if name not in self.cache:
            path = os.path.join(self.assets, name)
            with open(path, "rb") as f:
                data = f.read()
            w, h = png.size(path)
            self.cache[name] = (w, h, base64.b64encode(data).decode("ascii"))
        return self.cache[name]

    def place(self, name, x, y, scale=1.0, opacity=1.0, rotate=0.0):
        """<image> centred on the design point (x, y) at the given sprite scale."""
        w, h, b64 = self.image(name)
        sw, sh = w * scale, h * scale
        tr = ""
        if rotate:
            tr = " transform='rotate(%g %g %g)'" % (rotate, x, H - y)
        return ("<image x='%g' y='%g' width='%g' height='%g' opacity='%g'%s "
                "xlink:href='data:image/png;base64,%s'/>" % (
                    x - sw / 2, H - y - sh / 2, sw, sh, opacity, tr, b64))

    def topleft(self, name, x, y, scale=1.0):
        w, h, b64 = self.image(name)
        return ("<image x='%g' y='%g' width='%g' height='%g' "
                "xlink:href='data:image/png;base64,%s'/>" % (x, y, w * scale, h * scale, b64))


def write_png(out, width, height, body, zoom=1.0):
    svg = ("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
           "width='%d' height='%d' viewBox='0 0 %d %d'>%s</svg>" % (
               width * zoom, height * zoom, width, height, body))
    raster.to_png(svg, out)


def backdrop(colour_top, colour_bottom, w=768, h=1024):
    return ("<defs><linearGradient id='bg' x1='0' y1='0' x2='0' y2='1'>"
            "<stop offset='0' stop-color='%s'/><stop offset='1' stop-color='%s'/>"
            "</linearGradient></defs><rect width='%d' height='%d' fill='url(#bg)'/>"
            % (colour_top, colour_bottom, w, h))


def label(x, y, text, size=18):
    return "<text x='%g' y='%g' font-size='%d' %s fill='#334'>%s</text>" % (x, y, size, FONT,
                                                                           text)


# Scenes --------------------------------------------------------------------


def dressup_scene(sheet, k):
    c = layout.DRESS_CHARACTER
    parts = [backdrop("#bfe9ff", "#6fc3e8"),
             sheet.place("dress_Character.png", c.cx, c.cy),
             sheet.place("Eye-Brow-1_Use.png", 412.952057, 840.46051, 0.23),
             sheet.place("Eye-Shadow-8_Use.png", 413.950409, 827.481873, 0.23),
             sheet.place("Eye Lash 1_Use.png", 411.953674, 827.481873, 0.23),
             sheet.place("Blusher 1_Use.png", 411.953674, 799.52771, 0.23),
             sheet.place("Dressupeyes_Use.png", 412.952057, 826.483459),
             sheet.place("Dressuplips_Use.png", 411.953674, 788.545776)]
    for cat in ("top", "necklace", "hair", "earrings", "bracelet", "prop", "tail"):
        canvas = layout.DRESS_WORN[cat]
        parts.append(sheet.place(catalogue.DRESS_CATEGORIES[cat][0] % k, canvas.cx, canvas.cy))
    return "".join(parts)


def makeup_scene(sheet, k):
    c = layout.MAKEUP_CHARACTER
    parts = [backdrop("#ffe4f0", "#f6b8d6"), sheet.place("makeup_Character.png", c.cx, c.cy)]
    for cat in ("eyebrow", "lens", "shadow", "lash", "necklace", "hair", "lips", "blush",
                "earrings"):
        canvas = layout.MAKEUP_WORN[cat]
        parts.append(sheet.place(catalogue.MAKEUP_CATEGORIES[cat][0] % k, canvas.cx, canvas.cy))
    return "".join(parts)


def spa_scene(sheet, state):
    c = layout.SPA_CHARACTER
    parts = [backdrop("#d8f4ff", "#9bd8ef"), sheet.place("spa_character.png", c.cx, c.cy)]
    if state in ("soap", "mask1", "mask2"):
        parts.append(sheet.place("Close-eyes.png", layout.SPA_CLOSED_EYES.cx,
                                 layout.SPA_CLOSED_EYES.cy))
    parts.append(sheet.place("Towel.png", layout.SPA_TOWEL.cx, layout.SPA_TOWEL.cy))
    blemishes = state in ("start", "soap")
    if blemishes:
        for name, cv in layout.SPA_BROW_HAIRS.items():
            parts.append(sheet.place(name, cv.cx, cv.cy, rotate=cv.rotate))
        for x, y in layout.SPA_PIMPLES:
            parts.append(sheet.place("Pimple-Dots'.png", x, y))
        parts.append(sheet.place("Blackheads-use-1.png", layout.SPA_BLACKHEADS.cx,
                                 layout.SPA_BLACKHEADS.cy))
    if state in ("mask1", "drops"):
        for x, y in layout.SPA_DROPS:
            parts.append(sheet.place("Water_Drop.png", x, y))
    layer = {"soap": "Soap_Mask.png", "mask1": "Mask-1.png", "mask2": "Mask-2.png"}.get(state)
    if layer:
        parts.append(sheet.place(layer, layout.SPA_FACE_LAYER.cx, layout.SPA_FACE_LAYER.cy,
                                 opacity=0.9))
    parts.append(label(20, 40, state, 30))
    return "".join(parts)


def menu_frames(sheet):
    c = layout.MENU_CHARACTER
    parts = []
    for f in range(1, 6):
        parts.append("<g transform='translate(%d 0)'>%s%s%s</g>" % (
            (f - 1) * 768, backdrop("#9fe0ff", "#3aa0d8"),
            sheet.place("Character-%d.png" % f, c.cx, c.cy), label(20, 40, "frame %d" % f, 30)))
    return "".join(parts)


# Catalogue cards -----------------------------------------------------------


def card_grid(sheet, categories, sizes):
    rows = []
    cell = max(sizes.values()) + 12
    for r, (cat, style) in enumerate(categories.items()):
        y = 30 + r * (cell + 24)
        rows.append(label(10, y - 6, cat))
        for k in range(1, 11):
            rows.append(sheet.topleft(style[1] % k, 10 + (k - 1) * cell, y))
    return "".join(rows), 20 + 10 * cell, 40 + len(categories) * (cell + 24)


def panel_strips(sheet, categories, slots, scales, extra_scales=None):
    """Each category's two catalogue pages at their slots and scales (right screen edge)."""
    parts = []
    width = 180
    for i, (cat, style) in enumerate(categories.items()):
        for page in (0, 1):
            x0 = (2 * i + page) * width
            parts.append("<g transform='translate(%d 0)'><rect x='%d' y='0' width='%d' "
                         "height='1024' fill='%s'/>" % (x0 - 768 + width, 768 - width, width,
                                                        "#f3e8ff" if page else "#e8f6ff"))
            for slot, (x, y) in enumerate(slots):
                k = slot + 1 + 5 * page
                scale = scales[cat] if page == 0 or not extra_scales else extra_scales[cat]
                parts.append(sheet.place(style[1] % k, x, y, scale))
            parts.append("<line x1='768' y1='0' x2='768' y2='1024' stroke='#f00'/>")
            parts.append(label(768 - width + 6, 1010, "%s %d" % (cat, page + 1), 16) + "</g>")
    return "".join(parts), 2 * len(categories) * width


# Edge check ----------------------------------------------------------------


def alpha_touches_border(filename):
    """True if any pixel on the border of an RGBA PNG is not fully transparent."""
    with open(filename, "rb") as f:
        data = f.read()
    try:
        alpha = png.alpha_rows(data)
    except ValueError:
        return False
    if any(alpha[0]) or any(alpha[-1]):
        return True
    return any(row[0] or row[-1] for row in alpha[1:-1])


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--edges", action="store_true")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    sheet = Sheet(args.assets)
    out = lambda name: os.path.join(args.out, name)  # noqa: E731

    body, w, h = card_grid(sheet, catalogue.DRESS_CATEGORIES, layout.DRESS_CARD)
    write_png(out("character-dressup-cards.png"), w, h, "<rect width='100%%' height='100%%' "
              "fill='#fff'/>" + body)
    body, w, h = card_grid(sheet, catalogue.MAKEUP_CATEGORIES, layout.MAKEUP_CARD)
    write_png(out("character-makeup-cards.png"), w, h, "<rect width='100%%' height='100%%' "
              "fill='#fff'/>" + body)
    paging = dict(layout.DRESS_CARD_SCALE, prop=0.6)
    body, w = panel_strips(sheet, catalogue.DRESS_CATEGORIES, layout.DRESS_SLOTS,
                           layout.DRESS_CARD_SCALE, paging)
    write_png(out("character-dressup-panels.png"), w, 1024, body, 0.6)
    body, w = panel_strips(sheet, catalogue.MAKEUP_CATEGORIES, layout.MAKEUP_SLOTS,
                           layout.MAKEUP_CARD_SCALE)
    write_png(out("character-makeup-panels.png"), w, 1024, body, 0.6)

    for k in range(1, 11):
        write_png(out("character-dressup-%d.png" % k), 768, 1024, dressup_scene(sheet, k))
        write_png(out("character-makeup-%d.png" % k), 768, 1024, makeup_scene(sheet, k))
    grid = "".join("<g transform='translate(%d %d)'>%s</g>" % (
        ((k - 1) % 5) * 768, ((k - 1) // 5) * 1024, dressup_scene(sheet, k)) for k in range(1, 11))
    write_png(out("character-dressup-all.png"), 5 * 768, 2 * 1024, grid, 0.3)
    grid = "".join("<g transform='translate(%d %d)'>%s</g>" % (
        ((k - 1) % 5) * 768, ((k - 1) // 5) * 1024, makeup_scene(sheet, k)) for k in range(1, 11))
    write_png(out("character-makeup-all.png"), 5 * 768, 2 * 1024, grid, 0.3)
    states = ["start", "soap", "mask1", "mask2", "drops", "clean"]
    grid = "".join("<g transform='translate(%d 0)'>%s</g>" % (i * 768, spa_scene(sheet, s))
                   for i, s in enumerate(states))
    write_png(out("character-spa.png"), len(states) * 768, 1024, grid, 0.4)
    for s in states:
        write_png(out("character-spa-%s.png" % s), 768, 1024, spa_scene(sheet, s))
    write_png(out("character-menu.png"), 5 * 768, 1024, menu_frames(sheet), 0.4)

    if args.edges:
        # cards fill their canvas; everything else should sit inside it
        worn = [n for n, _ in catalogue.jobs() if "_Penal" not in n]
        touching = [n for n in worn if alpha_touches_border(os.path.join(args.assets, n))]
        for n in touching:
            print("touches its border: %s %dx%d" % ((n,) + png.size(
                os.path.join(args.assets, n))))
    print("previews written to %s" % args.out)


if __name__ == "__main__":
    main()
