"""A tiny Standard MIDI File writer: one track, notes in beats."""
import struct

TICKS_PER_BEAT = 480

NOTE_OFFSETS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_number(name):
    """'C4' is 60, 'F#5' is 78, 'Bb3' is 58."""
    pitch = NOTE_OFFSETS[name[0].upper()]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pitch += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pitch


def phrase(text, start=0.0):
    """Parses 'A5:2 G5:.5 r:1' into (beat, length, note) with rests skipped."""
    notes = []
    beat = start
    for token in text.split():
        name, length = token.split(":")
        length = float(length)
        if name != "r":
            notes.append((beat, length, note_number(name)))
        beat += length
    return notes


def _vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(out))


class Song:
    def __init__(self, bpm):
        self.bpm = bpm
        self._events = []  # (tick, order, bytes); note-offs sort before note-ons

    def seconds(self, beats):
        return beats * 60.0 / self.bpm

    def _add(self, beat, order, data):
        self._events.append((int(round(beat * TICKS_PER_BEAT)), order, bytes(data)))

    def instrument(self, channel, program, volume=100, pan=64, reverb=40):
        self._add(0, 0, [0xC0 | channel, program])
        self._add(0, 0, [0xB0 | channel, 7, volume])
        self._add(0, 0, [0xB0 | channel, 10, pan])
        self._add(0, 0, [0xB0 | channel, 91, reverb])
        self._add(0, 0, [0xB0 | channel, 93, 0])

    def note(self, channel, beat, length, pitch, velocity):
        self._add(beat, 2, [0x90 | channel, pitch, max(1, min(127, int(velocity)))])
        self._add(beat + length, 1, [0x80 | channel, pitch, 0])

    def notes(self, channel, notes, velocity, offset=0.0):
        for beat, length, pitch in notes:
            self.note(channel, beat + offset, length, pitch, velocity)

    def chord(self, channel, beat, length, pitches, velocity):
        for pitch in pitches:
            self.note(channel, beat, length, pitch, velocity)

    def write(self, path):
        tempo = int(round(60_000_000 / self.bpm))
        track = _vlq(0) + bytes([0xFF, 0x51, 3]) + tempo.to_bytes(3, "big")
        now = 0
        for tick, _, data in sorted(self._events, key=lambda e: (e[0], e[1])):
            track += _vlq(tick - now) + data
            now = tick
        track += _vlq(0) + bytes([0xFF, 0x2F, 0])
        with open(path, "wb") as out:
            out.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_BEAT))
            out.write(b"MTrk" + struct.pack(">I", len(track)) + track)
