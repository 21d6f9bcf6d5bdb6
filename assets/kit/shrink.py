"""Smaller PNG files that draw the same picture.

Each rendered image is quantised to a palette with pngquant and kept only if
it stays within the bar below against its lossless rendering, measured by
png_difference (premultiplied RGBA, so colour under transparent pixels is
free); otherwise the lossless file stays. The lossless rendering is kept in
a folder of its own (the reference pictures are made from it), and results
are cached by the lossless file's contents, so an unchanged image costs a
hash on the next build.
"""

import hashlib
import os
import shutil
import subprocess
import sys
import threading

# The bar: PSNR over the covered pixels, and no channel of any pixel off by
# more than a few steps in a hundred (dithering noise, not a changed colour).
MIN_PSNR = 42.0
MAX_BLOCK_ERROR = 24
QUALITY = "70-95"
SPEED = "4"
_RECIPE = "pngquant %s speed %s strip; psnr %.1f block %d; v1" % (QUALITY, SPEED, MIN_PSNR,
                                                                    MAX_BLOCK_ERROR)

_settings = None  # (difference tool, cache folder, lossless folder) once configured


def add_arguments(parser):
    parser.add_argument("--shrink-with", help="png_difference tool: quantise images that pass")
    parser.add_argument("--shrink-cache", help="folder of earlier results")
    parser.add_argument("--lossless", help="folder that keeps each image's lossless rendering")


def configure(args):
    """Turns shrinking on when the build names the tool; off by default, so
    contact sheets and previews stay lossless."""
    global _settings
    if not args.shrink_with:
        return
    if not shutil.which("pngquant"):
        sys.exit("assets: 'pngquant' not found; install the Debian package pngquant")
    for folder in (args.shrink_cache, args.lossless):
        os.makedirs(folder, exist_ok=True)
    _settings = (args.shrink_with, args.shrink_cache, args.lossless)


def _judge(tool, source, candidate):
    res = subprocess.run([tool, source, candidate], capture_output=True, text=True)
    if res.returncode != 0:
        return None
    fields = res.stdout.split()
    return float(fields[1]), float(fields[3])


def _smaller(tool, source, work):
    """The quantised bytes when they pass the bar and are smaller, else None."""
    quantised = work + ".q.png"
    try:
        res = subprocess.run(["pngquant", "--quality=" + QUALITY, "--speed", SPEED, "--strip",
                              "--force", "--output", quantised, "--", source],
                             capture_output=True)
        # 98 and 99: pngquant could not reach the quality or a smaller file.
        if res.returncode != 0 or os.path.getsize(quantised) >= os.path.getsize(source):
            return None
        measured = _judge(tool, source, quantised)
        if measured is None or measured[0] < MIN_PSNR or measured[1] > MAX_BLOCK_ERROR:
            return None
        with open(quantised, "rb") as fh:
            return fh.read()
    finally:
        if os.path.exists(quantised):
            os.remove(quantised)


def finish(rendered, out_path):
    """Moves a freshly rendered lossless PNG to out_path, quantised when it
    passes the bar; the lossless file goes to the lossless folder first."""
    if _settings is None:
        os.replace(rendered, out_path)
        return
    tool, cache, lossless = _settings
    name = os.path.basename(out_path)
    with open(rendered, "rb") as fh:
        source = fh.read()
    key = hashlib.sha256(_RECIPE.encode() + source).hexdigest()
    cached = os.path.join(cache, key + ".png")
    kept_lossless = os.path.join(cache, key + ".lossless")
    if not os.path.exists(cached) and not os.path.exists(kept_lossless):
        # Two images of the same contents may be judged at once: each works
        # on files of its own and the last one's result stands.
        part = "%s.%d.%d.part" % (cached, os.getpid(), threading.get_ident())
        smaller = _smaller(tool, rendered, part)
        if smaller is None:
            open(kept_lossless, "w").close()
        else:
            with open(part, "wb") as fh:
                fh.write(smaller)
            os.replace(part, cached)
    keep = os.path.join(lossless, name)
    shutil.copyfile(rendered, keep + ".part")
    os.replace(keep + ".part", keep)
    if os.path.exists(cached):
        shutil.copyfile(cached, rendered)
    os.replace(rendered, out_path)
