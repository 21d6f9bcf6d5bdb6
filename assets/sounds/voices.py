"""Spoken cheers in a bright, childlike voice."""
import dsp
from tools import run

CHEERS = {
    "pretty.mp3": "Pretty!",
    "ohwow.mp3": "Oh, wow!",
    "Perfect.mp3": "Perfect!",
    "cool.mp3": "Cool!",
    "nice1.mp3": "Nice!",
    "ohono.mp3": "Oh no!",
}

VOICE = "en-us+f4"
# Raising the pitch in sox moves the formants up with it, which is what makes
# a grown-up synthetic voice sound like a small child.
CHILD_SHIFT_CENTS = 350


def _speak(tmp, index, text):
    raw = "%s/cheer%d.wav" % (tmp, index)
    run("espeak-ng", "-v", VOICE, "-p", 78, "-s", 150, "-a", 160, "-w", raw, text)
    shaped = "%s/cheer%d_shaped.wav" % (tmp, index)
    trim = ["silence", 1, 0.01, "0.5%"]
    run("sox", "-R", raw, "-r", dsp.RATE, "-b", 16, shaped,
        "rate", "-v", dsp.RATE, "pitch", CHILD_SHIFT_CENTS,
        "highpass", 130, "equalizer", 2800, "1.2q", 3, "treble", 2, 5000, "lowpass", 10000,
        *trim, "reverse", *trim, "reverse", "pad", 0.01, 0.05,
        "reverb", 12, 50, 40, 100, 0, 0)
    return dsp.fade(dsp.load(shaped, 1), 64, int(0.03 * dsp.RATE))


def make(tmp):
    return {name: dsp.normalise_peak(_speak(tmp, i, text), -1.0)
            for i, (name, text) in enumerate(CHEERS.items())}
