#!/usr/bin/env python3
"""Draws the game's screen art (backgrounds, buttons, panels, spa tools,
titles) as SVG and rasterises it into the asset folder.

    python3 generate.py --out <asset dir> [--only SUBSTRING] [--jobs N]
"""

import argparse
import os
import sys
import time

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]

from kit import listing, raster, shrink  # noqa: E402
from art import (backgrounds, buttons, dressup, languages, level, loading,  # noqa: E402
                 makeup, panels, spa_tools, spa_strip, text_width)

FAMILY = "screen_art"
MODULES = [backgrounds, loading, buttons, level, panels, dressup, makeup, spa_tools,
           spa_strip, languages]


def catalogue():
    """Every (file name, builder) of the family; names must be unique."""
    items = []
    for module in MODULES:
        items.extend(module.images())
    listing.unique_names((n for n, _ in items), FAMILY)
    return items


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="flat asset output folder")
    ap.add_argument("--only", default="", help="render only names containing this (no manifest)")
    ap.add_argument("--jobs", type=int, default=2)
    shrink.add_arguments(ap)
    args = ap.parse_args()
    shrink.configure(args)

    raster.rsvg()
    raster.check_fonts(text_width.FONTS)
    os.makedirs(args.out, exist_ok=True)
    start = time.time()
    items = catalogue()
    chosen = [(n, lambda b=b: b().text()) for n, b in items if args.only in n]
    names = raster.render_all(chosen, args.out, args.jobs)
    if not args.only:
        listing.write(args.out, FAMILY, names)
    print("%s: %d images in %.1f s" % (FAMILY, len(names), time.time() - start))


if __name__ == "__main__":
    main()
