#!/usr/bin/env python3
"""Writes the arctic settlement's pictures and the scene content/Scenes/arctic.json.

A bay under a pale sky: stilt houses and a pier on the western shore, an ice shelf in
the east, floes bobbing on the surface, and below it a deep sea with a rocky seabed,
kelp, fish and a seal. The mouse swims here. One layout drives the water polygon the
mouse swims in, the seabed drawn under it and the surface network the boat rows on,
so what the mouse can reach is what the picture shows as water.

Creatures to press live where they would: a puffin and a tern on the pier, a walrus on a
floe, a cod, a snow crab, a beluga, a sea star and kelp under water (their drawings and
clips in creatures/arctic_creatures.py); each with a card has its lens mark and a place in
the water where the index puts the mouse. The cards' pictures and card.json files are
written into content/art/tabs/ too (creatures/arctic_cards.py); run make_tabs.py after.

Shared pieces come from the forest's generator (the cursor, the HUD, the lens, the
index, the gamepad, the culling pass), so the habitats look and behave alike.

Run from anywhere: python3 content/art/arctic/make_arctic.py
"""
import json
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(CONTENT, "..", "tools"))
sys.path.insert(0, os.path.join(CONTENT, "art", "forest"))
from content_json import Ids, dump  # noqa: E402
import make_forest as forest  # noqa: E402

WIDTH = 60.0
SURFACE = 0.0            # the water line
SKY_TOP = 12.5
DEPTH = -16.0            # the bottom of the drawing
MOUSE_LAYER = forest.MOUSE_LAYER
SENSOR_LAYER = 2         # "Ignore Raycast": not hit by presses
WATER_LAYER = 4          # "Water": the water polygon; presses pass it by, edge queries use it
START = (10.0, -5.0)     # where the mouse starts, in the water under the village
BOAT_AT = (8.5, -0.15)
NODE_Y = -0.15           # the surface network lies just below the water line
NODE_XS = [6.0, 10.5, 15.0, 19.5, 24.0, 28.5, 33.0, 37.5, 42.0, 46.5, 51.0, 55.0]
# Camera areas (name, x0, x1, y0, y1): two overlapping halves of the bay, sky to seabed.
AREAS = [("CameraArea_Village", 0.0, 32.0, -15.0, SKY_TOP - 0.5),
         ("CameraArea_IceShelf", 28.0, WIDTH, -15.0, SKY_TOP - 0.5)]
# Near the surface the camera rises to show the houses: no lift below MIN, the whole lift above MAX.
MIN_WATER_LEVEL, MAX_WATER_LEVEL, MAX_TOP_OFFSET = -6.0, -1.0, 4.0
CAMERA_OFFSET_Y = 4.0    # in the boat the camera looks this far above the mouse
SHORE_X, SHELF_X = 3.0, 57.0  # where the western shore and the eastern ice shelf meet the water line

# --- palette: the forest's outline, cold colours ----------------------------------------------
LINE = forest.LINE
SKY_HIGH, SKY_LOW = "#bfe3f5", "#eef8fc"
SEA_TOP, SEA_DEEP = "#79c3e3", "#2c6f98"
SEABED, SEABED_DARK, SAND = "#8b9ea3", "#6c8187", "#c9c2a6"
ROCK, ROCK_LIGHT = "#7a8a92", "#98a8ae"
ICE, ICE_SHADE, SNOW = "#f5fcff", "#bfe2f1", "#ffffff"
WOOD, WOOD_DARK = forest.WOOD, forest.WOOD_DARK
HOUSES = ["#c9563c", "#e2b140", "#5b8fc2", "#7aa65a"]
KELP, KELP_DARK = "#6f9c4a", "#4f7a34"


# --- the seabed and the water polygon ----------------------------------------------------------

# Seabed height by x (smooth through these), with two rocks rising from it.
SEABED_POINTS = [(SHORE_X, 0.0), (4.5, -3.0), (7.0, -7.5), (10.0, -10.5), (14.0, -11.8), (18.0, -12.2),
                 (25.0, -12.8), (30.0, -13.0), (34.0, -12.5), (45.0, -12.6), (50.0, -12.0), (54.0, -9.5),
                 (56.0, -5.0), (SHELF_X, 0.0)]
ROCKS = [(21.5, 2.2, 5.2), (40.0, 1.8, 4.2)]  # (x, half width, height above the seabed)


def seabed_y(x):
    y = forest.hermite(SEABED_POINTS, x)
    for rx, hw, h in ROCKS:
        d = abs(x - rx) / hw
        if d < 1:
            y += h * (1 - d * d) ** 1.5 * (0.85 + 0.15 * math.cos(7 * d))
    return y


def water_polygon():
    """The outline of the water: the surface from the shore to the ice shelf, then the seabed
    back west every half unit (the rocks make it concave)."""
    bed = [(round(x, 3), round(seabed_y(x), 3)) for x in reversed(forest.samples(SHORE_X + 0.3, SHELF_X - 0.3, 0.5))]
    return [(SHORE_X, SURFACE), (SHELF_X, SURFACE)] + bed


# --- drawing helpers ---------------------------------------------------------------------------

polygon, polyline, pts = forest.polygon, forest.polyline, forest.pts


def write_tile(name, content, x0, x1, y0, y1, ppu):
    """One SVG of the world box x0..x1, y0..y1 (pivot bottom left) and its sidecar."""
    pad = 2.0 / ppu
    x0p = x0 - pad
    wpx, hpx = int(round((x1 - x0 + 2 * pad) * ppu)), int(round((y1 - y0) * ppu))
    w, h = wpx / ppu, hpx / ppu
    write_svg(name, wpx, hpx, f"{x0p:.4f} {-(y0 + h):.4f} {w:.4f} {h:.4f}", content, [0, 0], ppu)
    return {"sprite": f"art/arctic/{name}", "position": [round(x0p, 4), y0, 0]}


