"""The four looping tool sounds, each built to wrap round without a seam."""
import math
import random

import dsp

PRE_ROLL = 0.3  # seconds dropped while the filters settle
OVERLAP = 0.4   # seconds of noise faded across the loop point


def _noise(tmp, name, seconds, generator, *filters):
    """Filtered noise of exactly `seconds`, already seamless."""
    total = PRE_ROLL + seconds + OVERLAP
    raw = dsp.sox_to_buffer(tmp, name, ["synth", total, generator] + [str(f) for f in filters])
    skip = int(PRE_ROLL * dsp.RATE)
    return dsp.seamless(raw[skip:], int(seconds * dsp.RATE), int(OVERLAP * dsp.RATE))


def _shaped(buffer, envelope):
    """Multiplies by an envelope of the loop phase (0..1), so it repeats too."""
    n = len(buffer)
    for i in range(n):
        buffer[i] *= envelope(i / n)
    return buffer


def _sprinkle(buffer, rng, count, make_event):
    """Scatters short events; any that overhang the end wrap to the start."""
    for _ in range(count):
        event, gain = make_event(rng)
        dsp.mix_into(buffer, event, rng.randrange(len(buffer)), gain, wrap=True)


def cream(tmp):
    """Soft squelchy rubbing: four strokes in 2 s."""
    seconds = 2.0
    body = _noise(tmp, "cream_body", seconds, "brownnoise", "lowpass", 700, "highpass", 90)
    gloss = _noise(tmp, "cream_gloss", seconds, "pinknoise", "bandpass", 1300, "0.8o")
    dsp.mix_into(body, gloss, 0, 0.45 * dsp.rms(body) / dsp.rms(gloss))
    _shaped(body, lambda p: 0.35 + 0.65 * math.sin(math.pi * 4 * p) ** 2)
    squish = lambda rng: (dsp.tone(0.07, rng.uniform(160, 240), rng.uniform(300, 420), 0.03,
                                   attack=0.008), rng.uniform(0.15, 0.3) * dsp.peak(body))
    _sprinkle(body, random.Random(21), 7, squish)
    return body


def shower(tmp):
    """A spray of water: bright hiss over a rushing body, with droplets."""
    seconds = 3.0
    hiss = _noise(tmp, "shower_hiss", seconds, "whitenoise", "highpass", 700, "lowpass", 9000,
                  "equalizer", 3200, "1.0q", 4)
    rush = _noise(tmp, "shower_rush", seconds, "pinknoise", "lowpass", 1400, "highpass", 180)
    dsp.mix_into(hiss, rush, 0, 0.8 * dsp.rms(hiss) / dsp.rms(rush))
    level = dsp.rms(hiss)
    drop = lambda rng: (dsp.tone(0.03, rng.uniform(1500, 4200), rng.uniform(1700, 5000), 0.006,
                                 attack=0.001), rng.uniform(1.0, 3.0) * level)
    _sprinkle(hiss, random.Random(31), 110, drop)
    return hiss


def towel(tmp):
    """Brisk rubbing with a cloth: four strokes in 2 s, brightest mid-stroke."""
    seconds = 2.0
    cloth = _noise(tmp, "towel_cloth", seconds, "pinknoise", "sinc", "350-3500")
    fibre = _noise(tmp, "towel_fibre", seconds, "whitenoise", "highpass", 3000, "lowpass", 8000)
    _shaped(cloth, lambda p: 0.12 + 0.88 * math.sin(math.pi * 4 * p) ** 4)
    _shaped(fibre, lambda p: math.sin(math.pi * 4 * p) ** 8)
    dsp.mix_into(cloth, fibre, 0, 0.35 * dsp.rms(cloth) / dsp.rms(fibre))
    return cloth


def steam(tmp):
    """A steady gentle hiss that swells once every 3 s."""
    seconds = 3.0
    hiss = _noise(tmp, "steam_hiss", seconds, "whitenoise", "highpass", 2600, "lowpass", 11000)
    breath = _noise(tmp, "steam_breath", seconds, "pinknoise", "lowpass", 500, "highpass", 60)
    dsp.mix_into(hiss, breath, 0, 0.6 * dsp.rms(hiss) / dsp.rms(breath))
    _shaped(hiss, lambda p: 0.8 + 0.2 * math.sin(2 * math.pi * p))
    return hiss


LOOPS = {
    "Cream_playing.mp3": (cream, -21.0),
    "shower.mp3": (shower, -21.0),
    "towel_playing.mp3": (towel, -22.0),
    "steam_playing.mp3": (steam, -24.0),
}


def make(tmp):
    """The loops by file name, at a steady level below the one-shot effects."""
    return {name: dsp.normalise_rms(build(tmp), level, -4.0)
            for name, (build, level) in LOOPS.items()}
