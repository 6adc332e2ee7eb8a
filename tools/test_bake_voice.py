"""The voice bake's texts: one file per card and language that is rewritten only when its
words change (so only that card is spoken again), texts marked absent become empty lines,
files of cards that are gone are removed; Japanese particles are spoken as particles; and the
spoken line's shaping keeps the quiet end of the last word and fades a dead stop."""
import os
import shutil
import subprocess
import tempfile
import unittest

import bake_voice
import bake_voice_texts

TABLE = ("Key,English[en],Čeština[cs]\n"
         "Tabs/owl/name,Owl,sova\n"
         "Tabs/owl/fact1,\"It hunts at night, quietly.\",x\n"
         "MENU/PLAY,Play,Hrát\n")


class Texts(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.tables = os.path.join(self.dir.name, "loc")
        self.out = os.path.join(self.dir.name, "out")
        os.makedirs(self.tables)
        self.write(TABLE)

    def tearDown(self):
        self.dir.cleanup()

    def write(self, text):
        with open(os.path.join(self.tables, "10_cards.csv"), "w", encoding="utf-8") as f:
            f.write(text)

    def bake(self):
        bake_voice_texts.write_texts(self.tables, self.out)

    def read(self, code, link):
        with open(os.path.join(self.out, code, link + ".txt"), encoding="utf-8") as f:
            return f.read()

    def test_one_file_per_card_and_language_rewritten_only_when_its_words_change(self):
        self.bake()
        self.assertEqual(self.read("en", "owl"), "Owl\nIt hunts at night, quietly.\n\n\n")
        self.assertEqual(self.read("cs", "owl"), "sova\n\n\n\n", "x marks a text absent: nothing to say")
        self.assertEqual(sorted(os.listdir(self.out)), ["cs", "en"], "only card terms are spoken")
        en, cs = (os.path.join(self.out, c, "owl.txt") for c in ("en", "cs"))
        os.utime(en, (1, 1))
        os.utime(cs, (1, 1))
        self.write(TABLE.replace("sova", "sovička"))
        self.bake()
        self.assertEqual(os.path.getmtime(en), 1, "unchanged words: the English owl is not spoken again")
        self.assertNotEqual(os.path.getmtime(cs), 1)
        self.assertTrue(self.read("cs", "owl").startswith("sovička\n"))

    def test_a_card_that_is_gone_loses_its_texts(self):
        self.bake()
        self.write("Key,English[en]\nTabs/fox/name,Fox\n")
        self.bake()
        self.assertFalse(os.path.exists(os.path.join(self.out, "en", "owl.txt")))
        self.assertEqual(self.read("en", "fox"), "Fox\n\n\n\n")


class Spoken(unittest.TestCase):
    def test_japanese_particles(self):
        cases = [("もぐらは くらい つちの なかに すみます。", "もぐらわ くらい つちの なかに すみます。"),
                 ("はなへ とびます。めは よわい", "はなえ とびます。めわ よわい"),
                 ("はなが いいです。", "はなが いいです。")]
        for text, said in cases:
            self.assertEqual(bake_voice.spoken(text, "ja", "fact1"), said)
        self.assertEqual(bake_voice.spoken("はは", "ja", "name"), "はは", "a name has no particle")
        self.assertEqual(bake_voice.spoken("Le hanneton は", "fr", "fact1"), "Le hanneton は")


@unittest.skipUnless(shutil.which("sox"), "needs sox")
class Shaping(unittest.TestCase):
    """On made-up lines: a tone stopped dead, then a soft breath, between digital silences."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def path(self, name):
        return os.path.join(self.dir.name, name)

    def sox(self, *args):
        return subprocess.run(["sox", *args], check=True, capture_output=True, text=True).stderr

    def make_line(self, breath):
        parts = []
        for i, (seconds, level) in enumerate([(0.2, 0), (0.4, 0.5), (0.1, breath), (0.3, 0)]):
            parts.append(self.path(f"part{i}.wav"))
            self.sox("-n", "-r", "22050", "-b", "16", parts[-1], "synth", str(seconds), "sine", "300", "vol", str(level))
        self.sox(*parts, self.path("raw.wav"))
        return self.path("raw.wav")

    def stat(self, wav, name, start=None, length=None):
        window = ["trim", str(start), str(length)] if start is not None else []
        for line in self.sox(wav, "-n", *window, "stats").splitlines():
            if line.startswith(name):
                return float(line.split()[-1])
        raise AssertionError(name)

    def seconds(self, wav):
        return float(subprocess.run(["soxi", "-D", wav], check=True, capture_output=True, text=True).stdout)

    def test_the_quiet_end_stays_and_a_dead_stop_fades(self):
        out = self.path("shaped.wav")
        bake_voice.shape("sox", self.make_line(breath=0.002), out)  # the breath at -54 dB
        spoken = self.seconds(out) - bake_voice.LEAD - bake_voice.TRAIL
        self.assertAlmostEqual(spoken, 0.5, delta=0.02, msg="the tone and the breath after it")
        bake_voice.shape("sox", self.make_line(breath=0), out)
        end = bake_voice.LEAD + 0.4
        body = self.stat(out, "RMS lev dB", 0.1, 0.2)
        last = self.stat(out, "RMS lev dB", end - 0.004, 0.004)
        self.assertLess(last, body - 12, "the tone stopped dead is faded out")
        self.assertAlmostEqual(self.seconds(out), bake_voice.LEAD + 0.4 + bake_voice.TRAIL, delta=0.02)


if __name__ == "__main__":
    unittest.main()
