"""Sample-level helpers: raw float buffers shared with sox, envelopes, loops."""
import array
import math
import sys

from tools import run

RATE = 44100


def read_raw(path):
    samples = array.array("f")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder == "big":
        samples.byteswap()
    return samples


def write_raw(path, samples):
    out = array.array("f", samples)
    if sys.byteorder == "big":
        out.byteswap()
    with open(path, "wb") as f:
        f.write(out.tobytes())


def raw_args(channels=1):
    """sox format options for our raw buffers: little-endian 32-bit float."""
    return ["-t", "f32", "-L", "-r", str(RATE), "-c", str(channels)]


def load(path, channels=1, effects=()):
    """Decodes any file sox reads into a float buffer at our rate."""
    raw = path + ".f32"
    run("sox", "-R", path, *raw_args(channels), raw, "rate", "-v", str(RATE), *effects)
    return read_raw(raw)


def sox_to_buffer(tmp, name, sox_args, channels=1):
    """Runs 'sox -n <raw> synth ...'-style generation into a buffer."""
    raw = "%s/%s.f32" % (tmp, name)
    run("sox", "-R", "-n", *raw_args(channels), raw, *sox_args)
    return read_raw(raw)


def save_wav(path, samples, channels=1, effects=()):
    raw = path + ".f32"
    write_raw(raw, samples)
    run("sox", "-R", *raw_args(channels), raw, "-b", "16", path, *effects)


def peak(samples):
    return max(abs(min(samples)), abs(max(samples))) if samples else 0.0


def rms(samples):
    if not samples:
        return 0.0
    return math.sqrt(sum(s * s for s in samples) / len(samples))


def db(value):
    return 20.0 * math.log10(max(value, 1e-9))


def scale(samples, gain):
    return array.array("f", (s * gain for s in samples))


def normalise_peak(samples, peak_db):
    p = peak(samples)
    return scale(samples, 10 ** (peak_db / 20.0) / p) if p > 0 else samples


def normalise_rms(samples, rms_db, peak_ceiling_db):
    """Sets the loudness, but never lets a peak rise above the ceiling."""
    r, p = rms(samples), peak(samples)
    if r <= 0:
        return samples
    gain = min(10 ** (rms_db / 20.0) / r, 10 ** (peak_ceiling_db / 20.0) / p)
    return scale(samples, gain)


def mix_into(target, source, at=0, gain=1.0, wrap=False):
    """Adds source at sample offset `at`; wrap folds the overhang onto the start."""
    n = len(target)
    for i, s in enumerate(source):
        j = at + i
        if j >= n:
            if not wrap:
                break
            j %= n
        target[j] += s * gain


def seamless(samples, length, overlap):
    """Turns length + overlap samples into a loop of `length` samples.

    The overhang past the loop end is faded over the loop start with an
    equal-power curve, so the last sample leads straight back into the first.
    """
    out = array.array("f", samples[:length])
    for i in range(overlap):
        w = math.sin(0.5 * math.pi * i / overlap)
        out[i] = samples[i] * w + samples[length + i] * math.cos(0.5 * math.pi * i / overlap)
    return out


def fade(samples, fade_in, fade_out):
    out = array.array("f", samples)
    n = len(out)
    for i in range(min(fade_in, n)):
        out[i] *= math.sin(0.5 * math.pi * i / fade_in)
    for i in range(min(fade_out, n)):
        out[n - 1 - i] *= math.sin(0.5 * math.pi * i / fade_out)
    return out


def tone(seconds, freq_start, freq_end, decay, attack=0.002, glide=None, partials=((1.0, 1.0),)):
    """A struck tone: exponential pitch glide and decay, optional overtones.

    partials: (frequency ratio, amplitude) pairs; higher ones die faster.
    """
    n = int(seconds * RATE)
    glide = glide or seconds
    out = array.array("f", bytes(4 * n))
    for ratio, amp in partials:
        phase = 0.0
        tau = decay / ratio ** 0.5
        for i in range(n):
            t = i / RATE
            k = min(t / glide, 1.0)
            f = freq_start * (freq_end / freq_start) ** k * ratio
            phase += 2 * math.pi * f / RATE
            env = math.exp(-t / tau) * min(t / attack, 1.0)
            out[i] += amp * env * math.sin(phase)
    return out


def resonant_noise(rng, seconds, centre_start, centre_end, q, envelope):
    """White noise through a band-pass whose centre sweeps exponentially."""
    n = int(seconds * RATE)
    out = array.array("f", bytes(4 * n))
    y1 = y2 = x1 = x2 = 0.0
    for i in range(n):
        k = i / n
        f = centre_start * (centre_end / centre_start) ** k
        w = 2 * math.pi * f / RATE
        alpha = math.sin(w) / (2 * q)
        a0 = 1 + alpha
        b0, b2 = alpha / a0, -alpha / a0
        a1, a2 = -2 * math.cos(w) / a0, (1 - alpha) / a0
        x = rng.uniform(-1.0, 1.0)
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out[i] = y * envelope(k)
    return out
