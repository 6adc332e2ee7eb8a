#!/usr/bin/env python3
"""Chooses the ICU data items the web build keeps; writes the others to remove.

The game uses ICU for collation (the index order), grapheme breaks (the index's
letter headings), NFC, case mapping and likely subtags, in its ten languages.
usage: icu_keep.py ALL_ITEMS REMOVE_LIST
"""
import sys

LANGUAGES = ("en", "cs", "de", "fr", "es", "hu", "ru", "ja", "zh", "ko")
# Items outside the locale trees that those services read.
CORE = {"nfc.nrm", "uprops.icu", "ucase.icu", "ubidi.icu", "pnames.icu", "ulayout.icu",
        "misc/likelySubtags.res", "misc/metadata.res", "misc/keyTypeData.res",
        "misc/icuver.res", "misc/icustd.res", "misc/supplementalData.res",
        "root.res", "res_index.res", "pool.res"}
# Locale trees kept for the languages, with their root, index and shared strings.
TREES = {"coll": ("ucadata.icu",), "brkitr": ("char.brk",)}


def for_languages(leaf):
    stem = leaf.rsplit(".", 1)[0]
    return stem in ("root", "res_index", "pool") or stem.split("_")[0] in LANGUAGES


def keep(item):
    if item in CORE:
        return True
    tree, _, leaf = item.partition("/")
    if tree in TREES and "/" not in leaf:
        if leaf in TREES[tree]:
            return True
        return leaf.endswith(".res") and for_languages(leaf)
    return False


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        items = [line.strip() for line in f if line.strip()]
    removed = [item for item in items if not keep(item)]
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write("".join(item + "\n" for item in removed))


if __name__ == "__main__":
    main()
