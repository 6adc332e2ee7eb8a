#!/usr/bin/env python3
"""Writes the meadow's pictures and the scene content/Scenes/meadow.json.

The meadow seen from the mouse's height: a trodden path among grass stems taller than it,
flowers the size of trees, a fallen branch to climb, the ants' hill with a trail over its
slope, and an old stump with the bees' hive on top. One layout drives the drawing and the
walking network: the ground, the branch, the anthill and the stump are drawn from the
points the waypoints use, so the mouse's feet stand on what is drawn.

Layers, far to near: the forest's sky and clouds, far pale hills, a screen of tall stems,
the branch, anthill and stump, big flowers that sway, the ground with the path, the
creatures beside it, and grass tufts in front of the path.

The forest's generator is the model: its curve, tile, cursor, lens, index, HUD, gamepad,
camera-area and culling helpers are shared by import, and so are its ambient life pieces.

Run from anywhere: python3 content/art/meadow/make_meadow.py
"""
import json
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(CONTENT, "art", "forest"))
sys.path.insert(0, os.path.join(HERE, "creatures"))
import make_forest as mf  # noqa: E402
from make_forest import band, chain_curve, hermite, polygon, polyline, samples, sprite_obj, group  # noqa: E402
from content_json import Ids, dump  # noqa: E402
import creature_kit  # noqa: E402
import life_kit  # noqa: E402
import life_scene  # noqa: E402
import meadow_creatures  # noqa: E402

NAME = "meadow"
WIDTH = 104.0
BOTTOM, TOP = -5.0, 22.0
MOUSE_LAYER = mf.MOUSE_LAYER
CAMERA_OFFSET_Y = 3.5
LIFE_ANIM = "Animations/Meadow/Life"

# --- the walking network ----------------------------------------------------------------------
MAIN = [(3.0, 2.0), (8.0, 2.2), (13.0, 2.0), (18.0, 2.3), (23.0, 2.6), (28.0, 2.4), (33.0, 2.1), (38.0, 2.0),
        (43.0, 2.3), (48.0, 2.6), (53.0, 2.4), (58.0, 2.1), (63.0, 2.0), (68.0, 2.3), (73.0, 2.8), (78.0, 3.2),
        (83.0, 3.0), (88.0, 2.6), (93.0, 2.4), (98.0, 2.3), (101.0, 2.2)]
# Side trails: (name, main index where it leaves, points, main index where it comes back or None)
BRANCHES = [
    # up the fallen branch, whose far end rests on a stone
    ("Branch", 6, [(35.5, 2.75), (38.5, 3.7), (41.5, 4.6), (44.5, 5.4)], None),
    # over the ants' hill and down its other side
    ("Anthill", 11, [(59.5, 2.9), (61.0, 4.0), (62.5, 5.0), (64.0, 5.5), (65.5, 5.2), (67.0, 4.1)], 13),
    # up the roots of the old stump onto its top, beside the hive
    ("Stump", 16, [(84.5, 3.9), (86.0, 4.9), (87.4, 5.7), (89.0, 6.0), (90.5, 6.0)], None),
]
START = MAIN[1]
AREAS = [("CameraArea_Flowers", 0.0, 32.0, -3.0, 18.0), ("CameraArea_Anthill", 30.0, 74.0, -3.0, 18.0),
         ("CameraArea_Hive", 72.0, WIDTH, -3.0, 18.0)]
ANTHILL = [(54.0, 1.6), (57.0, 2.3), (59.5, 3.3), (61.0, 4.4), (62.5, 5.4), (64.0, 5.9), (65.5, 5.6), (67.0, 4.5),
           (68.5, 3.3), (70.5, 2.3), (73.0, 1.8)]
STUMP_TOP, STUMP_X = 6.0, (88.6, 95.4)   # the flat top of the stump and its sides
HIVE = (92.8, STUMP_TOP)

# --- palette: the forest's, with more flowers ---------------------------------------------------
LINE = mf.LINE
SAND, SAND_EDGE = mf.SAND, mf.SAND_EDGE
GRASS_FRONT, GRASS_DARK = mf.GRASS_FRONT, mf.GRASS_DARK
FAR, FAR_DOT = "#cfe6c6", "#e8f2d8"
STEM_BACK, STEM_BACK_LIGHT = "#a9d36f", "#bfe08a"
BARK, BARK_DARK, BARK_LIGHT = "#9a6441", "#7e4f33", "#c9955f"
HILL_EARTH, HILL_EARTH_LIGHT = "#c79a62", "#dcb47c"
STONE, STONE_LIGHT = "#b9b2a4", "#d6d0c2"


