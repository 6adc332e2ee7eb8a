#!/usr/bin/env python3
"""Writes the texts the voice bake speaks: for every card and language of the localization
tables, OUT/<language code>/<card link>.txt with four lines (the name and the three facts).

A file is rewritten only when its text changed, so the bake (which depends on these files)
speaks again only the cards whose words changed. Files of cards or languages that are gone
are removed. A text that is exactly "x" (absent in that language) or empty is written as an
empty line and baked as no clip.

    bake_voice_texts.py LOCALIZATION_DIR OUT_DIR
"""
import csv
import glob
import os
import re
import sys

PARTS = ["name", "fact1", "fact2", "fact3"]
TERM = re.compile(r"^Tabs/([a-z0-9_]+)/(name|fact[123])$")


def read_tables(folder):
    """{(code, link): {part: text}} from every table of the folder."""
    texts = {}
    for path in sorted(glob.glob(os.path.join(folder, "*.csv"))):
        with open(path, encoding="utf-8", newline="") as f:
            rows = list(csv.reader(f))
        if not rows:
            continue
        codes = [re.search(r"\[([^\]]+)\]$", h).group(1) if re.search(r"\[([^\]]+)\]$", h) else None
                 for h in rows[0]]
        for row in rows[1:]:
            match = TERM.match(row[0]) if row else None
            if not match:
                continue
            for code, text in zip(codes[1:], row[1:]):
                if code:
                    texts.setdefault((code, match.group(1)), {})[match.group(2)] = text
    return texts


def spoken(text):
    text = " ".join((text or "").split())
    return "" if text == "x" else text


def write_if_changed(path, body):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == body:
                return False
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        f.write(body)
    os.replace(path + ".tmp", path)
    return True


def write_texts(folder, out):
    wanted = set()
    for (code, link), parts in sorted(read_tables(folder).items()):
        path = os.path.join(out, code, link + ".txt")
        wanted.add(os.path.normpath(path))
        write_if_changed(path, "".join(spoken(parts.get(p)) + "\n" for p in PARTS))
    for old in glob.glob(os.path.join(out, "*", "*.txt")):
        if os.path.normpath(old) not in wanted:
            os.remove(old)


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: bake_voice_texts.py LOCALIZATION_DIR OUT_DIR")
    write_texts(sys.argv[1], sys.argv[2])


if __name__ == "__main__":
    main()
