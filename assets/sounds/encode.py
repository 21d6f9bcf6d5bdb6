"""Ogg Vorbis encoding of finished buffers.

Vorbis carries the exact length of the sound, and every decoder the game
plays through (libvorbisfile on the desktop, stb_vorbis in the browser)
honours it: a loop wraps round with no silence between passes, which an MP3
gives only to decoders that read its gapless header. The files keep the
names the game loads; the engine picks the decoder by what a file holds.
"""
import os

import dsp
from tools import run

MUSIC_QUALITY = 0.5  # about 72 kbit/s for stereo music
EFFECT_QUALITY = 2
# One-shot sounds are kept at the lowest of these rates that keeps their
# loudness and their sound above 10 kHz, as measured below. Looping ones
# stay at the mixer's own rate: the mixer's conversion of a sound to its
# rate does not keep the length to the sample, and a loop must.
EFFECT_RATES = (22050, 32000, dsp.RATE)
LOOP_RATES = (dsp.RATE,)
HIGH_BAND_HZ = 10000
# A high band this far under the whole sound is inaudible beside it.
INAUDIBLE_DB = 40.0
TOLERANCE_DB = 1.0


def level(path, *effects):
    """RMS level in dB of full scale, of the whole file or after effects."""
    out = run("sox", path, "-n", *effects, "stats", stderr=True)
    for line in out.splitlines():
        if line.startswith("RMS lev dB"):
            value = line.split()[3]
            return -200.0 if value == "-inf" else float(value)
    raise RuntimeError("sox stats gave no level for %s" % path)


def measure(path):
    """(loudness, level above 10 kHz), the measure each encoding is judged by."""
    return level(path), level(path, "sinc", str(HIGH_BAND_HZ))


def _encode(wav, path, rate, channels, quality):
    part = path + ".part"
    run("sox", wav, "--comment", "", "-C", str(quality), "-t", "vorbis", part,
        "rate", "-v", str(rate))
    os.replace(part, path)


def _keeps(source, candidate):
    loud, high = source
    got_loud, got_high = candidate
    if abs(got_loud - loud) > TOLERANCE_DB:
        return False
    return high - loud < -INAUDIBLE_DB or abs(got_high - high) <= TOLERANCE_DB


def music(samples, path, tmp):
    """Stereo at the full rate."""
    wav = os.path.join(tmp, os.path.basename(path) + ".wav")
    dsp.save_wav(wav, samples, 2)
    _encode(wav, path, dsp.RATE, 2, MUSIC_QUALITY)


def effect(samples, path, tmp, rates=EFFECT_RATES):
    """Mono, at the lowest of `rates` that loses nothing of the measure;
    returns the rate and the measures of the source and of the file."""
    wav = os.path.join(tmp, os.path.basename(path) + ".wav")
    dsp.save_wav(wav, samples, 1)
    source = measure(wav)
    for rate in rates:
        candidate = os.path.join(tmp, "%d_%s.ogg" % (rate, os.path.basename(path)))
        _encode(wav, candidate, rate, 1, EFFECT_QUALITY)
        got = measure(candidate)
        if _keeps(source, got) or rate == rates[-1]:
            os.replace(candidate, path)
            return rate, source, got
        os.remove(candidate)