def ground_y(x):
    return hermite(MAIN, x)


# What the forest's ground and waypoint helpers draw and link here (no hills of theirs, no stream).
LAYOUT = mf.Layout(MAIN, BRANCHES, {}, (-100.0, -99.0))


def trail(name):
    b = next(b for b in BRANCHES if b[0] == name)
    chain = [MAIN[b[1]]] + b[2] + ([MAIN[b[3]]] if b[3] is not None else [])
    return chain


def path_point(x):
    """The point of the main path's waypoint edges at x (the network the character walks)."""
    for (x0, y0), (x1, y1) in zip(MAIN, MAIN[1:]):
        if x0 <= x <= x1:
            return (x, y0 + (y1 - y0) * (x - x0) / (x1 - x0))
    raise ValueError(f"x {x} is off the main path")


def stump_y(x):
    """The stump's outline: root slopes up from the path on the left, a flat top, a steep right side."""
    a, b = STUMP_X
    if x <= 83.0 or x >= b + 1.2:
        return ground_y(x) - 0.2
    if x < a:
        return hermite([(83.0, ground_y(83.0) - 0.2), (84.5, 3.5), (86.0, 4.5), (87.4, 5.3), (88.6, STUMP_TOP - 0.05)], x)
    if x <= b:
        return STUMP_TOP - 0.05
    return STUMP_TOP - 0.05 - (STUMP_TOP - ground_y(x)) * ((x - b) / 1.2) ** 0.5


# --- the tiles ------------------------------------------------------------------------------

def write_tile(name, content, x0, x1, y0, y1, ppu):
    """The forest's tile writer, into this folder and under art/meadow."""
    return mf.write_tile(name, content, x0, x1, y0, y1, ppu, HERE, f"art/{NAME}")


def far_layer(x0, x1, rng):
    """Pale rolling meadow far off, with dots of flowers and a line of far trees."""
    f = lambda x: mf.rolling(x, 9.5, [(1.4, 0.08, 0.7), (0.7, 0.21, 1.9), (0.25, 0.6, 0.2)])
    out = [polygon(band(f, x0, x1, 0, -1000), FAR)]
    x = x0 - 0.5
    while x < x1 + 0.5:
        r = rng.uniform(0.45, 0.8)
        out.append(f'<circle cx="{x:.2f}" cy="{f(x) - 0.1 + r * 0.5:.2f}" r="{r:.2f}" fill="#bcdcc0"/>')
        x += rng.uniform(1.6, 3.4)
    for _ in range(int((x1 - x0) * 3)):
        x = rng.uniform(x0, x1)
        y = f(x) - rng.uniform(0.4, 6.0)
        col = rng.choice([FAR_DOT, "#f4d9dc", "#f2eab8", "#dfe0f4"])
        out.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{rng.uniform(0.06, 0.13):.2f}" fill="{col}"/>')
    return "".join(out)


def stems_layer(x0, x1, rng):
    """A screen of tall grass stems and seed heads behind the path, lighter than the near grass:
    the mouse walks among them as among trees."""
    out = [polygon(band(lambda x: ground_y(x) + 1.6 + 0.4 * math.sin(x * 0.7), x0, x1, 0, -1000), STEM_BACK)]
    x = x0 - 0.6
    while x < x1 + 0.6:
        h = rng.uniform(6.0, 12.5)
        lean = rng.uniform(-0.9, 0.9)
        base = ground_y(x) + 1.0
        top = (x + lean, base + h)
        col = rng.choice([STEM_BACK, "#9ccb66", STEM_BACK_LIGHT])
        out.append(f'<path d="M{x:.2f} {base:.2f} Q{x + lean * 0.2:.2f} {base + h * 0.6:.2f} {top[0]:.2f} {top[1]:.2f}" '
                   f'fill="none" stroke="{col}" stroke-width="{rng.uniform(0.12, 0.2):.2f}" stroke-linecap="round"/>')
        kind = rng.random()
        if kind < 0.4:  # a grass ear
            out.append(f'<ellipse cx="{top[0]:.2f}" cy="{top[1]:.2f}" rx="0.16" ry="0.7" fill="#c4d98a" '
                       f'transform="rotate({-lean * 12:.1f} {top[0]:.2f} {top[1]:.2f})"/>')
        elif kind < 0.55:  # a pale flower far back
            col = rng.choice(["#f4e6f0", "#fbf3c4", "#e6e2fb"])
            out.append(f'<circle cx="{top[0]:.2f}" cy="{top[1]:.2f}" r="0.45" fill="{col}"/>'
                       f'<circle cx="{top[0]:.2f}" cy="{top[1]:.2f}" r="0.16" fill="#f2d27a"/>')
        if rng.random() < 0.5:  # a long blade leaning out
            bx, by = x, base + rng.uniform(0.5, 2.5)
            dx = rng.choice((-1, 1)) * rng.uniform(0.8, 1.6)
            out.append(f'<path d="M{bx:.2f} {by:.2f} Q{bx + dx * 0.5:.2f} {by + 1.6:.2f} {bx + dx:.2f} {by + 1.2:.2f} '
                       f'Q{bx + dx * 0.4:.2f} {by + 1.1:.2f} {bx:.2f} {by:.2f} Z" fill="{STEM_BACK_LIGHT}"/>')
        x += rng.uniform(0.6, 1.5)
    return "".join(out)


