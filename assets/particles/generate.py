#!/usr/bin/env python3
"""Writes the particle effects: each definition file and the textures they use.

    python3 generate.py --out <asset dir>
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]

import particle_art  # noqa: E402
import particles  # noqa: E402
from kit import listing, raster, shrink  # noqa: E402

FAMILY = "particles"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="asset folder to write into")
    shrink.add_arguments(ap)
    args = ap.parse_args()
    shrink.configure(args)
    raster.rsvg()
    os.makedirs(args.out, exist_ok=True)
    textures = particles.write_all(args.out)
    names = list(textures)
    for texture in sorted(set(textures.values())):
        raster.to_png(particle_art.TEXTURES[texture](), os.path.join(args.out, texture))
        names.append(texture)
    listing.write(args.out, FAMILY, names)
    print("%s: %d files" % (FAMILY, len(names)))


if __name__ == "__main__":
    main()
