"""Generates the game's sounds and music into the asset folder.

    python3 generate.py --out <asset dir>
"""
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches

import argparse
import concurrent.futures
import os
import shutil
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import effects  # noqa: E402
import encode  # noqa: E402
import loops  # noqa: E402
import music  # noqa: E402
import voices  # noqa: E402
from kit import listing  # noqa: E402
from tools import ToolError, check_tools, fail  # noqa: E402

FAMILY = "sounds"

WORKERS = 2  # the build machines have two cores


def _music(out_dir, tmp, name):
    build = {"QuillowSound.mp3": music.quillow, "SeaSide (1).mp3": music.seaside}[name]
    encode.music(build(tmp), os.path.join(out_dir, name), tmp)
    return [(name, None)]


def _mono_set(out_dir, tmp, make, rates):
    sounds = make(tmp)
    return [(name, encode.effect(samples, os.path.join(out_dir, name), tmp, rates)[0])
            for name, samples in sorted(sounds.items())]


def _job(kind, out_dir, tmp_root):
    """One unit of work for a worker process; returns the files it wrote."""
    tmp = tempfile.mkdtemp(dir=tmp_root)
    if kind in ("QuillowSound.mp3", "SeaSide (1).mp3"):
        return _music(out_dir, tmp, kind)
    makers = {"effects": effects.make, "loops": loops.make, "voices": voices.make}
    rates = encode.LOOP_RATES if kind == "loops" else encode.EFFECT_RATES
    return _mono_set(out_dir, tmp, makers[kind], rates)


# Longest first, so the two workers finish close together.
SOUND_JOBS = ("QuillowSound.mp3", "SeaSide (1).mp3", "effects", "loops", "voices")


def generate(out_dir):
    check_tools()
    os.makedirs(out_dir, exist_ok=True)
    tmp_root = tempfile.mkdtemp(prefix="assets_sounds_")
    made = []  # (file name, samples a second)
    try:
        with concurrent.futures.ProcessPoolExecutor(WORKERS) as pool:
            pending = [pool.submit(_job, kind, out_dir, tmp_root) for kind in SOUND_JOBS]
            for job in pending:
                made += job.result()
    finally:
        shutil.rmtree(tmp_root, ignore_errors=True)
    names = [name for name, _ in made]
    listing.write(out_dir, FAMILY, names)
    rates = sorted({rate for _, rate in made if rate})
    print("%s: effects at %s Hz (the lowest rate that keeps each one's sound)" % (
        FAMILY, ", ".join("%d: %d" % (r, sum(1 for _, x in made if x == r)) for r in rates)))
    return names


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="asset folder to write into")
    args = parser.parse_args()
    started = time.time()
    try:
        names = generate(os.path.abspath(args.out))
    except ToolError as error:
        fail(str(error))
    print("%s: %d files in %.1f s" % (FAMILY, len(names), time.time() - started))


if __name__ == "__main__":
    main()