def sand_trail(name):
    smooth = chain_curve(trail(name))
    return polyline(smooth, SAND_EDGE, 0.62) + polyline(smooth, SAND, 0.5)


def branch_art():
    """The fallen branch: a thick bough from the path up to a stone, bark lines, twigs with leaves."""
    chain = trail("Branch")
    smooth = chain_curve(chain)
    ext = smooth + [(46.4, 5.95)]
    top = [(x, y + 0.02) for x, y in ext]
    bottom = [(x, y - 0.62) for x, y in reversed(ext)]
    out = [f'<ellipse cx="45.6" cy="3.6" rx="1.3" ry="1.7" fill="{STONE}" stroke="{LINE}" stroke-width="0.05"/>',
           f'<ellipse cx="45.2" cy="4.2" rx="0.5" ry="0.6" fill="{STONE_LIGHT}"/>']
    for tx, ty, dx, dy in ((38.0, 3.5, -0.6, 2.4), (42.5, 4.8, 0.8, 2.0)):  # twigs rising from the bough
        out.append(polyline([(tx, ty), (tx + dx, ty + dy)], LINE, 0.22))
        out.append(polyline([(tx, ty), (tx + dx, ty + dy)], BARK, 0.13))
        for k, (lx, ly) in enumerate(((tx + dx, ty + dy), (tx + dx * 0.6, ty + dy * 0.6))):
            s = 1 if k == 0 else -1
            out.append(f'<ellipse cx="{lx + 0.25 * s:.2f}" cy="{ly + 0.2:.2f}" rx="0.42" ry="0.2" fill="#7dbb52" '
                       f'stroke="{LINE}" stroke-width="0.04" transform="rotate({30 * s} {lx:.2f} {ly:.2f})"/>')
    out.append(polygon(top + bottom, BARK, LINE, 0.05))
    for k in range(1, 4):
        line = [(x, y - 0.15 * k) for x, y in ext[3:-3]]
        out.append(polyline(line, BARK_DARK, 0.04, ' stroke-dasharray="0.7 0.5"'))
    end = ext[-1]
    out.append(f'<ellipse cx="{end[0]:.2f}" cy="{end[1] - 0.3:.2f}" rx="0.18" ry="0.32" fill="{BARK_LIGHT}" '
               f'stroke="{LINE}" stroke-width="0.05"/>')
    out.append(polyline(smooth, "#d9a86e", 0.12))
    return "".join(out)


def anthill_art(rng):
    """The ants' hill: a mound of crumbs and needles with holes, the trail's sand on its slope."""
    f = lambda x: hermite(ANTHILL, x)
    out = [polygon(band(f, 53.5, 73.5, 0, -1000), HILL_EARTH, LINE, 0.05),
           polygon(band(f, 54.0, 73.0, -0.3, -1.2), HILL_EARTH_LIGHT, extra=' opacity="0.6"')]
    for _ in range(160):
        x = rng.uniform(55.5, 71.5)
        y = f(x) - rng.uniform(0.2, 3.5)
        if y < 1.8:
            continue
        a = rng.uniform(0, 180)
        out.append(f'<rect x="{x:.2f}" y="{y:.2f}" width="0.28" height="0.05" fill="#8f6140" '
                   f'transform="rotate({a:.0f} {x:.2f} {y:.2f})"/>')
    for x, dy in ((60.0, -0.9), (66.5, -1.0), (63.0, -2.1), (58.0, -0.5), (69.0, -0.6)):
        out.append(f'<ellipse cx="{x}" cy="{f(x) + dy:.2f}" rx="0.22" ry="0.15" fill="#4a3020"/>')
    out.append(sand_trail("Anthill"))
    return "".join(out)


