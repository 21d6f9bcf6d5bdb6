"""The game's title in eleven languages ("Language_title_N.png") and the
eleven language buttons ("Language_N.png"). "Quorimbel" is the brand and keeps
its Latin letters; "Beauty Salon" is written in each language, in a font of
its script, shaped by Pango when rsvg-convert renders it."""

import threading

from kit.svg import Doc, ROUND, attrs, d, esc, path, rect, rounded_star, shade, sparkle
from art import text_width
from art.gloss import NAVY, box_highlight, gloss_box, soft_shadow

BRAND = "Quorimbel"
LATIN = ("Comic Neue", "bold")

# (number, language, "Beauty Salon", font family, weight, baseline factor)
LANGUAGES = [
    (1, "Arabic", "صالون التجميل", "Noto Sans Arabic", "bold", 0.30),
    (2, "Chinese", "美容院", "WenQuanYi Micro Hei", "normal", 0.36),
    (3, "English", "Beauty Salon", "Comic Neue", "bold", 0.34),
    (4, "French", "Salon de beauté", "Comic Neue", "bold", 0.34),
    (5, "German", "Schönheitssalon", "Comic Neue", "bold", 0.34),
    (6, "Hindi", "ब्यूटी सैलून", "Noto Sans Devanagari", "bold", 0.30),
    (7, "Italian", "Salone di bellezza", "Comic Neue", "bold", 0.34),
    (8, "Japanese", "ビューティーサロン", "WenQuanYi Micro Hei", "normal", 0.36),
    (9, "Korean", "뷰티 살롱", "WenQuanYi Micro Hei", "normal", 0.36),
    (10, "Russian", "Салон красоты", "Andika", "bold", 0.34),
    (11, "Spanish", "Salón de belleza", "Comic Neue", "bold", 0.34),
]

CARD_COLORS = ["#ff8fb1", "#5fd0e6", "#b08cf2", "#7fdc9a", "#ffc94d", "#ff9f7a",
               "#6fb3f2", "#f58fd8", "#9ad66a", "#8f9cf5", "#ffb35c"]

_lock = threading.Lock()
_widths = {}


def widths():
    """Rendered width at font size 1 of the brand and of every subtitle."""
    with _lock:
        if not _widths:
            items = [(BRAND,) + LATIN] + [(t, fam, wt) for _, _, t, fam, wt, _ in LANGUAGES]
            got = text_width.measure(items)
            _widths[BRAND] = got[0]
            for (n, *_), wdt in zip(LANGUAGES, got[1:]):
                _widths[n] = wdt
        return _widths


def text(x, y, s, family, weight, size, fill, ink, sw, **kw):
    # Positions are written unrounded: the measured widths place them exactly.
    return ('<text x="%s" y="%s" text-anchor="middle" font-family="%s" font-weight="%s" '
            'font-size="%.1f" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'paint-order="stroke"%s>%s</text>'
            % (x, y, family, weight, size, fill, ink, sw, attrs(**kw), esc(s)))


def title(n):
    _, _, sub, family, weight, base = LANGUAGES[n - 1]
    w, h = 580, 190
    doc = Doc(w, h)
    wd = widths()
    brand_size = min(104.0, 520.0 / wd[BRAND])
    brand_fill = doc.linear([(0, "#fff3b0"), (0.45, "#ffb0cc"), (1, "#ff5f96")])
    doc.add(soft_shadow(doc, w / 2, 100, 270, 80, 0.22))
    # Ribbon for the subtitle.
    rib = doc.linear([(0, "#7fe0f0"), (1, "#2fa3cc")])
    doc.add(path(d("M", 70, 118, "Q", 290, 100, 510, 118, "L", 500, 178, "Q", 290, 160, 80, 178,
                   "Z"), rib, stroke="#1c5f8a", stroke_width=6, **ROUND))
    doc.add(path(d("M", 70, 118, "L", 36, 136, "L", 56, 150, "L", 30, 170, "L", 80, 178, "Z"),
                 "#2fa3cc", stroke="#1c5f8a", stroke_width=5, **ROUND))
    doc.add(path(d("M", 510, 118, "L", 544, 136, "L", 524, 150, "L", 550, 170, "L", 500, 178, "Z"),
                 "#2fa3cc", stroke="#1c5f8a", stroke_width=5, **ROUND))
    doc.add(text(w / 2, 100, BRAND, LATIN[0], LATIN[1], brand_size, brand_fill, "#7a1f4a", 14))
    sub_size = min(40.0, 380.0 / wd[n])
    doc.add(text(w / 2, 145 + sub_size * base, sub, family, weight, sub_size, "#ffffff",
                 "#1c4f7a", 7, direction="rtl" if n == 1 else None))
    # Crown over the first letter and sparkles around.
    bx = w / 2 - wd[BRAND] * brand_size / 2
    crown = [(0, 0), (-6, -26), (8, -12), (18, -32), (28, -12), (42, -26), (36, 0)]
    doc.add(path("M " + " L ".join("%.1f %.1f" % (bx + 6 + x, 34 + y) for x, y in crown) + " Z",
                 "#ffd34a", stroke="#8a4f08", stroke_width=4, **ROUND))
    for x, y, r in ((bx - 16, 60, 12), (w - bx + 12, 36, 14), (w - bx + 26, 92, 9),
                    (bx + 10, 112, 8)):
        doc.add(sparkle(x, y, r, "#fff6a8"))
    return doc


def button(n):
    _, _, sub, family, weight, base = LANGUAGES[n - 1]
    w, h = 240, 180
    doc = Doc(w, h)
    color = CARD_COLORS[n - 1]
    doc.add(gloss_box(doc, 3, 3, w - 6, h - 6, 40, color))
    wd = widths()
    brand_size = min(44.0, 180.0 / wd[BRAND])
    doc.add(text(w / 2, 70, BRAND, LATIN[0], LATIN[1], brand_size, "#ffffff",
                 shade(color, 0.6, NAVY), 8))
    sub_size = min(40.0, 196.0 / wd[n])
    doc.add(rect(16, 88, w - 32, 62, 28, "#ffffff", opacity=0.92))
    doc.add(text(w / 2, 119 + sub_size * base, sub, family, weight, sub_size,
                 shade(color, 0.55, NAVY), shade(color, 0.55, NAVY),
                 1.2 if weight == "normal" else 0, direction="rtl" if n == 1 else None))
    doc.add(box_highlight(doc, 3, 3, w - 6, h - 6, 40))
    doc.add(path(rounded_star(w - 30, 30, 11, 5), "#fff6a8"))
    return doc


def images():
    out = []
    for n in range(1, 12):
        out.append(("Language_title_%d.png" % n, (lambda n=n: title(n))))
        out.append(("Language_%d.png" % n, (lambda n=n: button(n))))
    return out
