#!/usr/bin/env python3
"""Contact sheets of the screen art, for checking them by eye.

    python3 contact_sheet.py --assets <asset dir> --out <folder in the build tree>
"""

import argparse
import base64
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]

import generate  # noqa: E402
import screens  # noqa: E402
from kit import png, raster  # noqa: E402
from kit.svg import esc  # noqa: E402

SHEETS = {
    "backgrounds": ["backgrounds"],
    "loading": ["loading"],
    "buttons": ["buttons", "level", "panels", "dressup", "makeup"],
    "tools": ["spa_tools", "spa_strip"],
    "titles": ["languages"],
}


def sheet(names, folder, cell, cols):
    pad, label = 10, 30
    rows = (len(names) + cols - 1) // cols
    w = cols * (cell + pad) + pad
    h = rows * (cell + label + pad) + pad
    body = ['<rect width="%d" height="%d" fill="#3b4660"/>' % (w, h),
            '<defs><pattern id="chk" width="16" height="16" patternUnits="userSpaceOnUse">'
            '<rect width="16" height="16" fill="#c9cfdc"/><rect width="8" height="8" '
            'fill="#e9ecf2"/><rect x="8" y="8" width="8" height="8" fill="#e9ecf2"/>'
            '</pattern></defs>']
    for i, name in enumerate(names):
        p = os.path.join(folder, name)
        iw, ih = png.size(p)
        k = min(1.0, cell / float(max(iw, ih)))
        x = pad + (i % cols) * (cell + pad)
        y = pad + (i // cols) * (cell + label + pad)
        dw, dh = iw * k, ih * k
        with open(p, "rb") as fh:
            data = base64.b64encode(fh.read()).decode()
        body.append('<rect x="%d" y="%d" width="%d" height="%d" fill="url(#chk)"/>'
                    % (x, y, cell, cell))
        body.append('<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" '
                    'href="data:image/png;base64,%s"/>'
                    % (x + (cell - dw) / 2, y + (cell - dh) / 2, dw, dh, data))
        body.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="11" '
                    'fill="#fff">%s</text>' % (x, y + cell + 13, esc(name)))
        body.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="10" '
                    'fill="#aab6d0">%d x %d</text>' % (x, y + cell + 25, iw, ih))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>'
            % (w, h, "".join(body)))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    by_module = {m.__name__.split(".")[-1]: [n for n, _ in m.images()]
                 for m in generate.MODULES}
    for title, modules in SHEETS.items():
        names = [n for m in modules for n in by_module.get(m, [])]
        names = [n for n in names if os.path.exists(os.path.join(args.assets, n))]
        if not names:
            continue
        big = title == "backgrounds"
        svg = sheet(names, args.assets, 300 if big else 170, 3 if big else 6)
        out = os.path.join(args.out, "ui-%s.png" % title)
        raster.to_png(svg, out)
        print(out)
    for title, items in screens.SCREENS.items():
        out = os.path.join(args.out, "screen-%s.png" % title)
        raster.to_png(screens.screen_svg(items, args.assets), out)
        print(out)


if __name__ == "__main__":
    main()