def stump_art():
    """The old stump: roots spreading into the grass, grey bark, the cut top with its rings."""
    a, b = STUMP_X
    xs = samples(82.6, b + 1.25, 0.1)
    outline = [(x, stump_y(x)) for x in xs] + [(b + 1.25, -1.0), (82.6, -1.0)]
    out = [polygon(outline, "#a07a58", LINE, 0.06)]
    for x in (84.5, 86.5, 90.0, 93.0):
        out.append(polyline([(x, 0.5), (x + 0.2, 2.5), (x + 0.1, stump_y(x) - 0.4)], "#7e5f45", 0.06))
    out.append(f'<ellipse cx="{(a + b) / 2:.2f}" cy="{STUMP_TOP - 0.05:.2f}" rx="{(b - a) / 2 + 0.2:.2f}" ry="0.35" '
               f'fill="#e3c08a" stroke="{LINE}" stroke-width="0.05"/>')
    for k in range(1, 4):
        out.append(f'<ellipse cx="{(a + b) / 2:.2f}" cy="{STUMP_TOP - 0.05:.2f}" rx="{(b - a) / 2 * k / 4:.2f}" '
                   f'ry="{0.35 * k / 4:.2f}" fill="none" stroke="#b8863a" stroke-width="0.04"/>')
    # moss and a little mushroom on the root
    out.append(f'<ellipse cx="85.3" cy="{stump_y(85.3) - 0.1:.2f}" rx="0.7" ry="0.18" fill="#86c96d"/>')
    out.append(sand_trail("Stump"))
    return "".join(out)


def tiles():
    placed = {"far": [], "stems": [], "features": [], "ground": []}
    n = 8
    step = WIDTH / n
    for i in range(n):
        x0, x1 = i * step, (i + 1) * step
        placed["far"].append(write_tile(f"far_{i}", far_layer(x0, x1, random.Random(10 + i)), x0, x1, 2.0, 12.5, 20))
        placed["stems"].append(write_tile(f"stems_{i}", stems_layer(x0, x1, random.Random(20 + i)),
                                          x0, x1, 1.0, 16.5, 22))
        top = max(ground_y(x) for x in samples(x0, x1)) + 0.8
        placed["ground"].append(write_tile(f"ground_{i}", mf.front_ground(x0, x1, random.Random(30 + i), LAYOUT, roots=False, back_blades=True),
                                           x0, x1, BOTTOM, top, 50))
    placed["features"].append(write_tile("branch", branch_art(), 33.0, 47.2, 1.4, 8.4, 40))
    for k, (a, b) in enumerate(((53.5, 63.5), (63.5, 73.5))):
        placed["features"].append(write_tile(f"anthill_{k}", anthill_art(random.Random(5)), a, b, 1.0, 6.4, 40))
    placed["features"].append(write_tile("stump", stump_art(), 82.6, 96.8, 1.0, 6.6, 40))
    return placed


# --- props -------------------------------------------------------------------------------------

def write_prop(name, content, box, ppu=100):
    """An SVG of the world box (x0, y0, x1, y1) around its pivot at (0, 0), y up."""
    x0, y0, x1, y1 = box
    wpx, hpx = int(round((x1 - x0) * ppu)), int(round((y1 - y0) * ppu))
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{wpx}" height="{hpx}" '
           f'viewBox="{x0:.4f} {-y1:.4f} {x1 - x0:.4f} {y1 - y0:.4f}">\n'
           f'<g transform="scale(1,-1)">{content}</g>\n</svg>\n')
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(svg)
    with open(os.path.join(HERE, name + ".sprite.json"), "w") as f:
        f.write(json.dumps({"pivot": [round(-x0 / (x1 - x0), 4), round(-y0 / (y1 - y0), 4)],
                            "pixelsPerUnit": ppu}) + "\n")
    return f"art/{NAME}/{name}"


def blade(x, lean, h, w, fill):
    return (f'<path d="M{x - w:.2f} 0 Q{x + lean * 0.3:.2f} {h * 0.6:.2f} {x + lean:.2f} {h:.2f} '
            f'Q{x + lean * 0.2 + w * 0.3:.2f} {h * 0.5:.2f} {x + w:.2f} 0 Z" fill="{fill}" stroke="{LINE}" '
            f'stroke-width="0.035" stroke-linejoin="round"/>')


