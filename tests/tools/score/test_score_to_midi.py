import unittest

import score_to_midi as s2m


def events(data):
    """Reads a format-0 file back into (tick, status, data1, data2) for the channel events."""
    assert data[:4] == b"MThd" and data[14:18] == b"MTrk"
    track, i, now, out = data[22:], 0, 0, []
    while i < len(track):
        delta = 0
        while True:
            byte = track[i]
            i += 1
            delta = (delta << 7) | (byte & 0x7F)
            if byte < 0x80:
                break
        now += delta
        status = track[i]
        if status == 0xFF:
            length = track[i + 2]
            out.append((now, 0xFF, track[i + 1], None))
            i += 3 + length
        elif status & 0xF0 == 0xC0:
            out.append((now, status, track[i + 1], None))
            i += 2
        else:
            out.append((now, status, track[i + 1], track[i + 2]))
            i += 3
    return out


def convert(text):
    return events(s2m.midi(*s2m.parse(text)))


class ScoreToMidi(unittest.TestCase):
    def test_notes_land_on_their_beats(self):
        out = convert("""tempo 120
meter 2
tail 1
define up C4:1/2 E4
part a program 8 gate 1/2 velocity 90
$up*2 | C4+G4:1 v40 r:1 |
""")
        ons = sorted((t, k, v) for t, st, k, v in out if st == 0x90)
        self.assertEqual(ons, [(0, 60, 90), (240, 64, 90), (480, 60, 90), (720, 64, 90),
                               (960, 60, 90), (960, 67, 90)])
        offs = [(t, k) for t, st, k, _ in out if st == 0x80]
        self.assertIn((120, 60), offs)  # gate 1/2 of an eighth
        self.assertIn((1200, 67), offs)
        self.assertEqual(out[-1][:3], (1920 + 480, 0xFF, 0x2F))  # two bars, then the tail
        self.assertIn((0, 0xC0, 8, None), out)

    def test_a_ringing_note_struck_again_is_cut_first(self):
        out = convert("tempo 60\nmeter 3\npart a gate 3\nC4:1 C4:1 E4:1 |\n")
        c4 = [(t, st) for t, st, k, _ in out if k == 60 and st in (0x80, 0x90)]
        # the first C4 would ring three beats; it stops where the second one starts, before it
        self.assertEqual(c4, [(0, 0x90), (480, 0x80), (480, 0x90), (1920, 0x80)])

    def test_errors_name_the_fault(self):
        cases = {
            "notes before a part": ("C4:1\n", "notes before any part"),
            "bad note": ("part a\nH4:1\n", "not a note: 'H4'"),
            "bar not full": ("meter 4\npart a\nC4:3 |\n", "not on a bar line"),
            "unknown phrase": ("part a\n$nothing\n", "unknown phrase $nothing"),
            "zero length": ("part a\nC4:0\n", "must be positive"),
            "unknown option": ("part a loudness 3\n", "unknown option 'loudness'"),
            "out of range": ("part a program 128\n", "program must be 0-127"),
            "transposed away": ("part a transpose 12\nG9:1\n", "transposed out of range"),
            "parts differ": ("part a\nC4:4\npart b\nC4:3\n", "parts differ in length"),
            "no tempo": ("tempo 0\npart a\nC4:1\n", "tempo must be 10-400"),
            "no parts": ("tempo 90\n", "at least one part"),
            "runaway phrase": ("define x $x\npart a\n$x\n", "nest too deep"),
        }
        for name, (text, message) in cases.items():
            with self.subTest(name):
                with self.assertRaises(s2m.ScoreError) as caught:
                    s2m.midi(*s2m.parse(text))
                self.assertIn(message, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
