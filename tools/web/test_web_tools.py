"""Tests of the web build's helpers: the deb-src list derived from the machine's apt
sources, and the choice of ICU data items."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))

import apt_sources  # noqa: E402
import icu_keep  # noqa: E402


class AptSourcesTest(unittest.TestCase):
    def derive(self, files):
        with tempfile.TemporaryDirectory() as etc, tempfile.TemporaryDirectory() as out:
            os.makedirs(os.path.join(etc, "sources.list.d"))
            for name, text in files.items():
                with open(os.path.join(etc, name), "w", encoding="utf-8") as f:
                    f.write(text)
            sys.argv = ["apt_sources.py", out, etc]
            apt_sources.main()
            with open(os.path.join(out, "web.list"), encoding="utf-8") as f:
                lines = f.read()
            with open(os.path.join(out, "web.sources"), encoding="utf-8") as f:
                stanzas = f.read()
            return lines, stanzas

    def test_each_binary_entry_gets_its_source_twin_and_nothing_else(self):
        lines, stanzas = self.derive({
            "sources.list": "deb http://mirror.example/debian bookworm main  # note\n"
                            "deb-src http://mirror.example/debian bookworm main\n"
                            "# deb http://old.example/debian buster main\n",
            "sources.list.d/a.sources":
                "Types: deb\nURIs: http://mirror.example/debian\nSuites: bookworm bookworm-updates\n"
                "Components: main\nSigned-By: /usr/share/keyrings/k.gpg\n\n"
                "Types: deb\nURIs: http://off.example/x\nSuites: s\nComponents: main\nEnabled: no\n",
            "sources.list.d/b.list.disabled": "deb http://never.example/ x main\n",
        })
        self.assertEqual(lines, "deb-src http://mirror.example/debian bookworm main\n")
        self.assertIn("Types: deb-src\nURIs: http://mirror.example/debian\nSuites: bookworm bookworm-updates\n"
                      "Components: main\nSigned-By: /usr/share/keyrings/k.gpg", stanzas)
        self.assertNotIn("off.example", stanzas)
        self.assertNotIn("never.example", lines + stanzas)

    def test_a_machine_without_binary_entries_is_an_error(self):
        with self.assertRaises(SystemExit):
            self.derive({"sources.list": "# nothing\n"})


class IcuKeepTest(unittest.TestCase):
    def test_keeps_the_game_languages_collation_and_grapheme_breaks_only(self):
        cases = {
            "coll/cs.res": True, "coll/zh_Hant.res": True, "coll/root.res": True, "coll/ucadata.icu": True,
            "coll/res_index.res": True, "coll/th.res": False, "coll/esu.res": False,
            "brkitr/char.brk": True, "brkitr/ja.res": True, "brkitr/line.brk": False, "brkitr/cjdict.dict": False,
            "nfc.nrm": True, "ucase.icu": True, "misc/likelySubtags.res": True, "uts46.nrm": False,
            "unames.icu": False, "curr/cs.res": False, "cs.res": False, "root.res": True,
        }
        for item, kept in cases.items():
            self.assertEqual(icu_keep.keep(item), kept, item)


if __name__ == "__main__":
    unittest.main()