def props():
    """The small pictures: grass blades (each its own picture, so each sways), big flowers cut
    into stem and head, the tuft in front of the path, a bee and its wings, a marching ant."""
    art = {}
    for k, (lean, h, fill) in enumerate(((0.4, 2.6, GRASS_FRONT), (-0.5, 3.2, "#7dbb52"), (0.9, 2.0, GRASS_DARK),
                                         (-0.2, 3.8, "#86c96d"))):
        box = (min(-0.25, lean - 0.25), -0.05, max(0.25, lean + 0.25), h + 0.1)
        art[f"blade_{k}"] = write_prop(f"blade_{k}", blade(0, lean, h, 0.17, fill), box)
    tuft = "".join(blade(x, lean, h, 0.09, fill) for x, lean, h, fill in
                   ((-0.8, -0.3, 0.9, GRASS_DARK), (-0.4, 0.1, 1.3, GRASS_FRONT), (0.0, -0.2, 1.0, "#5f9a3e"),
                    (0.4, 0.35, 1.4, GRASS_FRONT), (0.8, 0.2, 0.8, GRASS_DARK)))
    art["tuft"] = write_prop("tuft", tuft, (-1.1, -0.05, 1.4, 1.5))
    # tall flowers: a stem (pivot at its foot) and a head (pivot at its middle)
    for kind, (petal, middle, h) in {"cornflower": ("#6f8fe0", "#3e5fa8", 4.2), "bigdaisy": ("#ffffff", "#f6c544", 5.0),
                                     "clover": ("#e487b8", "#c25a94", 3.0)}.items():
        stem = (polyline([(0, 0), (0.15, h * 0.5), (0, h)], LINE, 0.2) + polyline([(0, 0), (0.15, h * 0.5), (0, h)],
                                                                                   "#4f8a36", 0.12)
                + f'<ellipse cx="0.35" cy="{h * 0.35:.2f}" rx="0.45" ry="0.14" fill="#6eab47" stroke="{LINE}" '
                  f'stroke-width="0.035" transform="rotate(25 0.1 {h * 0.35:.2f})"/>')
        art[f"{kind}_stem"] = write_prop(f"{kind}_stem", stem, (-0.2, -0.05, 0.85, h + 0.1))
        if kind == "clover":
            head = (f'<ellipse cx="0" cy="0.1" rx="0.42" ry="0.48" fill="{petal}" stroke="{LINE}" stroke-width="0.05"/>'
                    + "".join(polyline([(x, y), (x + 0.05, y + 0.1)], middle, 0.04) for x, y in
                              ((-0.2, 0.1), (0.1, 0.3), (0.2, -0.1), (-0.05, -0.15), (0.0, 0.45))))
        else:
            r = 0.75 if kind == "bigdaisy" else 0.6
            n = 16 if kind == "bigdaisy" else 10
            head = "".join(f'<ellipse cx="0" cy="{r * 0.55:.2f}" rx="{r * 0.17:.2f}" ry="{r * 0.5:.2f}" fill="{petal}" '
                           f'stroke="{LINE}" stroke-width="0.035" transform="rotate({360 * i / n:.1f})"/>'
                           for i in range(n))
            head += f'<circle cx="0" cy="0" r="{r * 0.3:.2f}" fill="{middle}" stroke="{LINE}" stroke-width="0.04"/>'
        art[f"{kind}_head"] = write_prop(f"{kind}_head", head, (-0.9, -0.9, 0.9, 0.9))
    bee = (f'<ellipse cx="0" cy="0" rx="0.16" ry="0.11" fill="#f2b632" stroke="{LINE}" stroke-width="0.03"/>'
           + polyline([(-0.04, -0.1), (-0.04, 0.1)], "#3a2418", 0.04) + polyline([(0.05, -0.1), (0.05, 0.1)], "#3a2418", 0.04)
           + f'<circle cx="0.16" cy="0.02" r="0.07" fill="#3a2418"/>')
    art["bee"] = write_prop("bee", bee, (-0.2, -0.14, 0.26, 0.14))
    art["bee_wing"] = write_prop("bee_wing", f'<ellipse cx="-0.04" cy="0.1" rx="0.08" ry="0.12" fill="#eef6f6" '
                                             f'fill-opacity="0.85" stroke="{LINE}" stroke-width="0.025"/>',
                                 (-0.14, -0.04, 0.06, 0.24))
    ant = (f'<ellipse cx="-0.18" cy="0.1" rx="0.12" ry="0.08" fill="#5a3424" stroke="{LINE}" stroke-width="0.025"/>'
           f'<ellipse cx="0.0" cy="0.1" rx="0.07" ry="0.05" fill="#6e4030"/>'
           f'<circle cx="0.12" cy="0.12" r="0.06" fill="#6e4030" stroke="{LINE}" stroke-width="0.02"/>'
           + polyline([(-0.08, 0.07), (-0.14, 0.0)], LINE, 0.025) + polyline([(0.0, 0.07), (0.02, 0.0)], LINE, 0.025)
           + polyline([(0.06, 0.07), (0.14, 0.0)], LINE, 0.025) + polyline([(0.15, 0.16), (0.24, 0.24)], LINE, 0.02))
    art["ant"] = write_prop("ant", ant, (-0.32, -0.02, 0.28, 0.28))
    return art


