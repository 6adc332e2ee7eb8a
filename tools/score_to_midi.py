"""Turns a music score (content/sound/music/*.score) into a standard MIDI file.

A score is plain text; "#" at the start of a word starts a comment.
  tempo 84                 beats per minute
  meter 3                  beats per bar; a "|" among the notes checks that a bar is full
  tail 4                   beats after the end of the score, for the release and the room
  define NAME tokens...    a phrase that "$NAME" (or "$NAME*3", three times) stands for
  part NAME program P [volume V] [pan P] [reverb R] [chorus C] [velocity V] [gate G] [transpose T]
                           starts a part (General MIDI program 0-127); the lines after it are its notes
Notes: "C4", "F#4", "Bb3", a chord "C4+E4+G4", a rest "r", each with an optional ":BEATS"
(":2", ":1/2", ":3/2"; without it the previous length holds); "v70" sets the velocity of the
notes after it. "gate" is how long a note sounds against its length (above 1 it rings on).
Usage: score_to_midi.py SCORE MIDI
"""
import re
import struct
import sys
from fractions import Fraction

TICKS = 480  # per beat
NOTE_RE = re.compile(r"^([A-Ga-g])([#b]?)(-?\d)$")
SEMITONE = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}


class ScoreError(Exception):
    pass


def pitch(name):
    m = NOTE_RE.match(name)
    if not m:
        raise ScoreError(f"not a note: {name!r}")
    step, accidental, octave = m.groups()
    value = 12 * (int(octave) + 1) + SEMITONE[step.lower()] + {"#": 1, "b": -1, "": 0}[accidental]
    if not 0 <= value <= 127:
        raise ScoreError(f"note out of range: {name!r}")
    return value


def beats(text):
    try:
        value = Fraction(text)
    except (ValueError, ZeroDivisionError):
        raise ScoreError(f"not a length in beats: {text!r}") from None
    if value <= 0:
        raise ScoreError(f"a length must be positive: {text!r}")
    return value


class Part:
    OPTIONS = {"program": int, "volume": int, "pan": int, "reverb": int, "chorus": int,
               "velocity": int, "gate": Fraction, "transpose": int}

    def __init__(self, name, words):
        self.name = name
        self.settings = {"program": 0, "volume": 100, "pan": 64, "reverb": 40, "chorus": 0,
                         "velocity": 80, "gate": Fraction(19, 20), "transpose": 0}
        if len(words) % 2:
            raise ScoreError(f"part {name}: options come in pairs")
        for key, value in zip(words[::2], words[1::2]):
            if key not in self.OPTIONS:
                raise ScoreError(f"part {name}: unknown option {key!r}")
            self.settings[key] = self.OPTIONS[key](value)
        for key in ("program", "volume", "pan", "reverb", "chorus", "velocity"):
            if not 0 <= self.settings[key] <= 127:
                raise ScoreError(f"part {name}: {key} must be 0-127")
        self.tokens = []


def expand(tokens, defines, depth=0):
    if depth > 8:
        raise ScoreError("phrases nest too deep")
    for token in tokens:
        if token.startswith("$"):
            name, _, times = token[1:].partition("*")
            if name not in defines:
                raise ScoreError(f"unknown phrase ${name}")
            for _ in range(int(times or 1)):
                yield from expand(defines[name], defines, depth + 1)
        else:
            yield token


def parse(text):
    score = {"tempo": 80, "meter": 4, "tail": Fraction(4)}
    defines, parts = {}, []
    for lineno, raw in enumerate(text.splitlines(), 1):
        words = []
        for w in raw.split():
            if w.startswith("#"):
                break
            words.append(w)
        if not words:
            continue
        try:
            head = words[0]
            if head in ("tempo", "meter"):
                score[head] = int(words[1])
            elif head == "tail":
                score["tail"] = Fraction(words[1])
            elif head == "define":
                defines[words[1]] = words[2:]
            elif head == "part":
                parts.append(Part(words[1], words[2:]))
            elif parts:
                parts[-1].tokens.extend(words)
            else:
                raise ScoreError(f"notes before any part: {head!r}")
        except (IndexError, ValueError) as e:
            raise ScoreError(f"line {lineno}: {e or 'missing value'}") from None
        except ScoreError as e:
            raise ScoreError(f"line {lineno}: {e}") from None
    if not parts:
        raise ScoreError("a score needs at least one part")
    if not 10 <= score["tempo"] <= 400 or score["meter"] < 1 or score["tail"] < 0:
        raise ScoreError("tempo must be 10-400, meter at least 1 and tail not negative")
    return score, defines, parts


def notes_of(part, defines, meter):
    """Returns the notes of one part as (start, length, pitch, velocity) in beats, and its length."""
    notes, at, length, velocity = [], Fraction(0), Fraction(1), part.settings["velocity"]
    for token in expand(part.tokens, defines):
        if token == "|":
            if at % meter:
                raise ScoreError(f"part {part.name}: a bar ends at beat {at}, not on a bar line")
            continue
        if re.fullmatch(r"v\d+", token):
            velocity = min(127, int(token[1:]))
            continue
        body, _, size = token.partition(":")
        if size:
            length = beats(size)
        if body != "r":
            for name in body.split("+"):
                key = pitch(name) + part.settings["transpose"]
                if not 0 <= key <= 127:
                    raise ScoreError(f"part {part.name}: {name} transposed out of range")
                notes.append((at, length, key, velocity))
        at += length
    return sorted(notes), at


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def midi(score, defines, parts):
    if len(parts) > 15:
        raise ScoreError("at most 15 parts (channel 10 is the drums)")
    events = []  # (tick, order, bytes): note-offs sort before note-ons on the same tick
    tempo = 60_000_000 // score["tempo"]
    events.append((0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")))
    end, lengths = 0, {}
    for index, part in enumerate(parts):
        channel = index if index < 9 else index + 1
        s = part.settings
        for controller, value in ((7, s["volume"]), (10, s["pan"]), (91, s["reverb"]), (93, s["chorus"])):
            events.append((0, 1, bytes([0xB0 | channel, controller, value])))
        events.append((0, 1, bytes([0xC0 | channel, s["program"]])))
        notes, lengths[part.name] = notes_of(part, defines, score["meter"])
        # A note struck again cuts the ringing one, so its note-off cannot silence the new one.
        next_start = {}
        for start, length, key, velocity in reversed(notes):
            stop = start + length * s["gate"]
            if key in next_start:
                stop = min(stop, next_start[key])
            next_start[key] = start
            on, off = round(start * TICKS), max(round(stop * TICKS), round(start * TICKS) + 1)
            events.append((on, 2, bytes([0x90 | channel, key, velocity])))
            events.append((off, 1, bytes([0x80 | channel, key, 0])))
            end = max(end, off)
    if len(set(lengths.values())) > 1:
        raise ScoreError("parts differ in length: " + ", ".join(f"{k} {v}" for k, v in lengths.items()))
    last = max(end, round((max(lengths.values()) + score["tail"]) * TICKS))
    events.sort(key=lambda e: (e[0], e[1]))
    track, now = bytearray(), 0
    for tick, _, data in events:
        track += variable_length(tick - now) + data
        now = tick
    track += variable_length(last - now) + b"\xff\x2f\x00"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS) + b"MTrk" + struct.pack(">I", len(track)) + track


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: score_to_midi.py SCORE MIDI")
    try:
        with open(sys.argv[1], encoding="utf-8") as f:
            data = midi(*parse(f.read()))
    except ScoreError as e:
        sys.exit(f"{sys.argv[1]}: {e}")
    with open(sys.argv[2], "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
