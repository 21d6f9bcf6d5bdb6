"""Catalogue thumbnails: an item drawn on a rounded, softly lit card."""

from .svg import Doc, group, num, shade, tint


def card_svg(size, colour, content, crop, pad=0.1):
    """SVG of a square card `size` px wide showing `content(doc)` (rig units) fitted to
    crop = (cx, cy, w, h) in rig units."""
    doc = Doc()
    body = content(doc)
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
    avail = size * (1 - 2 * pad)
    k = min(avail / w, avail / h)
    place = "translate(%s %s) scale(%s) translate(%s %s)" % (
        num(size / 2), num(size / 2), num(k), num(-cx), num(cy))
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
    return doc.render(size, size, (0, 0, size, size), "".join(parts))
