#!/usr/bin/env python3
"""Draws every image of the sea princess and what she wears into the asset folder.

Usage: generate.py --out DIR [--jobs N] [--only SUBSTRING]
"""

import argparse
import os
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from charart import catalogue, raster  # noqa: E402


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="asset folder to write into")
    ap.add_argument("--jobs", type=int, default=2, help="parallel rasteriser processes")
    ap.add_argument("--only", default=None,
                    help="draw only files whose name contains this text (no manifest)")
    args = ap.parse_args()

    rsvg = raster.find_tool("rsvg-convert", "librsvg2-bin")
    os.makedirs(args.out, exist_ok=True)
    jobs = catalogue.jobs()
    names = [n for n, _ in jobs]
    if len(names) != len(set(names)):
        sys.exit("character assets: duplicate output names")
    if args.only:
        jobs = [j for j in jobs if args.only in j[0]]
    start = time.monotonic()
    sizes = raster.render_all(jobs, args.out, max(1, args.jobs), rsvg)
    if not args.only:
        raster.write_manifest(args.out, "character", sizes)
    print("character assets: %d images in %.1f s" % (len(sizes), time.monotonic() - start))


if __name__ == "__main__":
    main()
