#!/usr/bin/env python3
"""The app icons, from the game's own generated play button on the page's
background colour: make_icons.py ASSET_PNG OUT_DIR (needs rsvg-convert)."""
import base64
import pathlib
import subprocess
import sys

art, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
picture = base64.b64encode(art.read_bytes()).decode()
svg = f"""<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
 width="512" height="512" viewBox="0 0 512 512">
 <rect width="512" height="512" fill="#f7c6dc"/>
 <circle cx="256" cy="256" r="200" fill="#fbe3ef"/>
 <image x="76" y="118" width="360" height="277" xlink:href="data:image/png;base64,{picture}"/>
</svg>"""
source = out / "icon.svg"
source.write_text(svg)
for size in (192, 512):
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o",
                    str(out / f"icon-{size}.png"), str(source)], check=True)
source.unlink()