def write_piece(name, content, box, ppu=60):
    """A picture drawn in its own units around its pivot (0, 0), y up; box = (x0, y0, x1, y1)."""
    x0, y0, x1, y1 = box
    wpx, hpx = int(round((x1 - x0) * ppu)), int(round((y1 - y0) * ppu))
    w, h = wpx / ppu, hpx / ppu
    write_svg(name, wpx, hpx, f"{x0:.4f} {-(y0 + h):.4f} {w:.4f} {h:.4f}", content,
              [round(-x0 / w, 4), round(-y0 / h, 4)], ppu)
    return f"art/arctic/{name}"


def write_svg(name, wpx, hpx, view, content, pivot, ppu, defs=""):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{wpx}" height="{hpx}" viewBox="{view}">\n{defs}'
           f'<g transform="scale(1,-1)">{content}</g>\n</svg>\n')
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(svg)
    with open(os.path.join(HERE, name + ".sprite.json"), "w") as f:
        f.write(json.dumps({"pivot": pivot, "pixelsPerUnit": ppu}) + "\n")


def gradient(gid, stops, y0, y1):
    """A vertical gradient in world units (the drawing is flipped: world y is -y in the SVG)."""
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="0" y1="{y0}" x2="0" y2="{y1}">'
            f'{s}</linearGradient>')


def ellipse(cx, cy, rx, ry, fill, stroke=LINE, width=0.06, extra=""):
    return (f'<ellipse cx="{cx:.3f}" cy="{cy:.3f}" rx="{rx:.3f}" ry="{ry:.3f}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{width}"{extra}/>')


def rect(x, y, w, h, fill, stroke=LINE, width=0.06, rx=0.0):
    return (f'<rect x="{x:.3f}" y="{y:.3f}" width="{w:.3f}" height="{h:.3f}" rx="{rx}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{width}"/>')


# --- terrain tiles -------------------------------------------------------------------------------

def sky_tile(x0, x1, rng):
    g = gradient("sky", [(0, SKY_LOW), (1, SKY_HIGH)], 0, SKY_TOP + 1)
    out = [f"<defs>{g}</defs>", f'<rect x="{x0 - 1}" y="-1" width="{x1 - x0 + 2}" height="{SKY_TOP + 3}" fill="url(#sky)"/>']
    # far icy mountains along the horizon
    xs = forest.samples(x0 - 0.5, x1 + 0.5, 0.5)
    ridge = [(x, 1.2 + 1.6 * abs(math.sin(x * 0.23 + 1.3)) + 0.8 * math.sin(x * 0.61)) for x in xs]
    out.append(polygon(ridge + [(x1 + 0.5, -0.5), (x0 - 0.5, -0.5)], "#c4dbe9", "#93b9cf", 0.06))
    # snow on the upper slopes: the ridge and a band just under it
    out.append(polygon(ridge + [(x, y - 0.35 - 0.15 * math.sin(x * 2.3)) for x, y in reversed(ridge)], "#eef7fb"))
    out.append(polyline(ridge, "#93b9cf", 0.06))
    return "".join(out)


def sea_tile(x0, x1, rng):
    g = gradient("sea", [(0, SEA_TOP), (1, SEA_DEEP)], 0, -DEPTH)
    out = [f"<defs>{g}</defs>",
           f'<rect x="{x0 - 1}" y="{DEPTH - 1}" width="{x1 - x0 + 2}" height="{-DEPTH + 1}" fill="url(#sea)"/>']
    for k in range(4):  # light falling in from the surface
        x = x0 + rng.uniform(0, x1 - x0)
        out.append(polygon([(x, 0), (x + 1.2, 0), (x - 2.5, -9), (x - 4.5, -9)], "#ffffff", extra=' opacity="0.08"'))
    return "".join(out)


def bed_tile(x0, x1, rng):
    xs = forest.samples(max(x0 - 0.3, SHORE_X - 3), min(x1 + 0.3, SHELF_X + 3), 0.1)
    top = [(x, min(seabed_y(max(min(x, SHELF_X), SHORE_X)), -0.02)) for x in xs]
    body = top + [(xs[-1], DEPTH - 1), (xs[0], DEPTH - 1)]
    out = [polygon(body, SEABED, LINE, 0.07)]
    out.append(polyline([(x, y - 0.25) for x, y in top], SEABED_DARK, 0.12, ' opacity="0.6"'))
    for _ in range(int((x1 - x0) * 1.2)):  # pebbles and shells
        x = rng.uniform(x0, x1)
        if SHORE_X < x < SHELF_X:
            y = seabed_y(x) - rng.uniform(0.3, 2.5)
            out.append(ellipse(x, y, rng.uniform(0.12, 0.3), rng.uniform(0.08, 0.18),
                               rng.choice([ROCK_LIGHT, SAND, SEABED_DARK]), LINE, 0.04))
    return "".join(out)