# --- the waypoints and the scene -------------------------------------------------------------

def waypoints(ids):
    """The main path and its side trails, linked as the forest's are."""
    return mf.waypoint_entries(ids, LAYOUT, CAMERA_OFFSET_Y)


def tile_objs(ids, placed, kind, order):
    return mf.tile_objs(ids, placed, kind, order)


def grass_clump(ids, name, pos, art, order, kinds, s=1.0):
    """Blades standing together, each swaying on its own while the clump is seen."""
    blades = [sprite_obj(ids, f"{name}_{k}", art[f"blade_{kind}"], (0.18 * k - 0.2, 0), "Background", order)
              for k, kind in enumerate(kinds)]
    e = {"id": ids(), "name": name, "position": [round(pos[0], 3), round(pos[1], 3), 0],
         "components": [{"type": "AdvancedLeafAnimation", "animationAsset": {"asset": life_scene.LEAF_ASSET}}],
         "children": blades}
    if s != 1:
        e["scale"] = s
    return e


def tall_flower(ids, name, kind, pos, art, order, s=1.0):
    """A flower taller than the mouse: its stem sways, its head nods on top."""
    h = {"cornflower": 4.2, "bigdaisy": 5.0, "clover": 3.0}[kind]
    return {"id": ids(), "name": name, "position": [round(pos[0], 3), round(pos[1], 3), 0], "scale": s, "components": [
        {"type": "AdvancedLeafAnimation", "animationAsset": {"asset": life_scene.LEAF_ASSET}}], "children": [
        {"id": ids(), "name": f"{name}Stem", "components": [life_kit.sprite_component(art[f"{kind}_stem"], "Background", order)],
         "children": [sprite_obj(ids, f"{name}Head", art[f"{kind}_head"], (0, h), "Background", order)]}]}


def scenery(ids, placed, art):
    bg = "Background"
    sky = []
    for k in range(6):  # the forest's sky picture, 0.8 x 27 units, stretched over strips
        sky.append(sprite_obj(ids, f"Sky_{k}", "art/forest/sky", (k * 18 + 9, (BOTTOM + TOP) / 2), bg, 0))
        sky[-1]["scale"] = [18.2 / 0.8, (TOP - BOTTOM) / 27.0, 1]
    sky.append(sprite_obj(ids, "Sun", "art/forest/sun", (22, 16.5), bg, 1))
    for k, (x, y, s) in enumerate([(8, 16.0, 1.0), (30, 18.0, 0.8), (47, 15.5, 1.1), (66, 17.5, 0.9),
                                   (84, 16.5, 1.0), (99, 18.5, 0.8)]):
        sky.append(sprite_obj(ids, f"Cloud_{k}", "art/forest/cloud", (x, y), bg, 2, s, flip=k % 2 == 1))
    far = tile_objs(ids, placed, "far", 10)
    stems = tile_objs(ids, placed, "stems", 20)
    features = tile_objs(ids, placed, "features", 30)
    ground = tile_objs(ids, placed, "ground", 50)
    # Tall flowers behind the path (their feet behind the grass edge), none in front of a trail.
    flowers = []
    spots = [(5.5, "bigdaisy", 1.0), (12.5, "cornflower", 1.1), (20.5, "bigdaisy", 1.15), (27.0, "cornflower", 0.95),
             (31.5, "clover", 1.2), (49.5, "bigdaisy", 1.0), (53.0, "cornflower", 1.2), (74.5, "bigdaisy", 1.1),
             (79.5, "cornflower", 1.0), (97.5, "bigdaisy", 1.2), (101.5, "cornflower", 1.0)]
    for k, (x, kind, s) in enumerate(spots):
        flowers.append(tall_flower(ids, f"TallFlower_{k:02d}", kind, (x, ground_y(x) + 0.2), art, 40 + k % 3, s))
    clumps = []
    for k, x in enumerate([2.0, 9.5, 15.0, 22.5, 29.0, 36.0, 51.5, 56.0, 71.0, 76.5, 81.0, 96.0, 103.0]):
        clumps.append(grass_clump(ids, f"TallGrass_{k:02d}", (x, ground_y(x) + 0.25), art, 45,
                                  [(k + j) % 4 for j in range(3 + k % 2)], 0.9 + 0.1 * (k % 3)))
    # Tufts in front of the path, low enough that the mouse's feet stay in sight.
    front = []
    for k, x in enumerate([1.0, 6.5, 14.0, 19.5, 25.5, 34.5, 40.0, 46.5, 52.0, 60.5, 66.0, 71.5, 79.0, 86.5, 92.0,
                           99.5, 103.5]):
        front.append(sprite_obj(ids, f"FrontTuft_{k:02d}", art["tuft"], (x, ground_y(x) - 1.15), "Foreground", 2,
                                0.8 + 0.15 * (k % 3), flip=k % 2 == 1))
    return group(ids, "Scenery", [group(ids, "Sky", sky), group(ids, "Far", far), group(ids, "Stems", stems),
                                  group(ids, "Features", features), group(ids, "TallFlowers", flowers),
                                  group(ids, "TallGrass", clumps), group(ids, "Ground", ground),
                                  group(ids, "FrontGrass", front)])


