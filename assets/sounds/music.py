"""The two pieces of background music."""
import array

import dsp
from harmony import root, voicing
from midi import Song, phrase
from render import MARIMBA, MUSIC_BOX, PIZZICATO, SLOW_STRINGS, render
from tools import run

# A lilting waltz in F: 120 beats per minute make a bar 1.5 s, so the 32 bars
# last exactly 48 s, a whole number of fluidsynth's 64-sample blocks.
QUILLOW_CHORDS = "F Dm Bb C F Am Bb C Dm Bb F C Bb C F C7".split()
QUILLOW_TUNE = """
A5:2 G5:.5 F5:.5   D5:1 F5:1 A5:1     G5:2 F5:.5 D5:.5   E5:3
A5:2 G5:.5 F5:.5   E5:1 A5:1 C6:1     Bb5:1.5 A5:.5 G5:1 G5:1 E5:1 C5:1
D5:1 F5:1 A5:1     D6:2 C6:.5 Bb5:.5  A5:1.5 G5:.5 F5:1  G5:2 C5:1
D5:1 F5:1 Bb5:1    C6:1.5 Bb5:.5 G5:1 F5:3               E5:1 G5:1 Bb5:1
"""
TUNE_BEATS = len(QUILLOW_CHORDS) * 3
QUILLOW_BEATS = 2 * TUNE_BEATS  # the tune twice: 32 bars


def _quillow_pass(song, start):
    melody = phrase(QUILLOW_TUNE)
    for half in (0, 1):
        offset = start + half * TUNE_BEATS
        # First time round the music box sings; then the marimba takes the
        # tune and the music box ripples broken chords above it.
        if half == 0:
            song.notes(0, melody, 82, offset)
        else:
            song.notes(3, melody, 86, offset)
        for bar, chord in enumerate(QUILLOW_CHORDS):
            beat = offset + bar * 3
            song.note(1, beat, 1.0, root(chord, 3), 58)
            song.chord(1, beat + 1, 0.9, voicing(chord, 60), 38)
            song.chord(1, beat + 2, 0.9, voicing(chord, 60), 34)
            song.chord(2, beat, 3.0, [root(chord, 2)] + voicing(chord, 55), 40)
            if half == 1:
                tones = voicing(chord, 84)
                ripple = tones[:3] + [tones[0] + 12] + tones[2:0:-1]
                for i, pitch in enumerate(ripple):
                    song.note(0, beat + i * 0.5, 0.5, pitch, 44 if i % 2 else 52)


def quillow(tmp):
    """A gentle waltz that loops seamlessly, 48 s."""
    song = Song(bpm=120)
    song.instrument(0, MUSIC_BOX, volume=100, pan=70, reverb=80)
    song.instrument(1, MARIMBA, volume=90, pan=50, reverb=60)
    song.instrument(2, SLOW_STRINGS, volume=72, pan=64, reverb=70)
    song.instrument(3, MARIMBA, volume=110, pan=76, reverb=60)
    # Two identical passes: the second one carries the first one's ringing
    # tails into its opening, exactly as the loop will when it wraps round.
    _quillow_pass(song, 0)
    _quillow_pass(song, QUILLOW_BEATS)
    stereo = render(song, tmp, "quillow", room=0.7)
    frames = int(round(song.seconds(QUILLOW_BEATS) * dsp.RATE))
    loop = stereo[2 * frames:4 * frames]
    return dsp.normalise_rms(loop, -20.0, -1.5)


SEASIDE_CHORDS = "C F G C Am F G7 C".split()
SEASIDE_TUNE = """
E5:.5 G5:.5 C6:1 B5:.5 A5:.5 G5:1    A5:1 F5:.5 A5:.5 C6:1.5 A5:.5
B5:.5 A5:.5 G5:1 D5:1 G5:1           E5:1.5 D5:.5 C5:2
C6:.5 B5:.5 A5:1 E5:1 A5:1           F5:.5 G5:.5 A5:1 C6:1 A5:1
G5:1 F5:.5 E5:.5 D5:1 B4:1           C5:4
"""
SEASIDE_SECONDS = 20.0
PICKUP = 1  # beats of waves before the tune sets in