def shore_tile(x0, x1):
    """The western shore and the eastern ice shelf above the water line."""
    out = []
    if x0 < 8:
        # a snowy bank that meets the water line where the water polygon begins
        land = [(x, 2.6 * (1 - (max(x, 0) / (SHORE_X + 0.3)) ** 2)) for x in forest.samples(-0.5, SHORE_X + 0.3, 0.1)]
        out.append(polygon(land + [(SHORE_X + 0.3, -0.2), (-0.5, -0.2)], "#a7b3a0", LINE, 0.07))
        out.append(polyline([(x, y + 0.12) for x, y in land[:-3]], SNOW, 0.3))
        for bx, by in [(0.6, 1.3), (1.8, 0.9), (2.6, 0.35)]:
            out.append(ellipse(bx, by, 0.35, 0.18, ROCK_LIGHT, LINE, 0.04))
    if x1 > 52:
        shelf = [(55.8, -1.0), (56.2, 2.6), (57.0, 2.9), (58.5, 3.1), (60.5, 3.2), (60.5, -1.5), (55.8, -1.5)]
        out.append(polygon(shelf, ICE, ICE_SHADE, 0.08))
        out.append(polygon([(56.2, 2.6), (57.0, 2.9), (58.5, 3.1), (60.5, 3.2), (60.5, 2.2), (57.3, 1.6)], "#e4f4fb"))
        out.append(polyline([(56.2, 2.6), (57.0, 2.9), (58.5, 3.1), (60.5, 3.2)], LINE, 0.06))
    return "".join(out)


def surface_tile(x0, x1, rng):
    """The water line: a lighter band with small crests, drawn over the sea and the seabed."""
    xs = forest.samples(x0 - 0.3, x1 + 0.3, 0.1)
    crest = [(x, 0.04 * math.sin(x * 4.1) + 0.03 * math.sin(x * 1.7)) for x in xs]
    band = crest + [(x, -0.35) for x in reversed(xs)]
    out = [polygon(band, "#a9def2", extra=' opacity="0.75"'), polyline(crest, "#e8f8fd", 0.09),
           polyline([(x, y - 0.42) for x, y in crest], "#ffffff", 0.04, ' opacity="0.35"')]
    return "".join(out)


def tiles():
    placed = {"sky": [], "sea": [], "bed": [], "shore": [], "surface": []}
    for i in range(3):
        x0, x1 = i * 20.0, (i + 1) * 20.0
        placed["sky"].append(write_tile(f"sky_{i}", sky_tile(x0, x1, random.Random(40 + i)), x0, x1, -0.5, SKY_TOP + 1, 20))
        placed["sea"].append(write_tile(f"sea_{i}", sea_tile(x0, x1, random.Random(50 + i)), x0, x1, DEPTH, 0.0, 8))
    for i in range(6):
        x0, x1 = i * 10.0, (i + 1) * 10.0
        top = max(seabed_y(min(max(x, SHORE_X), SHELF_X)) for x in forest.samples(x0, x1)) + 0.3
        placed["bed"].append(write_tile(f"seabed_{i}", bed_tile(x0, x1, random.Random(60 + i)), x0, x1, DEPTH,
                                        min(top, 0.3), 30))
        placed["surface"].append(write_tile(f"surface_{i}", surface_tile(x0, x1, random.Random(70 + i)), x0, x1,
                                            -0.5, 0.2, 40))
    placed["shore"].append(write_tile("shore_west", shore_tile(0, 6), 0.0, 6.0, -1.5, 3.0, 40))
    placed["shore"].append(write_tile("shelf_east", shore_tile(54, 60), 54.0, 60.0, -1.5, 3.4, 40))
    return placed


# --- props -------------------------------------------------------------------------------------------

def stilt_house(k, colour, x, floor):
    """A wooden house on stilts: its floor at y 0 of the piece, the stilts down into the seabed
    under the house's place (x, floor) in the world."""
    w = 3.0 + 0.4 * (k % 2)
    out = []
    low = 0.0
    for sx in (-w / 2 + 0.3, -0.1, w / 2 - 0.3):
        foot = seabed_y(x + sx) - 0.6 - floor
        low = min(low, foot)
        out.append(rect(sx - 0.09, foot, 0.18, 0.2 - foot, WOOD_DARK, LINE, 0.05))
    out.append(rect(-w / 2 - 0.3, -0.15, w + 0.6, 0.3, WOOD, LINE, 0.06))
    out.append(rect(-w / 2, 0.15, w, 2.0, colour, LINE, 0.07))
    for px in forest.samples(-w / 2 + 0.35, w / 2 - 0.35, 0.35):
        out.append(polyline([(px, 0.2), (px, 2.1)], "#000000", 0.03, ' opacity="0.12"'))
    out.append(polygon([(-w / 2 - 0.35, 2.05), (0, 3.4), (w / 2 + 0.35, 2.05)], "#6b4a3a", LINE, 0.07))
    out.append(polyline([(-w / 2 - 0.25, 2.15), (0, 3.3), (w / 2 + 0.25, 2.15)], SNOW, 0.16))
    out.append(rect(-0.35, 0.15, 0.7, 1.15, WOOD_DARK, LINE, 0.05, 0.1))
    out.append(rect(w / 2 - 0.95, 0.8, 0.6, 0.55, "#ffe9a8", LINE, 0.05))
    out.append(rect(-w / 2 + 0.35, 0.8, 0.6, 0.55, "#ffe9a8", LINE, 0.05))
    out.append(rect(w / 4 - 0.12, 2.6, 0.28, 0.7, "#8a8a8a", LINE, 0.05))
    return write_piece(f"house_{k}", "".join(out), (-w / 2 - 0.5, low - 0.1, w / 2 + 0.5, 3.5), 40)


def pier():
    """Planks from the shore into the bay at y 1 of the world, posts down to the seabed's height."""
    out = []
    for x in [4.2, 6.4, 8.6, 10.8, 12.8]:
        foot = seabed_y(x) - 0.5
        out.append(rect(x - 0.1, foot, 0.2, 1.0 - foot, WOOD_DARK, LINE, 0.05))
    out.append(rect(2.8, 0.85, 10.4, 0.3, WOOD, LINE, 0.07))
    for x in forest.samples(3.0, 13.0, 0.5):
        out.append(polyline([(x, 0.88), (x, 1.12)], LINE, 0.03, ' opacity="0.5"'))
    out.append(rect(12.6, 1.1, 0.2, 0.9, WOOD_DARK, LINE, 0.05))
    return write_piece("pier", "".join(out), (2.6, seabed_y(12.8) - 0.6, 13.4, 2.1), 40)