def creatures(ids):
    """The meadow's tap objects, each where it lives: poppy, daisy, ladybird and grasshopper among
    the flowers, the peacock butterfly on a thistle past the branch, an ant at the foot of its hill,
    the bumblebee on a clover, the hive on the stump. All stay clear of the path's sand."""
    bg = "Background"
    m = meadow_creatures
    # builder, root position, sorting order, where the index puts the mouse
    places = [
        (m.poppy, (10.2, ground_y(10.2) + 0.32), 52, path_point(9.0)),
        (m.daisy, (16.6, ground_y(16.6) + 0.32), 52, path_point(15.5)),
        (m.ladybird, (24.2, ground_y(24.2) + 0.25), 47, path_point(23.0)),
        (m.grasshopper, (30.2, ground_y(30.2) + 0.38), 52, path_point(28.8)),
        (m.butterfly, (50.8, ground_y(50.8) + 0.3), 52, path_point(49.6)),
        (m.ant, (54.4, ground_y(54.4) + 0.38), 52, path_point(52.6)),
        (m.bumblebee, (77.2, ground_y(77.2) + 0.32), 52, path_point(76.0)),
        (m.honeybee, HIVE, 36, BRANCHES[2][2][-1]),
    ]
    out = []
    for build, pos, order, place in places:
        d = build()
        creature_kit.write_creature(d)
        out.append(mf.clear_of_path(creature_kit.tap_creature(ids, d, pos, bg, order, place), ground_y))
    return group(ids, "Creatures", out)


def write_life_assets():
    wing = lambda name: life_kit.track(name, "localScale.y", [(0, 1), (0.04, 0.25), (0.08, 1)], "Linear")
    life_kit.write_asset(f"{LIFE_ANIM}/BeeBuzz", life_kit.clip(0.08, [wing("BeeWing")]))
    life_kit.write_asset(f"{LIFE_ANIM}/BeeBuzzController", life_kit.loop_controller("BeeBuzz", f"{LIFE_ANIM}/BeeBuzz"))
    life_kit.write_asset(f"{LIFE_ANIM}/AntMarch", life_kit.clip(0.3, [
        life_kit.track("AntArt", "localPosition.y", [(0, 0), (0.15, 0.03), (0.3, 0)])]))
    life_kit.write_asset(f"{LIFE_ANIM}/AntMarchController",
                         life_kit.loop_controller("AntMarch", f"{LIFE_ANIM}/AntMarch"))


def flying_bee(ids, name, origin, points, art, speed):
    body = {"id": ids(), "name": f"{name}Flyer", "components": [
        {"type": "Animator", "id": ids(), "controller": {"asset": f"{LIFE_ANIM}/BeeBuzzController"}},
        {"type": "AnimatorStartOffset"}, life_kit.sprite_component(art["bee"], "Background", 54)],
        "children": [{"id": ids(), "name": "BeeWing", "position": [-0.02, 0.06, 0], "components": [
            life_kit.sprite_component(art["bee_wing"], "Background", 54)]}]}
    g, _ = life_scene.mover(ids, name, origin, points, "Repeat", body, closed=True, speed=speed, moveOnAwake=True,
                            flipX=True)
    return g


def marching_ant(ids, name, origin, points, art, speed, delay):
    body = {"id": ids(), "name": f"{name}Walker", "components": [
        {"type": "Animator", "id": ids(), "controller": {"asset": f"{LIFE_ANIM}/AntMarchController"}},
        {"type": "AnimatorStartOffset"}],
        "children": [{"id": ids(), "name": "AntArt", "components": [
            life_kit.sprite_component(art["ant"], "Background", 31)]}]}
    g, _ = life_scene.mover(ids, name, origin, points, "PingPong", body, speed=speed, moveOnAwake=True, flipX=True,
                            delay=delay)
    return g


