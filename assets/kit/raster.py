"""Rasterising SVG with rsvg-convert."""

import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from . import png, shrink

_TOOL = None


def rsvg():
    global _TOOL
    if _TOOL is None:
        _TOOL = shutil.which("rsvg-convert")
        if not _TOOL:
            sys.exit("assets: 'rsvg-convert' not found; install the Debian package librsvg2-bin")
    return _TOOL


def check_fonts(fonts):
    """Warn (once, clearly) about missing font families ({family: Debian
    package}): text would fall back to another face, or to empty boxes for
    scripts the fallback lacks."""
    lister = shutil.which("fc-list")
    if not lister:
        return
    res = subprocess.run([lister, ":", "family"], capture_output=True, text=True)
    have = set()
    for line in res.stdout.splitlines():
        have.update(name.strip() for name in line.split(","))
    missing = ["%s (Debian package %s)" % (fam, pkg) for fam, pkg in fonts.items()
               if fam not in have]
    if missing:
        print("assets: warning: fonts not found: %s" % ", ".join(missing), file=sys.stderr)


def to_png_bytes(svg_text):
    res = subprocess.run([rsvg(), "--format", "png"], input=svg_text.encode("utf-8"),
                         capture_output=True)
    if res.returncode != 0:
        raise RuntimeError("rsvg-convert failed: %s" % res.stderr.decode(errors="replace").strip())
    return res.stdout


def to_png(svg_text, out_path):
    """Written beside the target and moved into place, so an interrupted
    build never leaves half an image under the real name; smaller when the
    build asks for it (shrink.py)."""
    tmp = out_path + ".part"
    res = subprocess.run([rsvg(), "--format", "png", "-o", tmp], input=svg_text.encode("utf-8"),
                         capture_output=True)
    if res.returncode != 0:
        raise RuntimeError("rsvg-convert failed for %s: %s" % (
            os.path.basename(out_path), res.stderr.decode(errors="replace").strip()))
    shrink.finish(tmp, out_path)


def render_all(jobs, out_dir, workers=2):
    """Builds and rasterises every (file name, builder of SVG text) job;
    returns the names. Each job is one rsvg-convert process, so threads are
    enough to keep the cores busy."""

    def one(job):
        name, build = job
        to_png(build(), os.path.join(out_dir, name))
        return name

    with ThreadPoolExecutor(max_workers=max(1, workers)) as pool:
        return list(pool.map(one, jobs))
