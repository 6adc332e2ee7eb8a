#!/usr/bin/env python3
"""Checks that the lens marks stand out from the forest by lightness, not only by hue.

Plays the forest headless twice over the same frames, at its start and further up
the path: once photographing the view without the lens, once with the lens held
(the marks shown). A mark is what the second picture changed around the place
where the snapshot puts a lens marker; the lightest third of its pixels is its
core, the darkest third its outline, and the four pixels around it (as the first
picture shows them) its surroundings. Both pictures then pass through simulated
deuteranopia and protanopia colour matrices (ImageMagick `convert -color-matrix`),
and for each view the luminance contrast (WCAG) of the core and of the outline
against the mark's surroundings is printed. A mark passes when its core or its
outline reaches 3:1 against them: a light core carries it on dark leaves, a dark
outline on light grass and sky.

  tools/colour_check/colour_check.py [--binary build/debug/nibblet] [--out DIR]
Exit status 1 when a mark fails in any view.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

# Full-severity dichromacy simulation matrices (rows: R', G', B' from R, G, B).
MATRICES = {
    "normal": None,
    "deuteranopia": [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413], [-0.011820, 0.042940, 0.968881]],
    "protanopia": [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216], [-0.003882, -0.048116, 1.051998]],
}
CHANGED = 40     # colour distance between the two pictures that counts as a change
MARK_REACH = 20  # pixels from a marker's place within which its drawing lies
MIN_PIXELS = 30  # fewer changed pixels there: the mark is not in the picture
BAND = 4         # pixels out from the mark's edge that count as its surroundings
REQUIRED = 3.0

RECORD = ('<?xml version="1.0" encoding="utf-16"?>\n<PlayerData><tutorialFinished>true</tutorialFinished>'
          '<musicOn>true</musicOn><textureQuality>0</textureQuality><fps>1</fps></PlayerData>')
# The lens's glass rests at (95, 615) in a 1280 x 720 window; held, it waits over the sky.
# The run without the lens moves the pointer the same way without pressing, so both runs reach
# the picture on the same frame with the same cursor.
SCRIPT = """wait 1
{walk}{take} 95 615
move 400 300
move 640 110
frames 4
screenshot {shot}
dump {dump}
"""
# Where the pictures are taken: the forest's start, and further along after a walk up the path.
VIEWS = {"start": "", "path": "tap 1250 372\nwait 9\n"}


def run_game(binary, folder, name, walk, take, shot):
    pref = os.path.join(folder, f"pref_{name}")
    os.makedirs(pref, exist_ok=True)
    with open(os.path.join(pref, "settings.json"), "w") as f:
        json.dump({"SAVE_DATA": RECORD}, f)
    script = os.path.join(folder, f"{name}.txt")
    with open(script, "w") as f:
        f.write(SCRIPT.format(walk=walk, take=take, shot=os.path.abspath(shot), dump=os.path.abspath(shot + ".json")))
    subprocess.run([binary, "--headless", "--scene", "forest", "--pref-dir", pref, "--script", script],
                   check=True, stdout=subprocess.DEVNULL)
    with open(shot + ".json") as f:
        objects = json.load(f)["objects"]
    # The cursor's own lens overlay is no scene mark.
    return {name: o["screen"] for name, o in objects.items()
            if name.endswith("LensMarker") and name != "LensMarker" and o.get("screen")}


def read_ppm(path, matrix):
    args = ["convert", path]
    if matrix:
        args += ["-color-matrix", " ".join(f"{v}" for row in matrix for v in row)]
    data = subprocess.run(args + ["-depth", "8", "ppm:-"], check=True, stdout=subprocess.PIPE).stdout
    # P6 header: magic, width, height, maximum, each followed by whitespace.
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1:]


def luminance(rgb):
    def linear(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(float(v)) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    hi, lo = max(a, b), min(a, b)
    return (hi + 0.05) / (lo + 0.05)


def pixel(pixels, width, x, y):
    k = 3 * (y * width + x)
    return pixels[k], pixels[k + 1], pixels[k + 2]


def distance(a, b):
    return sum((int(p) - int(q)) ** 2 for p, q in zip(a, b)) ** 0.5


def mark_pixels(width, height, before, held, at):
    """The pixels within MARK_REACH of a marker's place that the held picture changed."""
    cx, cy = round(at[0]), round(at[1])
    out = set()
    for y in range(max(0, cy - MARK_REACH), min(height, cy + MARK_REACH + 1)):
        for x in range(max(0, cx - MARK_REACH), min(width, cx + MARK_REACH + 1)):
            if distance(pixel(held, width, x, y), pixel(before, width, x, y)) > CHANGED:
                out.add((x, y))
    return out