def floe(k, w):
    """A flat floe riding the water line (its pivot), mostly below it."""
    h = 0.35 + 0.1 * (k % 3)
    top = [(-w / 2, 0.05), (-w / 2 + 0.3, h), (w / 2 - 0.4, h + 0.05), (w / 2, 0.0)]
    under = [(w / 2 - 0.2, -0.6), (0.2, -0.85), (-w / 2 + 0.3, -0.55)]
    out = [polygon(top + under, ICE, ICE_SHADE, 0.06),
           polygon([(-w / 2 + 0.1, 0.0), (w / 2 - 0.05, 0.0), (w / 2 - 0.2, -0.6), (0.2, -0.85), (-w / 2 + 0.3, -0.55)],
                   "#cdebf6", extra=' opacity="0.9"'),
           polyline(top, LINE, 0.06)]
    return write_piece(f"floe_{k}", "".join(out), (-w / 2 - 0.1, -0.95, w / 2 + 0.1, h + 0.15), 50)


def boat():
    out = [polygon([(-1.15, 0.35), (1.2, 0.35), (0.85, -0.25), (-0.8, -0.25)], "#c9563c", LINE, 0.07),
           polyline([(-1.05, 0.2), (1.1, 0.2)], "#f1e4c8", 0.08),
           polyline([(-0.2, 0.35), (0.9, 1.0)], WOOD_DARK, 0.09), ellipse(0.95, 1.03, 0.12, 0.06, WOOD)]
    return write_piece("boat", "".join(out), (-1.3, -0.35, 1.3, 1.15), 60)


def wave_band():
    """A wash of small crests around the boat: behind the swimmer, in front of the rower."""
    xs = forest.samples(-3.0, 3.0, 0.08)
    crest = [(x, 0.06 * math.sin(x * 6.0) + 0.02) for x in xs]
    fade = ('<linearGradient id="f" x1="0" x2="1" y1="0" y2="0">'
            '<stop offset="0" stop-color="#a9def2" stop-opacity="0"/><stop offset="0.2" stop-color="#a9def2"/>'
            '<stop offset="0.8" stop-color="#a9def2"/><stop offset="1" stop-color="#a9def2" stop-opacity="0"/>'
            '</linearGradient>')
    out = [f"<defs>{fade}</defs>", polygon(crest + [(3.0, -0.3), (-3.0, -0.3)], "url(#f)"),
           polyline([(x, y) for x, y in crest if abs(x) < 2.4], "#eefaff", 0.07)]
    return write_piece("waves", "".join(out), (-3.0, -0.35, 3.0, 0.15), 60)


def fish(k, colour):
    """A fish facing right: its body and its tail (pivoted where it joins the body, so it wags)."""
    tail = polygon([(0.05, 0.0), (-0.28, 0.22), (-0.25, -0.22)], colour, LINE, 0.04)
    body = [ellipse(0.0, 0.0, 0.48, 0.2, colour, LINE, 0.05), ellipse(0.28, 0.05, 0.045, 0.045, LINE, LINE, 0.01),
            polyline([(0.1, 0.16), (-0.1, 0.24), (-0.25, 0.17)], LINE, 0.04)]
    return (write_piece(f"fish_{k}", "".join(body), (-0.52, -0.26, 0.52, 0.3), 80),
            write_piece(f"fish_{k}_tail", tail, (-0.33, -0.26, 0.1, 0.26), 80))


def seal():
    out = [ellipse(0.0, 0.0, 0.95, 0.35, "#8e9aa3", LINE, 0.06),
           polygon([(-0.85, 0.0), (-1.35, 0.3), (-1.3, -0.28)], "#7b8891", LINE, 0.05),
           ellipse(0.85, 0.18, 0.34, 0.28, "#8e9aa3", LINE, 0.06), ellipse(0.98, 0.26, 0.05, 0.05, LINE, LINE, 0.01),
           ellipse(1.16, 0.14, 0.05, 0.04, LINE, LINE, 0.01),
           polygon([(0.1, -0.25), (0.45, -0.5), (0.55, -0.28)], "#7b8891", LINE, 0.05),
           ellipse(-0.2, -0.1, 0.45, 0.14, "#b8c2c8", "none", 0)]
    return write_piece("seal", "".join(out), (-1.45, -0.6, 1.3, 0.55), 60)


def kelp_parts():
    """A kelp stalk: its base and three blades, each pivoted at its foot."""
    base = write_piece("kelp_base", ellipse(0, 0.05, 0.3, 0.12, KELP_DARK, LINE, 0.04), (-0.35, -0.1, 0.35, 0.2), 60)
    blades = []
    for k, (h, bend) in enumerate([(2.2, 0.25), (1.7, -0.3), (1.3, 0.15)]):
        left = [(-0.12 + bend * (t / 10) ** 2, h * t / 10) for t in range(11)]
        right = [(0.12 + bend * (t / 10) ** 2 + 0.05 * math.sin(t), h * t / 10) for t in range(10, -1, -1)]
        d = polygon(left + right, KELP if k != 1 else "#7fad55", LINE, 0.04)
        blades.append(write_piece(f"kelp_blade_{k}", d, (-0.4, -0.05, 0.6, h + 0.1), 60))
    return base, blades


