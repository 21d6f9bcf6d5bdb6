#!/usr/bin/env python3
"""Draws every image of the sea princess and what she wears into the asset folder.

Usage: generate.py --out DIR [--jobs N] [--only SUBSTRING]
"""

import argparse
import os
import sys
import time

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]

from charart import catalogue  # noqa: E402
from kit import listing, raster, shrink  # noqa: E402

FAMILY = "character_art"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="asset folder to write into")
    ap.add_argument("--jobs", type=int, default=2, help="parallel rasteriser processes")
    ap.add_argument("--only", default=None,
                    help="draw only files whose name contains this text (no manifest)")
    shrink.add_arguments(ap)
    args = ap.parse_args()
    shrink.configure(args)

    raster.rsvg()
    os.makedirs(args.out, exist_ok=True)
    jobs = catalogue.jobs()
    listing.unique_names((n for n, _ in jobs), FAMILY)
    if args.only:
        jobs = [j for j in jobs if args.only in j[0]]
    start = time.monotonic()
    names = raster.render_all(jobs, args.out, args.jobs)
    if not args.only:
        listing.write(args.out, FAMILY, names)
    print("%s: %d images in %.1f s" % (FAMILY, len(names), time.monotonic() - start))


if __name__ == "__main__":
    main()
