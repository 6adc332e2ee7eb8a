#!/usr/bin/python3
"""Cuts the CJK font collections of the font table down to the characters the game shows,
for the web page (the whole collections are 46 MB; a page fetches what it plays).

Every face of a collection is kept, in its order, so the table's face numbers still hold;
each keeps the characters of every text in content/ (translations, scenes, templates) and
of the common CJK punctuation and full-width forms, with all their layout features.
Run with Debian's python3 (python3-fonttools).

usage: subset_cjk.py CONTENT_DIR OUT_ROOT
  writes OUT_ROOT/<the font's own path>, e.g. OUT_ROOT/usr/share/fonts/opentype/noto/...
"""
import glob
import json
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

# Always kept beside the content's own text: printable ASCII, CJK symbols and punctuation,
# full-width and half-width forms, and the general punctuation block.
ALWAYS = [(0x20, 0x7E), (0x2000, 0x206F), (0x3000, 0x303F), (0xFF00, 0xFFEF)]


def content_characters(content):
    chars = set()
    for pattern in ("localization/*.csv", "Scenes/*.json", "Resources/**/*.json"):
        for path in glob.glob(os.path.join(content, pattern), recursive=True):
            with open(path, encoding="utf-8") as f:
                chars.update(f.read())
    for lo, hi in ALWAYS:
        chars.update(chr(c) for c in range(lo, hi + 1))
    return {ord(c) for c in chars if ord(c) >= 0x20}


def cjk_files(content):
    with open(os.path.join(content, "fonts.json"), encoding="utf-8") as f:
        fonts = json.load(f)["fonts"].values()
    return sorted({font["file"] for font in fonts if font.get("script") in ("Jpan", "Kore", "Hani", "Hans", "Hant")})


def subset_collection(path, codepoints, out):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False
    collection = TTCollection(path)
    for font in collection.fonts:
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=codepoints)
        subsetter.subset(font)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    collection.save(out + ".tmp")
    os.replace(out + ".tmp", out)


def main():
    content, out_root = sys.argv[1], sys.argv[2]
    codepoints = content_characters(content)
    for path in cjk_files(content):
        if not path.endswith(".ttc"):
            sys.exit(f"subset_cjk.py: {path} is not a font collection")
        out = os.path.join(out_root, path.lstrip("/"))
        subset_collection(path, codepoints, out)
        print(f"{path}: {os.path.getsize(path)} -> {os.path.getsize(out)} bytes, {len(codepoints)} characters")


if __name__ == "__main__":
    main()
