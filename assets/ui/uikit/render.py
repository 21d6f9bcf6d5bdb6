"""Rasterising SVG with rsvg-convert, and measuring rendered text widths."""

import shutil
import subprocess
import sys

from . import png
from .svg import esc

_TOOL = None


def rsvg():
    global _TOOL
    if _TOOL is None:
        _TOOL = shutil.which("rsvg-convert")
        if not _TOOL:
            sys.exit("ui assets: 'rsvg-convert' not found; install the Debian package "
                     "librsvg2-bin")
    return _TOOL


FONTS = {
    "Comic Neue": "fonts-comic-neue",
    "Andika": "fonts-sil-andika",
    "Noto Sans Arabic": "fonts-noto-core",
    "Noto Sans Devanagari": "fonts-noto-core",
    "WenQuanYi Micro Hei": "fonts-wqy-microhei",
}


def check_fonts():
    """Warn (once, clearly) about missing fonts: text would fall back to
    another face, or to empty boxes for scripts the fallback lacks."""
    lister = shutil.which("fc-list")
    if not lister:
        return
    res = subprocess.run([lister, ":", "family"], capture_output=True, text=True)
    have = set()
    for line in res.stdout.splitlines():
        have.update(name.strip() for name in line.split(","))
    missing = ["%s (Debian package %s)" % (fam, pkg) for fam, pkg in FONTS.items()
               if fam not in have]
    if missing:
        print("ui assets: warning: fonts not found: %s" % ", ".join(missing), file=sys.stderr)


def to_png(svg_text, out_path):
    res = subprocess.run([rsvg(), "-f", "png", "-o", out_path],
                         input=svg_text.encode("utf-8"), capture_output=True)
    if res.returncode != 0:
        raise RuntimeError("rsvg-convert failed for %s: %s"
                           % (out_path, res.stderr.decode(errors="replace")))


def to_png_bytes(svg_text):
    res = subprocess.run([rsvg(), "-f", "png"], input=svg_text.encode("utf-8"),
                         capture_output=True)
    if res.returncode != 0:
        raise RuntimeError("rsvg-convert failed: %s" % res.stderr.decode(errors="replace"))
    return res.stdout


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
    alpha = png.alpha_rows(to_png_bytes(doc))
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
