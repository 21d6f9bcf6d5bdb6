"""MIDI rendering through fluidsynth and the General MIDI sound font."""
from dsp import RATE, load
from tools import run, sound_font

# General MIDI programs (zero-based) that the tunes and chimes use.
CELESTA, GLOCKENSPIEL, MUSIC_BOX, MARIMBA = 8, 9, 10, 12
PIZZICATO, HARP, SLOW_STRINGS = 45, 46, 49


def render(song, tmp, name, room=0.6, channels=2):
    """Renders a Song to a float buffer (interleaved when stereo)."""
    mid = "%s/%s.mid" % (tmp, name)
    wav = "%s/%s.wav" % (tmp, name)
    song.write(mid)
    run("fluidsynth", "-n", "-i", "-q", "-C", "0", "-R", "1", "-g", "0.5",
        "-r", RATE, "-O", "float", "-T", "wav", "-F", wav,
        "-o", "synth.reverb.room-size=%.2f" % room,
        "-o", "synth.reverb.damp=0.4",
        "-o", "synth.reverb.width=0.9",
        "-o", "synth.reverb.level=0.7",
        sound_font(), mid)
    return load(wav, channels, ["remix", "-"] if channels == 1 else [])