def life(ids, art):
    """The meadow's ambient life: bees flying their rounds from the flowers to the hive, ants
    marching up and down their hill, butterflies over the flowers, dandelion fluff drifting,
    and the forest's blooming flowers along the path."""
    life_scene.write_assets()
    write_life_assets()
    out = []
    hive = (HIVE[0], HIVE[1] + 0.25)
    rounds = [[(0, 0), (-3, 1.2), (-8, 0.8), (-13, -1.4), (-15.5, -1.2), (-11, 0.4), (-5, 1.8)],
              [(0, 0), (-2, 2.0), (-6, 3.0), (-10, 1.0), (-9, -1.2), (-5, -0.5)],
              [(0, 0), (2.5, 1.5), (6, 0.6), (8.5, -1.8), (5, -2.3), (2, -0.8)],
              [(0, 0), (-4, -0.8), (-18, -1.9), (-22, -0.6), (-16, 1.8), (-6, 1.4)]]
    for k, pts_ in enumerate(rounds):
        out.append(flying_bee(ids, f"Bee_{k}", hive, pts_, art, 1.6 + 0.3 * k))
    slope = [(0, 0), (1.5, 1.0), (3.0, 2.2), (4.5, 3.1), (5.6, 3.6)]
    for k in range(4):
        x = 57.4 + 0.5 * k
        pts_ = [(px - 0.5 * k, hermite(ANTHILL, x + px - 0.5 * k) - hermite(ANTHILL, x) + 0.0) for px, _ in slope]
        pts_[0] = (0, 0)
        out.append(marching_ant(ids, f"MarchingAnt_{k}", (x, hermite(ANTHILL, x) - 0.55), pts_, art, 0.35 + 0.05 * k,
                                0.6 * k))
    for k, (x, y) in enumerate([(19.0, 5.5), (48.0, 6.5), (86.0, 7.5)]):
        out.append(life_scene.butterfly(ids, (x, y), [(-3, 0), (-2, 0.9), (-1, -0.1), (0, 0.8), (1, -0.2), (2, 0.9),
                                                      (3, 0.1)]))
        out[-1]["name"] = f"Butterfly_{k}"
    for k, (x, y) in enumerate([(7.0, 6.2), (23.0, 7.0), (39.0, 8.4), (58.0, 7.6), (80.0, 7.0), (97.0, 6.8)]):
        out.append(life_scene.floater(ids, f"Fluff_{k}", "fluff", (x, y), "Background", 54, 0.23 + 0.04 * k,
                                      0.7 + 0.1 * (k % 3), 0.41 + 0.05 * (k % 4), 0.35 + 0.05 * (k % 2), s=2.0))
    for k, x in enumerate([4.5, 13.8, 19.0, 27.8, 47.2, 70.0, 81.8, 98.8]):
        out.append(life_scene.colour_flower(ids, f"ColourFlower_{k}", (x, ground_y(x) + 0.3), 47, k % 4,
                                            1.5 + 0.15 * (k % 2), flip=k % 2 == 1))
    return group(ids, "Life", out)


def scene():
    ids = Ids()
    placed = tiles()
    art = props()
    main_cam, main_cam_comp, gui_cam_comp, gui_cam = ids(), ids(), ids(), ids()
    objects = mf.walking_habitat_core(ids, (main_cam, main_cam_comp, gui_cam_comp, gui_cam), START, "#bfe6f5", NAME)
    objects.append(mf.camera_areas(ids, AREAS))
    objects.append({"id": ids(), "name": "WaypointManager", "components": [{"type": "WaypointManager"}],
                    "children": waypoints(ids)})
    objects.append({"id": ids(), "template": "Prefabs/Game/Mouse", "name": "Mouse", "layer": MOUSE_LAYER,
                    "position": [START[0], START[1], 0]})
    objects.append(scenery(ids, placed, art))
    objects.append(creatures(ids))
    objects.append(life(ids, art))
    gui = next(o for o in objects if o["name"] == "GUI Camera")
    mf.lens_and_tab_holder(ids, gui)
    mf.anchor_lens(ids, gui)
    mf.index_view(ids, objects)
    mf.culling_groups(ids, objects, WIDTH)
    objects.append(mf.gamepad(ids, gui_cam_comp))
    doc = {"_generated": f"by content/art/{NAME}/make_{NAME}.py; change the layout there", "objects": objects}
    with open(os.path.join(CONTENT, "Scenes", f"{NAME}.json"), "w") as f:
        f.write(dump(doc) + "\n")


if __name__ == "__main__":
    scene()
