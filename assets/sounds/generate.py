"""Generates the game's sounds, particle effects and font into one folder.

    python3 generate.py --out <asset dir>

Writes manifest-audio.txt beside the files: name, width, height (0 0 for
anything that is not an image).
"""
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches

import argparse
import concurrent.futures
import os
import shutil
import struct
import tempfile
import time

import effects
import encode
import font
import loops
import music
import particle_art
import particles
import voices
from tools import ToolError, check_tools, fail

WORKERS = 2  # the build machines have two cores


def _music(out_dir, tmp, name):
    build = {"QuillowSound.mp3": music.quillow, "SeaSide (1).mp3": music.seaside}[name]
    encode.mp3(build(tmp), 2, os.path.join(out_dir, name), tmp, 2)
    return [name]


def _mono_set(out_dir, tmp, make):
    sounds = make(tmp)
    for name, samples in sounds.items():
        encode.mp3(samples, 1, os.path.join(out_dir, name), tmp, 3)
    return sorted(sounds)


def _job(kind, out_dir, tmp_root):
    """One unit of work for a worker process; returns the files it wrote."""
    tmp = tempfile.mkdtemp(dir=tmp_root)
    if kind in ("QuillowSound.mp3", "SeaSide (1).mp3"):
        return _music(out_dir, tmp, kind)
    makers = {"effects": effects.make, "loops": loops.make, "voices": voices.make}
    return _mono_set(out_dir, tmp, makers[kind])


# Longest first, so the two workers finish close together.
SOUND_JOBS = ("QuillowSound.mp3", "SeaSide (1).mp3", "effects", "loops", "voices")


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ToolError("not a PNG: " + path)
    return struct.unpack(">II", head[16:24])


def write_manifest(out_dir, names):
    lines = []
    for name in sorted(set(names)):
        width, height = png_size(os.path.join(out_dir, name)) if name.endswith(".png") else (0, 0)
        lines.append("%s\t%d\t%d\n" % (name, width, height))
    with open(os.path.join(out_dir, "manifest-audio.txt"), "w", encoding="utf-8") as out:
        out.write("".join(lines))


def generate(out_dir):
    check_tools()
    os.makedirs(out_dir, exist_ok=True)
    tmp_root = tempfile.mkdtemp(prefix="assets_audio_")
    try:
        with concurrent.futures.ProcessPoolExecutor(WORKERS) as pool:
            pending = [pool.submit(_job, kind, out_dir, tmp_root) for kind in SOUND_JOBS]
            names = font.install(out_dir)
            textures = particles.write_all(out_dir)
            names += list(textures)
            for texture in sorted(set(textures.values())):
                particle_art.draw(texture, out_dir, tmp_root)
                names.append(texture)
            for job in pending:
                names += job.result()
    finally:
        shutil.rmtree(tmp_root, ignore_errors=True)
    write_manifest(out_dir, names)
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
    print("assets_audio: %d files in %.1f s" % (len(names), time.time() - started))


if __name__ == "__main__":
    main()