def bubble():
    return write_piece("bubble", ellipse(0, 0, 0.09, 0.09, "#e9f8ff", "#ffffff", 0.025, ' fill-opacity="0.45"') +
                       ellipse(-0.03, 0.03, 0.025, 0.025, "#ffffff", "none", 0), (-0.12, -0.12, 0.12, 0.12), 80)


def gull():
    d = polyline([(-0.4, 0.05), (-0.18, 0.18), (0, 0), (0.18, 0.18), (0.4, 0.05)], LINE, 0.07)
    return write_piece("gull", d, (-0.45, -0.05, 0.45, 0.25), 60)


# --- scene entries -------------------------------------------------------------------------------

sprite_obj, group = forest.sprite_obj, forest.group
BG = "Background"
KELP_ASSET = "Animations/Arctic/KelpSway"
AMBIENCE = "AudioMixer#Ambience"


def call(target, method, arg=None):
    c = {"target": target, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


ANIM = "Animations/Arctic"


def write_fish_assets():
    """The fish's tail wag: one looping clip and its one-state machine."""
    from life_kit import clip, loop_controller, track
    gen = "by content/art/arctic/make_arctic.py"
    wag = clip(0.5, [track("FishTail", "localEulerAngles.z", [(0, -18), (0.25, 18), (0.5, -18)])])
    machine = loop_controller("FishSwim", f"{ANIM}/FishSwim")
    for name, doc in (("FishSwim", wag), ("FishSwimController", machine)):
        doc["_generated"] = gen
        path = os.path.join(CONTENT, "Resources", ANIM, name + ".json")
        with open(path, "w") as f:
            f.write(dump(doc) + "\n")


def write_gull_assets():
    """The gulls' wing beat: the wings fold and open in a loop."""
    from life_kit import clip, loop_controller, track
    gen = "by content/art/arctic/make_arctic.py"
    flap = clip(0.7, [track("GullArt", "localScale.y", [(0, 1), (0.2, -0.5), (0.45, 1.1), (0.7, 1)])])
    machine = loop_controller("GullFlap", f"{ANIM}/GullFlap")
    for name, doc in (("GullFlap", flap), ("GullFlapController", machine)):
        doc["_generated"] = gen
        with open(os.path.join(CONTENT, "Resources", ANIM, name + ".json"), "w") as f:
            f.write(dump(doc) + "\n")


def air_life(ids):
    """Gulls flying loops over the village and the floes, beating their wings."""
    out = []
    art = gull()
    loops = [((13.0, 8.0), [(-5, 0), (-2, 1.2), (3, 1.5), (6, 0.4), (3, -0.8), (-2, -0.9)], 1.7),
             ((40.0, 7.0), [(-6, 0.3), (-1, 1.6), (5, 1.0), (7, -0.4), (1, -1.0), (-4, -0.8)], 1.4)]
    for k, (origin, path, speed) in enumerate(loops):
        target = {"id": ids(), "name": f"Gull_{k}Flyer", "components": [
            {"type": "Animator", "controller": {"asset": f"{ANIM}/GullFlapController"}},
            {"type": "AnimatorStartOffset"}], "children": [sprite_obj(ids, "GullArt", art, (0, 0), BG, 4, 1.1)]}
        g, _ = mover(ids, f"FlyingGull_{k}", origin, path, "Repeat", target, closed=True, speed=speed,
                     moveOnAwake=True, startPercentOffset=0.4 * k, flipX=True)
        out.append(g)
    return group(ids, "AirLife", out)


def write_kelp_asset():
    path = os.path.join(CONTENT, "Resources", KELP_ASSET + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)

    def keys(pairs):
        return {"keys": [{"time": t, "value": v} for t, v in pairs], "interpolation": "Smooth"}

    doc = {"type": "AdvancedLeafAnimationAsset", "_generated": "by content/art/arctic/make_arctic.py",
           "minClipLength": 2.6, "maxClipLength": 3.8, "minAmplitude": 0.8, "maxAmplitude": 1.4,
           "clips": [keys([(0, 0), (0.25, 7), (0.5, 0), (0.75, -7), (1, 0)]),
                     keys([(0, 0), (0.3, 5), (0.55, -3), (0.8, 4), (1, 0)])]}
    with open(path, "w") as f:
        f.write(dump(doc) + "\n")


def tile_objs(ids, placed, kind, order, layer=BG):
    return forest.tile_objs(ids, placed, kind, order, layer)


def scenery(ids, placed):
    gull_art = gull()
    sky = tile_objs(ids, placed, "sky", 0)
    for k, (x, y) in enumerate([(35, 7.5), (47, 9.8)]):  # far off, gliding; nearer ones fly (air_life)
        sky.append(sprite_obj(ids, f"Gull_{k}", gull_art, (x, y), BG, 3, 0.8 + 0.2 * (k % 2)))
    sea = tile_objs(ids, placed, "sea", 5)
    houses = []
    for k, (x, floor) in enumerate([(7.2, 2.4), (15.6, 2.1), (24.5, 2.3)]):
        houses.append(sprite_obj(ids, f"StiltHouse_{k}", stilt_house(k, HOUSES[k], x, floor), (x, floor), BG, 20))
    houses.append(sprite_obj(ids, "Pier", pier(), (0, 0), BG, 22))
    houses.append(title_sign(ids))
    bed = tile_objs(ids, placed, "bed", 30)
    shore = tile_objs(ids, placed, "shore", 32)
    surface = tile_objs(ids, placed, "surface", 40)
    return group(ids, "Scenery", [group(ids, "Sky", sky), group(ids, "Sea", sea), group(ids, "Village", houses),
                                  group(ids, "Seabed", bed), group(ids, "Shore", shore),
                                  group(ids, "WaterLine", surface)])


def floes(ids, walrus):
    """The floes bob on the water; the walrus lies on the widest one and bobs with it."""
    out = []
    for k, (x, w) in enumerate([(18.5, 2.6), (30.5, 5.2), (36.2, 1.8), (45.0, 3.0), (51.5, 2.0)]):
        art = floe(k, w)
        out.append({"id": ids(), "name": f"Floe_{k}", "position": [x, 0.0, 0], "components": [
            {"type": "FloatingAnimation", "xFrequency": 0.13 + 0.03 * k, "xAmplitude": 0.12,
             "yFrequency": 0.35 + 0.05 * (k % 3), "yAmplitude": 0.07}],
            "children": [sprite_obj(ids, f"Floe_{k}Art", art, (0, 0), BG, 42)]})
        if k == WALRUS_FLOE:
            out[-1]["children"].append(walrus)
    return group(ids, "Floes", out)


def mover(ids, name, origin, points, wrap, target, closed=False, **settings):
    return forest.life_scene.mover(ids, name, origin, points, wrap, target, closed, **settings)


def sea_life(ids):
    """Fish swimming loops, a seal that dives from the ice shelf the first time the mouse swims
    near it, kelp swaying on the seabed."""
    out = []
    loops = [((14.0, -7.0), [(-4, 0), (-1, 1.2), (3, 0.8), (5, -0.5), (2, -1.5), (-2, -1.2)], "#f0a050", 1.6),
             ((31.0, -9.5), [(-5, 0.5), (-1, 1.5), (4, 1.0), (6, -0.5), (1, -1.4), (-3, -1.0)], "#e07a8a", 1.3),
             ((46.0, -5.0), [(-4, 0), (0, 1.0), (4, 0.2), (3, -1.2), (-1, -1.3)], "#f2d060", 1.9)]
    for k, (origin, path, colour, speed) in enumerate(loops):
        body, tail = fish(k, colour)
        target = {"id": ids(), "name": f"Fish_{k}Swimmer", "components": [
            {"type": "Animator", "controller": {"asset": f"{ANIM}/FishSwimController"}},
            {"type": "AnimatorStartOffset"}], "children": [
                sprite_obj(ids, "FishTail", tail, (-0.42, 0), BG, 36), sprite_obj(ids, "FishBody", body, (0, 0), BG, 36)]}
        g, _ = mover(ids, f"Fish_{k}", origin, path, "Repeat", target, closed=True, speed=speed, moveOnAwake=True,
                     startPercentOffset=0.25 * k, flipX=True)
        out.append(g)
    # The seal lies on the ice shelf and slides into the sea once the mouse swims by.
    seal_art = seal()
    origin = (57.8, 3.45)
    target = {"id": ids(), "name": "SealSwimmer", "scale": [-1, 1, 1], "children": [sprite_obj(ids, "SealArt", seal_art, (0, 0), BG, 37)]}
    # along the ice to its edge, over it and down in a curve, then off west under the floes
    path = [(0, 0), (-1.2, -0.15), (-2.2, -0.6), (-3.2, -2.2), (-5.0, -5.0), (-9.0, -8.5), (-15.0, -9.5), (-22.0, -8.0)]
    g, comp = mover(ids, "Seal", origin, path, "Once", target, speed=2.4, flipX=True)
    sensor = {"id": ids(), "name": "SealSensor", "layer": SENSOR_LAYER, "position": [-9.0, -6.0, 0], "components": [
        {"type": "BoxCollider2D", "size": [6.0, 12.0], "isTrigger": True},
        {"type": "CollisionTrigger", "disableTriggerOnEnter": True, "approveLayers": 1 << MOUSE_LAYER,
         "onBeginBeingOccupied": [call(comp["id"], "ActivateMovement")]}]}
    g["children"].append(sensor)
    out.append(g)
    base, blades = kelp_parts()
    for k, x in enumerate([12.0, 13.2, 19.0, 27.5, 33.0, 34.1, 43.5, 49.0]):
        s = 1.0 + 0.25 * ((k * 7) % 3)
        children = [{"id": ids(), "name": f"Kelp_{k}Blade{j}", "position": [0.12 * (j - 1), 0.05, 0],
                     "components": [{"type": "SpriteRenderer", "sprite": {"asset": b}, "sortingLayerName": BG,
                                     "sortingOrder": 33}]} for j, b in enumerate(blades)]
        out.append({"id": ids(), "name": f"Kelp_{k}", "position": [x, round(seabed_y(x) - 0.1, 3), 0], "scale": s,
                    "components": [{"type": "SpriteRenderer", "sprite": {"asset": base}, "sortingLayerName": BG,
                                    "sortingOrder": 34},
                                   {"type": "AdvancedLeafAnimation", "animationAsset": {"asset": KELP_ASSET}}],
                    "children": children})
    return group(ids, "SeaLife", out)


# --- tap creatures ----------------------------------------------------------------------------

sys.path.insert(0, os.path.join(HERE, "creatures"))
import arctic_cards  # noqa: E402
import arctic_creatures  # noqa: E402

creature_kit = forest.creature_kit
# builder, root position, sorting order, the place in the water where the index puts the mouse.
# The puffin and the tern stand on the pier; the walrus lies on a floe (placed
# with it, see floes()); the rest live under water: the cod by the first rock, the snow crab on
# the seabed, the beluga in open water, the sea star on the second rock, the kelp by the shelf.
PIER_TOP = 1.15
WALRUS_FLOE, WALRUS_ON_FLOE = 1, (0.6, 0.44)
PLACES = {
    "Puffin": ((4.3, PIER_TOP), 26, (5.2, -1.2)),
    "Tern": ((9.4, PIER_TOP), 26, (10.0, -1.2)),
    "Walrus": (WALRUS_ON_FLOE, 43, (-1.4, -1.7)),  # relative to its floe
    "Cod": ((26.6, -8.8), 36, (24.8, -9.0)),
    "SnowCrab": ((31.2, seabed_y(31.2) + 0.05), 35, (29.6, seabed_y(29.6) + 1.2)),
    "Beluga": ((36.8, -4.6), 35, (32.4, -5.6)),
    "SeaStar": ((40.05, seabed_y(40.05) + 0.42), 35, None),
    "Kelp": ((46.6, seabed_y(46.6) - 0.05), 34, (45.0, -8.0)),
}


def tap_object(ids, build):
    """One tap creature; a creature without a card keeps its clip and sound but no lens mark
    and no place for the index."""
    d = build()
    creature_kit.write_creature(d)
    pos, order, place = PLACES[d["creature"].name]
    obj = creature_kit.tap_creature(ids, d, pos, BG, order, place or pos)
    if not d["tab"]:
        trigger = next(c for c in obj["components"] if c["type"] == "AnimationTrigger")
        del trigger["tab"]
        trigger["hoverLens"] = False
        obj["children"] = [e for e in obj["children"] if not any(
            c["type"] in ("LensMarker", "IndexCharacterPlacement") for c in e.get("components", []))]
    return obj


def creatures(ids):
    """The bay's tap objects but the walrus, which rides its floe: (group, walrus)."""
    out, walrus = [], None
    for build in arctic_creatures.ALL:
        obj = tap_object(ids, build)
        if obj["name"] == "Walrus":
            walrus = obj
        elif obj["name"] == "Beluga":  # it drifts a little as it floats
            out.append({"id": ids(), "name": "BelugaDrift", "position": obj["position"], "components": [
                {"type": "FloatingAnimation", "xFrequency": 0.11, "xAmplitude": 0.25, "yFrequency": 0.23,
                 "yAmplitude": 0.15}], "children": [dict(obj, position=[0, 0, 0])]})
        else:
            out.append(obj)
    return group(ids, "Creatures", out), walrus


def water(ids):
    """The water polygon, the camera lift near the surface and the sensor that makes the mouse swim."""
    poly = ids()
    stance = ids()
    points = [[x, y] for x, y in water_polygon()]
    return [
        {"id": ids(), "name": "Water", "layer": WATER_LAYER, "components": [
            {"type": "PolygonCollider2D", "id": poly, "isTrigger": True, "points": points},
            {"type": "SwimmingBounds", "waterPolygon": {"ref": poly}},
            {"type": "SwimmingCameraInfluence", "minWaterLevel": MIN_WATER_LEVEL, "maxWaterLevel": MAX_WATER_LEVEL,
             "maxTopOffset": MAX_TOP_OFFSET}]},
        {"id": ids(), "name": "SwimSensor", "layer": SENSOR_LAYER,
         "position": [(SHORE_X + SHELF_X) / 2, -7.0, 0], "components": [
            {"type": "BoxCollider2D", "size": [SHELF_X - SHORE_X, 14.0], "isTrigger": True},
            {"type": "StanceChanger", "id": stance},
            {"type": "CollisionTrigger", "approveLayers": 1 << MOUSE_LAYER,
             "onTriggerEnter": [call(stance, "ChangeStanceToSwim")]}]},
    ]


def surface_network(ids):
    nids = [ids() for _ in NODE_XS]
    entries = []
    for k, (x, nid) in enumerate(zip(NODE_XS, nids)):
        links = [nids[j] for j in (k - 1, k + 1) if 0 <= j < len(nids)]
        entries.append({"id": nid, "template": "Waypoint", "name": f"Surface_{k:02d}", "position": [x, NODE_Y, 0],
                        "components": [{"type": "Waypoint", "cameraOffset": [0, CAMERA_OFFSET_Y, 0],
                                        "rotateCharacter": False, "targetWaypoints": [{"ref": t} for t in links]}]})
    return {"id": ids(), "name": "SurfaceNetwork", "components": [{"type": "WaypointManager"}], "children": entries}


def ambience(ids):
    under, above = ids(), ids()
    return [
        {"id": ids(), "name": "UnderWaterAmbience", "components": [
            {"type": "AudioSource", "id": under, "clip": {"asset": "sound/arctic/underwater"}, "loop": True,
             "playOnAwake": True, "volume": 1.0, "outputAudioMixerGroup": AMBIENCE}]},
        {"id": ids(), "name": "AboveWaterAmbience", "components": [
            {"type": "AudioSource", "id": above, "clip": {"asset": "sound/arctic/abovewater"}, "loop": True,
             "playOnAwake": False, "volume": 1.0, "outputAudioMixerGroup": AMBIENCE}]},
    ], under, above


def boat_trigger(ids, under, above):
    drawing, waves, jin, jout = ids(), ids(), ids(), ids()
    return {"id": ids(), "name": "Boat", "position": [BOAT_AT[0], BOAT_AT[1], 0], "components": [
        {"type": "BoxCollider2D", "size": [2.4, 1.3], "offset": [0, 0.3]},
        {"type": "AudioSource", "id": jin, "clip": {"asset": "sound/arctic/splash_in"}, "playOnAwake": False,
         "volume": 0.7, "outputAudioMixerGroup": "AudioMixer#Effects"},
        {"type": "AudioSource", "id": jout, "clip": {"asset": "sound/arctic/splash_out"}, "playOnAwake": False,
         "volume": 0.7, "outputAudioMixerGroup": "AudioMixer#Effects"},
        {"type": "BoatTrigger", "boat": {"ref": drawing}, "foreground": {"ref": waves},
         "underWaterAmbient": {"ref": under}, "aboveWaterAmbient": {"ref": above},
         "jumpInAudio": {"ref": jin}, "jumpOutAudio": {"ref": jout}}],
        "children": [
            {"id": drawing, "name": "BoatDrawing", "position": [0, 0.1, 0], "components": [
                {"type": "SpriteRenderer", "sprite": {"asset": boat()}, "sortingLayerName": BG, "sortingOrder": 45}]},
            {"id": ids(), "name": "Waves", "position": [0, 0.05, 0], "components": [
                {"type": "SpriteRenderer", "id": waves, "sprite": {"asset": wave_band()}, "sortingLayerName": BG,
                 "sortingOrder": 46}]}]}


def mouse(ids):
    """The mouse, with bubbles rising about its head (shown in this scene only, kept upright)."""
    art = bubble()
    bubbles = []
    for k, (x, y, s) in enumerate([(0.55, 0.75, 1.0), (0.7, 1.1, 0.7), (0.45, 1.4, 0.5)]):
        bubbles.append({"id": ids(), "name": f"Bubble_{k}", "position": [x, y, 0], "scale": s, "components": [
            {"type": "FloatingAnimation", "xFrequency": 0.9 + 0.3 * k, "xAmplitude": 0.06, "yFrequency": 0.6 + 0.2 * k,
             "yAmplitude": 0.12}],
            "children": [sprite_obj(ids, f"Bubble_{k}Art", art, (0, 0), "Default", 20)]})
    return {"id": ids(), "template": "Prefabs/Game/Mouse", "name": "Mouse", "layer": MOUSE_LAYER,
            "position": [START[0], START[1], 0], "children": [
                {"id": ids(), "name": "Bubbles", "components": [
                    {"type": "MouseBubbles", "allowedScene": {"asset": "Settings/arctic"}}], "children": bubbles}]}


def title_sign(ids):
    """A signpost on the pier carries the habitat's title (the scene settings' title term, in the
    current language and its script's font) on a board that fits itself to the title, as in the forest."""
    with open(os.path.join(CONTENT, "Resources", "Settings", "arctic.json")) as f:
        term = json.load(f)["sceneLocalizationKey"]
    order = 24
    post = sprite_obj(ids, "Signpost", "art/forest/signpost", (11.4, 1.1), BG, order, 1.25)
    text = ids()
    post["children"] = [
        {"id": ids(), "name": "SignBoard", "position": [0, 0.89, 0], "scale": [1.6, 0.7, 1], "components": [
            {"type": "SpriteRenderer", "sprite": {"asset": "art/forest/sign_board"}, "sortingLayerName": BG,
             "sortingOrder": order + 1},
            {"type": "TextBox", "textRenderer": {"ref": text}, "offset": 0.3}]},
        {"id": ids(), "name": "SignTitle", "position": [0, 0.89, 0], "components": [
            {"type": "TextRenderer", "id": text, "font": "LexonGothicBold SDF", "fontSize": 0.42,
             "color": [0.31, 0.23, 0.17, 1], "alignment": "MiddleCenter", "sortingLayerName": BG,
             "sortingOrder": order + 2},
            {"type": "LocalizedText", "term": term}, {"type": "TranslationText"}]}]
    return post


def music(ids):
    return forest.music(ids, ["sound/music/arctic_1"], pause=25.0)


def cursor(ids):
    """The forest's cursor, resting on the swim arrow, which turns toward where the mouse would swim."""
    c = forest.cursor(ids)
    c["components"][0]["defaultState"] = "MoveSwim"
    swim = next(e for e in c["children"] if e["name"] == "Cursor_swim")
    swim["components"].append({"type": "MoveSwimCursor"})
    return c


def scene():
    ids = Ids()
    write_kelp_asset()
    write_fish_assets()
    write_gull_assets()
    arctic_cards.write_cards()
    placed = tiles()
    main_cam, main_cam_comp, gui_cam_comp, gui_cam = ids(), ids(), ids(), ids()
    objects = forest.scene_core(ids, (main_cam, main_cam_comp, gui_cam_comp, gui_cam), [START[0], START[1], -10],
                         "#2c6f98", "Settings/arctic", forest.press_mask(WATER_LAYER)) + [
        forest.safe_area_hud(ids, forest.back_button(ids)),
        cursor(ids),
        music(ids),
    ]
    sounds, under, above = ambience(ids)
    objects.extend(sounds)
    objects.append(forest.camera_areas(ids, AREAS))
    objects.extend(water(ids))
    objects.append(surface_network(ids))
    objects.append(mouse(ids))
    objects.append(scenery(ids, placed))
    tap_objects, walrus = creatures(ids)
    objects.append(floes(ids, walrus))
    objects.append(sea_life(ids))
    objects.append(air_life(ids))
    objects.append(tap_objects)
    objects.append(boat_trigger(ids, under, above))
    gui = next(o for o in objects if o["name"] == "GUI Camera")
    forest.lens_and_tab_holder(ids, gui)
    forest.anchor_lens(ids, gui)
    forest.index_view(ids, objects)
    # The culling pass of the forest, over this scene's width; the boat travels with the mouse and
    # the water and its sensor must stay wherever the camera is.
    forest.culling_groups(ids, objects, WIDTH,
                          {"BoatTrigger", "SwimmingBounds", "SwimmingCameraInfluence", "StanceChanger"})
    objects.append(forest.gamepad(ids, gui_cam_comp))
    doc = {"_generated": "by content/art/arctic/make_arctic.py; change the layout there", "objects": objects}
    with open(os.path.join(CONTENT, "Scenes", "arctic.json"), "w") as f:
        f.write(dump(doc) + "\n")


if __name__ == "__main__":
    scene()
