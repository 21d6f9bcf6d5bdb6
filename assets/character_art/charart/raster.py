"""Rasterising with rsvg-convert, PNG sizes and the family manifest."""

import os
import shutil
import struct
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def find_tool(name, package):
    path = shutil.which(name)
    if not path:
        sys.exit("character assets: '%s' not found; install the Debian package %s"
                 % (name, package))
    return path


def png_size(filename):
    with open(filename, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError("%s is not a PNG" % filename)
    return struct.unpack(">II", head[16:24])


def rasterise(rsvg, svg_text, out_file):
    tmp = out_file + ".part"
    proc = subprocess.run([rsvg, "--format", "png", "-o", tmp], input=svg_text.encode("utf-8"),
                          capture_output=True)
    if proc.returncode != 0:
        raise RuntimeError("rsvg-convert failed for %s: %s" % (
            os.path.basename(out_file), proc.stderr.decode(errors="replace").strip()))
    os.replace(tmp, out_file)


def render_all(jobs, out_dir, workers, rsvg):
    """Build and rasterise every (name, builder) job; returns {name: (w, h)}."""

    def one(job):
        name, build = job
        target = os.path.join(out_dir, name)
        rasterise(rsvg, build(), target)
        return name, png_size(target)

    with ThreadPoolExecutor(max_workers=workers) as pool:
        return dict(pool.map(one, jobs))


def write_manifest(out_dir, family, sizes):
    lines = ["%s\t%d\t%d\n" % (name, w, h) for name, (w, h) in sorted(sizes.items())]
    target = os.path.join(out_dir, "manifest-%s.txt" % family)
    with open(target + ".part", "w", encoding="utf-8") as f:
        f.writelines(lines)
    os.replace(target + ".part", target)
