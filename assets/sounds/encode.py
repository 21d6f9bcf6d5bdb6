"""MP3 encoding of finished buffers."""
import os

import dsp
from tools import run


def mp3(samples, channels, path, tmp, vbr_quality):
    """Writes a 16-bit intermediate and encodes it with lame.

    lame's gapless header lets decoders trim its padding, which keeps the
    looping sounds seamless.
    """
    wav = os.path.join(tmp, os.path.basename(path) + ".wav")
    dsp.save_wav(wav, samples, channels)
    run("lame", "--quiet", "--noreplaygain", "-V", vbr_quality, wav, path)
