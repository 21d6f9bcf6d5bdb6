"""Widths of rendered text, and the font families the screen art writes in."""

from kit import png, raster
from kit.svg import esc

FONTS = {
    "Comic Neue": "fonts-comic-neue",
    "Andika": "fonts-sil-andika",
    "Noto Sans Arabic": "fonts-noto-core",
    "Noto Sans Devanagari": "fonts-noto-core",
    "WenQuanYi Micro Hei": "fonts-wqy-microhei",
}

_ROW = 12
_SIZE = 40
_WIDTH = 1600
_INK = bytes(1 if a > 8 else 0 for a in range(256))


def measure(items):
    """Width in pixels of each (text, family, weight) at font size 1, found by
    rendering all of them once, squashed vertically, in one rsvg call."""
    rows = []
    for i, (text, family, weight) in enumerate(items):
        rows.append(
            '<g transform="translate(0 %d) scale(1 0.12)"><text x="%d" y="%d" '
            'text-anchor="middle" font-family="%s" font-weight="%s" font-size="%d" '
            'fill="#000">%s</text></g>'
            % (i * _ROW, _WIDTH // 2, int(_SIZE * 1.5), family, weight, _SIZE, esc(text)))
    h = _ROW * len(items)
    doc = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>'
           % (_WIDTH, h, "".join(rows)))
    alpha = png.alpha_rows(raster.to_png_bytes(doc))
    widths = []
    for i in range(len(items)):
        lo, hi = _WIDTH, -1
        for row in alpha[i * _ROW:(i + 1) * _ROW]:
            marks = row.translate(_INK)
            first = marks.find(b"\x01")
            if first >= 0:
                lo = min(lo, first)
                hi = max(hi, marks.rfind(b"\x01"))
        widths.append(max(1, hi - lo + 1) / float(_SIZE))
    return widths
