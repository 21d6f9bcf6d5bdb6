"""The list of files a family wrote: manifest-<family>.txt, one line per file
with its name, width and height (0 0 for anything that is not a PNG).
manifest.py merges every family's list into manifest.txt."""

import os
import sys

from . import png


def unique_names(names, family):
    """Stops the build if two outputs share a name: one would overwrite the other."""
    names = list(names)
    dupes = sorted({n for n in names if names.count(n) > 1})
    if dupes:
        sys.exit("%s: duplicate file names: %s" % (family, ", ".join(dupes)))


def write(out_dir, family, names):
    lines = []
    for name in sorted(set(names)):
        w, h = png.size(os.path.join(out_dir, name)) if name.endswith(".png") else (0, 0)
        lines.append("%s\t%d\t%d\n" % (name, w, h))
    target = os.path.join(out_dir, "manifest-%s.txt" % family)
    with open(target + ".part", "w", encoding="utf-8") as f:
        f.writelines(lines)
    os.replace(target + ".part", target)
