#!/usr/bin/env python3
"""The web page's download, as a table: each file raw, gzip -9 and brotli (the compressions
a static server may send), what the first visit fetches (the menu and the forest), and the
share of each habitat in the content package, for splitting it into packages of their own.

usage: tools/web/sizes.py [WEB_DIR]      (default build/web)
"""
import glob
import json
import os
import re
import subprocess
import sys

HABITATS = ("forest", "underground", "arctic", "pasture", "meadow")


def compressed(path, command):
    with open(path, "rb") as f:
        out = subprocess.run(command, stdin=f, stdout=subprocess.PIPE, check=True).stdout
    return len(out)


def mb(n):
    return f"{n / 1e6:7.2f}"


def page_files(web):
    names = ["index.html", "nibblet.js", "nibblet.wasm"]
    names += sorted(os.path.basename(p) for p in glob.glob(os.path.join(web, "*.data*")))
    return [n for n in names if os.path.isfile(os.path.join(web, n))]


def file_table(web):
    rows = {}
    print(f"{'file':24} {'raw MB':>8} {'gzip MB':>8} {'brotli MB':>9}")
    for name in page_files(web):
        path = os.path.join(web, name)
        raw = os.path.getsize(path)
        gz = compressed(path, ["gzip", "-9", "-c"])
        br = compressed(path, ["brotli", "-c", "-q", "11"])
        rows[name] = (raw, gz, br)
        print(f"{name:24} {mb(raw):>8} {mb(gz):>8} {mb(br):>9}")
    return rows


def first_visit(rows, voice="en"):
    """The page, the program, the content package, the CJK fonts and one language's voices."""
    wanted = ["index.html", "nibblet.js", "nibblet.wasm", "nibblet.data", "nibblet.data.js", "cjk.data",
              "cjk.data.js", f"voice-{voice}.data", f"voice-{voice}.data.js"]
    total = [sum(rows[n][i] for n in wanted if n in rows) for i in range(3)]
    print(f"{'first visit (' + voice + ')':24} {mb(total[0]):>8} {mb(total[1]):>8} {mb(total[2]):>9}")


def tree_size(root):
    total = 0
    for base, _, files in os.walk(root):
        total += sum(os.path.getsize(os.path.join(base, f)) for f in files)
    return total


def card_habitats(content):
    """Each card's habitat: the scene picture its template shows."""
    out = {}
    for path in glob.glob(os.path.join(content, "Resources", "Tabs", "*.json")):
        with open(path, encoding="utf-8") as f:
            m = re.search(r"art/tabs/scene_([a-z]+)", f.read())
        if m:
            out[os.path.splitext(os.path.basename(path))[0]] = m.group(1)
    return out


def habitat_table(web):
    stage = os.path.join(web, "stage", "nibblet")
    baked = os.path.join(stage, "baked", "Resources")
    if not os.path.isdir(baked):
        return
    cards = card_habitats(os.path.join(stage, "content"))
    print(f"\n{'habitat share of nibblet.data':30} {'MB':>6}  (art, sounds, music, cards, scene)")
    counted = 0
    for h in HABITATS:
        parts = [tree_size(os.path.join(baked, "art", h)), tree_size(os.path.join(baked, "sound", h)),
                 sum(os.path.getsize(p) for p in glob.glob(os.path.join(baked, "sound", "music", h + "_*"))),
                 sum(tree_size(os.path.join(baked, "art", "tabs", c)) for c, ch in cards.items() if ch == h),
                 sum(os.path.getsize(p) for p in glob.glob(os.path.join(stage, "content", "Scenes", h + "*.json")))]
        counted += sum(parts)
        print(f"{h:30} {mb(sum(parts)):>6}  ({', '.join(mb(p).strip() for p in parts)})")
    total = tree_size(stage)
    print(f"{'everything else (menu, shared)':30} {mb(total - counted):>6}")


def main():
    web = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "build", "web")
    rows = file_table(web)
    first_visit(rows)
    habitat_table(web)


if __name__ == "__main__":
    main()
