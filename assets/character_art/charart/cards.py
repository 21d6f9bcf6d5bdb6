"""Catalogue thumbnails: an item drawn on a rounded, softly lit card."""

import math
from functools import lru_cache

from kit.yup import Doc, group, num, shade, tint


LOCK_RADIUS = 28.0  # painted radius of the lock mark the game puts on locked cards
# Clear border around the drawn card: at the panels' scales a full-canvas card
# runs over the side panel's right rim, so it is drawn this much smaller.
MARGIN = 0.075


@lru_cache(maxsize=None)
def placement(size, crop, pad=0.1, core=None, lock=None):
    """Scale and card pixel (x, y down) for the crop centre.

    Without a lock mark the crop is centred. With one (its centre in card pixels from
    the bottom-left, as the game places it), the item's core ellipse (cx, cy, rx, ry in
    rig units) is kept off the mark and inside the card: as large as it can be, then as
    close to the centre as it can be. All cards of a category share the placement, so
    the column reads evenly whether the marks are there or not."""
    cx, cy, w, h = crop
    k0 = size * (1 - 2 * pad) / max(w, h)
    if not lock:
        return k0, size / 2, size / 2
    ecx, ecy, rx, ry = core or (cx, cy, w * 0.41, h * 0.41)
    lx, ly = lock[0], size - lock[1]
    clear = LOCK_RADIUS + 3
    inner = 7.0
    ring = [(math.cos(2 * math.pi * i / 36), math.sin(2 * math.pi * i / 36)) for i in range(36)]
    for step in range(31):
        k = k0 * (1 - 0.015 * step)
        erx, ery = rx * k, ry * k
        best = None
        for dx in range(-40, 41, 2):
            for dy in range(-40, 41, 2):
                px = size / 2 + dx + (ecx - cx) * k  # ellipse centre in card pixels
                py = size / 2 + dy - (ecy - cy) * k
                if (px - erx < inner or px + erx > size - inner or py - ery < inner
                        or py + ery > size - inner):
                    continue
                if ((lx - px) / erx) ** 2 + ((ly - py) / ery) ** 2 <= 1:
                    continue
                if min(math.hypot(px + erx * c - lx, py + ery * s - ly) for c, s in ring) < clear:
                    continue
                d = dx * dx + dy * dy
                if best is None or d < best[0]:
                    best = (d, dx, dy)
        if best:
            return k, size / 2 + best[1], size / 2 + best[2]
    return k0, size / 2, size / 2


def card_svg(size, colour, content, crop, pad=0.1, core=None, lock=None):
    """SVG of a square canvas `size` px wide holding a card, inset by MARGIN on every
    side, that shows `content(doc)` (rig units) fitted to crop = (cx, cy, w, h) in rig
    units, kept clear of the lock mark (see placement)."""
    doc = Doc()
    body = content(doc)
    canvas = size
    margin = round(size * MARGIN)
    size -= 2 * margin
    if lock:
        # the game pins the mark in canvas pixels; the card itself starts at the margin
        lock = (lock[0] - margin, lock[1] - margin)
    edge = 3.0
    r = size * 0.2
    bg = doc.linear([(0, tint(colour, 0.55)), (0.55, colour), (1, shade(colour, 0.12))],
                    0, 0, 0, 1)
    inner = size - 2 * edge - 2
    inset = edge + 1
    clip_id = doc.uid("c")
    doc.add_def("<clipPath id='%s'><rect x='%s' y='%s' width='%s' height='%s' rx='%s'/>"
                "</clipPath>" % (clip_id, num(inset + 2), num(inset + 2), num(inner - 4),
                                 num(inner - 4), num(r * 0.8)))
    cx, cy, w, h = crop
    k, px, py = placement(size, tuple(crop), pad, core, lock)
    place = "translate(%s %s) scale(%s) translate(%s %s)" % (
        num(px), num(py), num(k), num(-cx), num(cy))
    shine = doc.linear([(0, "#ffffff", 0.7), (1, "#ffffff", 0)], 0, 0, 0, 1)
    parts = [
        "<rect x='%s' y='%s' width='%s' height='%s' rx='%s' fill='%s' fill-opacity='0.35'/>"
        % (num(edge), num(edge + 2), num(size - 2 * edge), num(size - 2 * edge - 1), num(r),
           shade(colour, 0.5)),
        "<rect x='%s' y='%s' width='%s' height='%s' rx='%s' fill='%s' stroke='%s' "
        "stroke-width='%s'/>" % (num(edge), num(edge), num(size - 2 * edge),
                                 num(size - 2 * edge - 2), num(r), bg, shade(colour, 0.45),
                                 num(edge)),
        "<ellipse cx='%s' cy='%s' rx='%s' ry='%s' fill='%s'/>" % (
            num(size / 2), num(size * 0.22), num(size * 0.36), num(size * 0.14), shine),
        group(group(body, transform=place), clip_path="url(#%s)" % clip_id),
        "<rect x='%s' y='%s' width='%s' height='%s' rx='%s' fill='none' stroke='#ffffff' "
        "stroke-opacity='0.6' stroke-width='2'/>" % (
            num(edge + 3), num(edge + 3), num(size - 2 * edge - 6), num(size - 2 * edge - 8),
            num(r * 0.85)),
    ]
    card = group("".join(parts), transform="translate(%s %s)" % (num(margin), num(margin)))
    return doc.render(canvas, canvas, (0, 0, canvas, canvas), card)
