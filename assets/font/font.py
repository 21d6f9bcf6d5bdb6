"""The game's one font: a rounded, friendly face from a Debian font package."""
import os
import shutil

from tools import ToolError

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
        raise ToolError("font missing; install the Debian package " + FONT_PACKAGE)
    os.makedirs(os.path.join(out_dir, "fonts"), exist_ok=True)
    shutil.copyfile(font, os.path.join(out_dir, FONT_NAME))
    with open(LICENCE_FILE, encoding="utf-8") as f:
        licence = f.read()
    with open(os.path.join(out_dir, LICENCE_NAME), "w", encoding="utf-8") as out:
        out.write("%s is an unmodified copy of %s from the Debian package %s.\n\n%s"
                  % (os.path.basename(FONT_NAME), os.path.basename(font), FONT_PACKAGE, licence))
    return [FONT_NAME, LICENCE_NAME]
