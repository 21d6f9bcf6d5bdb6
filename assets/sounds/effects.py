"""Short effects: button sounds, the bubble, the chimes and the sparkle."""
import array
import math
import random

import dsp
from midi import Song, note_number
from render import CELESTA, GLOCKENSPIEL, HARP, MARIMBA, render

CHIME_BPM = 120
SLOT_BEATS = 8  # each chime gets 4 s of its own in one shared rendering


def _chime_song():
    song = Song(bpm=CHIME_BPM)
    song.instrument(0, MARIMBA, volume=120, reverb=40)
    song.instrument(1, GLOCKENSPIEL, volume=110, reverb=60)
    song.instrument(2, HARP, volume=120, reverb=60)
    song.instrument(3, CELESTA, volume=120, reverb=70)
    # 0: tap, a single high marimba stroke.
    song.note(0, 0, 0.3, note_number("G6"), 100)
    # 1: play button, a bouncing arpeggio that lands on a bright bell.
    s = SLOT_BEATS
    for i, name in enumerate(("C5", "E5", "G5", "C6")):
        song.note(0, s + 0.13 * i, 0.3, note_number(name), 88 + 8 * i)
    song.chord(1, s + 0.52, 1.0, [note_number("C7"), note_number("E7")], 92)
    # 2: level tap, a harp sweep up into a celesta chord.
    s = 2 * SLOT_BEATS
    sweep = "C5 D5 E5 G5 A5 C6 D6 E6 G6".split()
    for i, name in enumerate(sweep):
        song.note(2, s + 0.065 * i, 1.5, note_number(name), 70 + 4 * i)
    song.chord(3, s + 0.62, 1.5, [note_number(n) for n in ("C6", "E6", "G6", "C7")], 96)
    # 3: texture change, two quick bells.
    s = 3 * SLOT_BEATS
    song.note(1, s, 0.5, note_number("G6"), 80)
    song.note(1, s + 0.2, 0.8, note_number("C7"), 92)
    # 4: sparkle, a twinkling pentatonic shimmer on celesta and bells.
    s = 4 * SLOT_BEATS
    rng = random.Random(7)
    names = "C6 D6 E6 G6 A6 C7 D7 E7 G7".split()
    beat = 0.0
    for i in range(14):
        pitch = note_number(names[min(len(names) - 1, i * len(names) // 14 + rng.randint(0, 1))])
        song.note(3 if i % 2 else 1, s + beat, 1.0, pitch, rng.randint(64, 96))
        beat += rng.choice((0.09, 0.12, 0.15))
    song.chord(3, s + beat, 2.0, [note_number(n) for n in ("E6", "G6", "C7")], 80)
    return song


def _slot(chimes, index, seconds, fade_out=0.15):
    start = int(index * SLOT_BEATS * 60.0 / CHIME_BPM * dsp.RATE)
    clip = chimes[start:start + int(seconds * dsp.RATE)]
    return dsp.fade(clip, 32, int(fade_out * dsp.RATE))


def _click():
    body = dsp.tone(0.09, 1400, 760, decay=0.016, glide=0.03, partials=((1.0, 1.0), (2.76, 0.3)))
    rng = random.Random(3)
    for i in range(90):  # a tiny tick of noise gives the finger its contact
        body[i] += rng.uniform(-0.35, 0.35) * (1 - i / 90.0)
    return body


def _bubble_pop():
    pop = dsp.tone(0.14, 430, 1500, decay=0.03, glide=0.045, partials=((1.0, 1.0), (2.0, 0.12)))
    blip = dsp.tone(0.06, 950, 2300, decay=0.012, glide=0.02)
    dsp.mix_into(pop, blip, int(0.035 * dsp.RATE), 0.35)
    rng = random.Random(5)
    for i in range(70):
        pop[i] += rng.uniform(-0.3, 0.3) * (1 - i / 70.0)
    return pop


def _swish():
    rng = random.Random(11)
    return dsp.resonant_noise(rng, 0.42, 600, 5200, 2.2, lambda k: math.sin(math.pi * k) ** 1.6)


def make(tmp):
    """All short effects, by file name, as mono buffers ready to encode."""
    chimes = render(_chime_song(), tmp, "chimes", room=0.4, channels=1)
    texture = array.array("f", bytes(4 * int(0.95 * dsp.RATE)))
    swish = _swish()
    dsp.mix_into(texture, swish, 0, 0.9 / dsp.peak(swish))
    bells = _slot(chimes, 3, 0.8)
    dsp.mix_into(texture, bells, int(0.14 * dsp.RATE), 0.8 / dsp.peak(bells))
    sounds = {
        "click.mp3": _click(),
        "Bubble_pop.mp3": _bubble_pop(),
        "tap_sound.mp3": _slot(chimes, 0, 0.45, 0.2),
        "play_btn.mp3": _slot(chimes, 1, 1.3, 0.3),
        "level_viewtap.mp3": _slot(chimes, 2, 1.5, 0.4),
        "texture_change.mp3": dsp.fade(texture, 32, int(0.1 * dsp.RATE)),
        "Particle_sound.mp3": _slot(chimes, 4, 2.2, 0.6),
    }
    return {name: dsp.normalise_peak(s, -1.5) for name, s in sounds.items()}
