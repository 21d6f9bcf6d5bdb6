#!/usr/bin/env python3
"""Installs the game's one font, a rounded, friendly face from a Debian font
package, with its licence.

    python3 generate.py --out <asset dir>
"""

import argparse
import os
import shutil
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from kit import listing  # noqa: E402

FAMILY = "font"

# Comfortaa Bold (fonts-comfortaa), shipped under the name the game loads.
FONT_PACKAGE = "fonts-comfortaa"
FONT_FILES = ("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",)
LICENCE_FILE = "/usr/share/doc/fonts-comfortaa/copyright"

FONT_NAME = "fonts/Marker Felt.ttf"
LICENCE_NAME = "fonts/Marker Felt.LICENSE.txt"


def install(out_dir):
    """Copies the font and its licence into the asset folder."""
    font = next((path for path in FONT_FILES if os.path.exists(path)), None)
    if font is None or not os.path.exists(LICENCE_FILE):
        sys.exit("%s: font missing; install the Debian package %s" % (FAMILY, FONT_PACKAGE))
    os.makedirs(os.path.join(out_dir, "fonts"), exist_ok=True)
    shutil.copyfile(font, os.path.join(out_dir, FONT_NAME))
    with open(LICENCE_FILE, encoding="utf-8") as f:
        licence = f.read()
    with open(os.path.join(out_dir, LICENCE_NAME), "w", encoding="utf-8") as out:
        out.write("%s is an unmodified copy of %s from the Debian package %s.\n\n%s"
                  % (os.path.basename(FONT_NAME), os.path.basename(font), FONT_PACKAGE, licence))
    return [FONT_NAME, LICENCE_NAME]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="asset folder to write into")
    args = ap.parse_args()
    listing.write(args.out, FAMILY, install(args.out))


if __name__ == "__main__":
    main()