def mean_luminance(pixels, width, points):
    return sum(luminance(pixel(pixels, width, x, y)) for x, y in points) / len(points)


def light_and_dark(pixels, width, points):
    """The mean luminance of the mark's lightest third (its core) and of its darkest third (its
    outline): a small mark's parts are a few pixels wide, so they are told apart by lightness."""
    values = sorted(luminance(pixel(pixels, width, *p)) for p in points)
    third = max(1, len(values) // 3)
    return sum(values[-third:]) / third, sum(values[:third]) / third


def surroundings(points, width, height):
    """The forest next to the mark: the pixels within BAND of it that it does not cover."""
    out = set()
    for x, y in points:
        for dy in range(-BAND, BAND + 1):
            for dx in range(-BAND, BAND + 1):
                p = (x + dx, y + dy)
                if 0 <= p[0] < width and 0 <= p[1] < height and p not in points:
                    out.add(p)
    return out


def report(place, view, name, mark, before, held, width, height):
    """Prints one mark's figures in one view; true when it fails."""
    behind = mean_luminance(before, width, surroundings(mark, width, height))
    core, outline = light_and_dark(held, width, mark)
    c_core, c_outline = contrast(core, behind), contrast(outline, behind)
    ok = max(c_core, c_outline) >= REQUIRED
    print(f"{place:5s} {view:13s} {name:22s} core {c_core:5.2f}:1  outline {c_outline:5.2f}:1  "
          f"{'ok' if ok else 'FAILS'}")
    return not ok


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary", default="build/debug/nibblet")
    parser.add_argument("--out", help="keep the pictures (and their simulated views) in this folder")
    args = parser.parse_args()
    if not shutil.which("convert") or subprocess.run(["convert", "-version"], stdout=subprocess.PIPE).returncode:
        sys.exit("colour_check: ImageMagick's convert is needed (tools/bootstrap.sh installs it)")
    folder = args.out or tempfile.mkdtemp(prefix="colour_check_")
    os.makedirs(folder, exist_ok=True)
    failed, measured = False, 0
    for place, walk in VIEWS.items():
        before_png, held_png = os.path.join(folder, f"{place}_before.png"), os.path.join(folder, f"{place}_held.png")
        run_game(args.binary, folder, f"{place}_before", walk, "move", before_png)
        markers = run_game(args.binary, folder, f"{place}_held", walk, "down", held_png)
        width, height, base_before = read_ppm(before_png, None)
        _, _, base_held = read_ppm(held_png, None)
        marks = {}
        for name, at in markers.items():
            mark = mark_pixels(width, height, base_before, base_held, at)
            if len(mark) >= MIN_PIXELS:  # shown here, not off the picture or hidden behind the lens
                marks[name] = mark
        measured += len(marks)
        for view, matrix in MATRICES.items():
            _, _, before = read_ppm(before_png, matrix)
            _, _, held = read_ppm(held_png, matrix)
            if args.out and matrix:
                subprocess.run(["convert", held_png, "-color-matrix", " ".join(str(v) for r in matrix for v in r),
                                os.path.join(folder, f"{place}_held_{view}.png")], check=True)
            for name, group in sorted(marks.items()):
                failed = report(place, view, name, group, before, held, width, height) or failed
    if not measured:
        sys.exit("colour_check: no lens mark found in the pictures")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
