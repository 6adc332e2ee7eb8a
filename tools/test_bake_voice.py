"""The voice bake's texts: one file per card and language that is rewritten only when its
words change (so only that card is spoken again), texts marked absent become empty lines,
files of cards that are gone are removed; and Japanese particles are spoken as particles."""
import os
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


if __name__ == "__main__":
    unittest.main()
