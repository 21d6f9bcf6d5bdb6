"""Chord spelling for the accompaniments."""
from midi import NOTE_OFFSETS

CHORDS = {
    "C": ("C", (0, 4, 7)), "C7": ("C", (0, 4, 7, 10)), "Dm": ("D", (0, 3, 7)),
    "F": ("F", (0, 4, 7)), "G": ("G", (0, 4, 7)), "G7": ("G", (0, 4, 7, 10)),
    "Am": ("A", (0, 3, 7)), "Bb": ("Bb", (0, 4, 7)),
}


def _root_class(name):
    pitch = NOTE_OFFSETS[name[0]]
    return (pitch - 1 if name.endswith("b") else pitch) % 12


def root(chord, octave):
    return 12 * (octave + 1) + _root_class(CHORDS[chord][0])


def voicing(chord, low):
    """The chord's tones, each placed in the octave starting at MIDI note `low`."""
    base = _root_class(CHORDS[chord][0])
    tones = []
    for interval in CHORDS[chord][1]:
        pc = (base + interval) % 12
        tones.append(low + (pc - low) % 12)
    return sorted(tones)