def _seaside_song():
    song = Song(bpm=100)
    song.instrument(0, MARIMBA, volume=112, pan=64, reverb=50)
    song.instrument(1, PIZZICATO, volume=96, pan=56, reverb=40)
    song.instrument(2, MARIMBA, volume=78, pan=40, reverb=50)
    song.instrument(3, SLOW_STRINGS, volume=66, pan=84, reverb=70)
    song.instrument(4, MUSIC_BOX, volume=90, pan=80, reverb=80)
    song.notes(0, phrase(SEASIDE_TUNE), 92, PICKUP)
    for bar, chord in enumerate(SEASIDE_CHORDS):
        beat = PICKUP + bar * 4
        last = bar == len(SEASIDE_CHORDS) - 1
        song.chord(3, beat, 4.0, voicing(chord, 57), 36)
        song.note(1, beat, 1.0, root(chord, 3), 70)
        if last:
            song.chord(2, beat, 2.0, voicing(chord, 64), 44)
            for i, name in enumerate((72, 76, 79, 84, 88)):
                song.note(4, beat + 0.5 * i, 2.0, name, 58)
            continue
        song.note(1, beat + 2, 1.0, root(chord, 3) + 7, 60)
        # Off-beat chords give the tune its easy island sway.
        for off in (0.5, 1.5, 2.5, 3.5):
            song.chord(2, beat + off, 0.4, voicing(chord, 64), 36 if off != 1.5 else 42)
    return song


def _waves(tmp):
    """Surf: slow swells of filtered noise with a foamy hiss at each crest."""
    parts = []
    swells = ((0.0, 5.6, 1.0), (4.3, 5.8, 0.9), (8.8, 5.4, 1.0), (13.0, 5.8, 0.95))
    for i, (start, length, gain) in enumerate(swells):
        body = "%s/swell%d.wav" % (tmp, i)
        run("sox", "-R", "-n", "-r", dsp.RATE, "-c", "2", body, "synth", length,
            "pinknoise", "pinknoise", "lowpass", 1300, "highpass", 70,
            "fade", "q", length * 0.4, length, length * 0.55, "pad", start, 0)
        foam = "%s/foam%d.wav" % (tmp, i)
        foam_length = length * 0.5
        run("sox", "-R", "-n", "-r", dsp.RATE, "-c", "2", foam, "synth", foam_length,
            "whitenoise", "whitenoise", "highpass", 1800, "lowpass", 6500,
            "fade", "q", foam_length * 0.3, foam_length, foam_length * 0.6,
            "pad", start + length * 0.35, 0)
        parts += ["-v", 0.9 * gain, body, "-v", 0.12 * gain, foam]
    surf = "%s/surf.wav" % tmp
    run("sox", "-R", "-n", "-r", dsp.RATE, "-c", "2", surf, "synth", SEASIDE_SECONDS,
        "brownnoise", "brownnoise", "lowpass", 320)
    waves = "%s/waves.wav" % tmp
    run("sox", "-R", "-m", *parts, "-v", 0.35, surf, waves, "trim", 0, SEASIDE_SECONDS)
    return dsp.load(waves, 2)


def seaside(tmp):
    """About 20 s of an island tune over the sea, fading out at the end."""
    tune = render(_seaside_song(), tmp, "seaside", room=0.5)
    waves = _waves(tmp)
    frames = int(SEASIDE_SECONDS * dsp.RATE)
    mix = array.array("f", bytes(8 * frames))
    dsp.mix_into(mix, tune[:2 * frames], 0, 1.0 / max(dsp.rms(tune), 1e-6))
    dsp.mix_into(mix, waves[:2 * frames], 0, 0.5 / max(dsp.rms(waves), 1e-6))
    mix = dsp.fade(mix, int(0.4 * dsp.RATE) * 2, int(2.0 * dsp.RATE) * 2)
    return dsp.normalise_rms(mix, -20.0, -1.5)

