#!/usr/bin/env python3
"""The app icons, from the game's own art: the princess's face (the spa's
character) on the page's pink. make_icons.py CHARACTER_PNG OUT_DIR writes
icon-{192,512}.png ("any": a round badge on a clear ground) and
icon-maskable-{192,512}.png (the whole square filled, the face inside the
central circle of 80 % that every launcher's mask keeps). Needs rsvg-convert."""
import base64
import pathlib
import subprocess
import sys

art, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
picture = base64.b64encode(art.read_bytes()).decode()
# The head with its bun and hair, in the character image's pixels (774 x 948).
FACE_X, FACE_Y, FACE_SIZE = 77, 28, 620


def icon(circle_r, face_r, full_bleed):
    """An SVG of 512 units: a badge of radius circle_r, the face's square
    scaled so that its inscribed circle has radius face_r."""
    scale = 2 * face_r / FACE_SIZE
    x = 256 - (FACE_X + FACE_SIZE / 2) * scale
    y = 256 - (FACE_Y + FACE_SIZE / 2) * scale
    ground = '<rect width="512" height="512" fill="url(#sea)"/>' if full_bleed else ""
    return f"""<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
 width="512" height="512" viewBox="0 0 512 512">
 <defs>
  <linearGradient id="sea" x1="0" y1="0" x2="0" y2="1">
   <stop offset="0" stop-color="#fbe3ef"/><stop offset="1" stop-color="#f2a3c6"/>
  </linearGradient>
  <clipPath id="round"><circle cx="256" cy="256" r="{face_r}"/></clipPath>
 </defs>
 {ground}
 <circle cx="256" cy="256" r="{circle_r}" fill="#fff6fa" stroke="#e0578f" stroke-width="{circle_r * 0.06:.1f}"/>
 <g clip-path="url(#round)">
  <image x="{x:.2f}" y="{y:.2f}" width="{774 * scale:.2f}" height="{948 * scale:.2f}"
   xlink:href="data:image/png;base64,{picture}"/>
 </g>
</svg>"""


for name, svg in (("icon", icon(248, 232, False)),
                  # The safe zone is a circle of radius 204.8: badge and face
                  # stay inside it.
                  ("icon-maskable", icon(196, 182, True))):
    source = out / f"{name}.svg"
    source.write_text(svg)
    for size in (192, 512):
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o",
                        str(out / f"{name}-{size}.png"), str(source)], check=True)
    source.unlink()
