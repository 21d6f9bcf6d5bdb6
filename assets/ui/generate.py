#!/usr/bin/env python3
"""Generates the game's ui images (backgrounds, buttons, panels, spa tools,
titles) as SVG and rasterises them with rsvg-convert.

    python3 generate.py --out <asset dir> [--only SUBSTRING] [--jobs N]
"""

import argparse
import os
import sys
import time
from concurrent.futures import ThreadPoolExecutor

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from uikit import png, render  # noqa: E402
from art import (backgrounds, buttons, dressup, languages, level, loading,  # noqa: E402
                 makeup, panels, spa_tools, spa_strip)

MODULES = [backgrounds, loading, buttons, level, panels, dressup, makeup, spa_tools,
           spa_strip, languages]


def catalogue():
    """Every (file name, builder) of the family; names must be unique."""
    items = []
    for module in MODULES:
        items.extend(module.images())
    names = [n for n, _ in items]
    dupes = sorted({n for n in names if names.count(n) > 1})
    if dupes:
        sys.exit("ui assets: duplicate image names: %s" % ", ".join(dupes))
    return items


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="flat asset output folder")
    ap.add_argument("--only", default="", help="render only names containing this")
    ap.add_argument("--jobs", type=int, default=2)
    args = ap.parse_args()

    render.rsvg()
    render.check_fonts()
    os.makedirs(args.out, exist_ok=True)
    start = time.time()
    items = catalogue()
    chosen = [(n, b) for n, b in items if args.only in n]

    def work(item):
        name, build = item
        render.to_png(build().text(), os.path.join(args.out, name))
        return name

    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for _ in pool.map(work, chosen):
            pass

    if not args.only:
        lines = []
        for name, _ in sorted(items):
            w, h = png.size(os.path.join(args.out, name))
            lines.append("%s\t%d\t%d\n" % (name, w, h))
        with open(os.path.join(args.out, "manifest-ui.txt"), "w", encoding="utf-8") as fh:
            fh.writelines(lines)
    print("ui assets: %d images in %.1f s" % (len(chosen), time.time() - start))


if __name__ == "__main__":
    main()
