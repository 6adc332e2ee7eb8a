#!/usr/bin/env python3
"""Writes the forest's terrain pictures and the scene content/Scenes/forest.json.

One layout drives both: the walking network (main path and three side trails),
the hills the trails climb, the camera areas and where every tree, bush and
flower stands. The ground, the path and the hills are drawn from the same
points the waypoints use, so the mouse's feet always stand on the drawn path.
Large pieces are cut into tiles (one SVG per tile, baked to PNG by the build)
at a lower pixels-per-unit than the small pieces, to keep textures small.

Run from anywhere: python3 content/art/forest/make_forest.py
"""
import json
import math
import os
import sys
import random
import re
from typing import NamedTuple

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(CONTENT, "..", "tools"))
from content_json import Ids, dump  # noqa: E402

WIDTH = 120.0           # the drawing spans x 0..WIDTH
BOTTOM, TOP = -5.0, 22.0
SKY_HIGH = 52.0         # above the meadow the sky goes on up to here, for the intro's tall tree
# The layout below is authored with the path near y 2; the scene lies lower, so that the
# path passes through (6.75, -5) where the intro puts the mouse down. Every world object
# is moved by this much when the scene is written (see shift_world).
FOREST_DY = -7.225
UI_LAYER = 5            # the cursor and the interface camera
MOUSE_LAYER = 8         # "Character": the only layer camera areas meet; not hit by presses
CAMERA_AREA_LAYER = 9   # "CameraArea": the scene background, pressed to walk

# --- the walking network ------------------------------------------------------
# Main path, left to right; camera offset y is how far above the mouse the camera looks.
MAIN = [(3.0, 2.0), (8.0, 2.3), (13.5, 2.1), (19.0, 2.3), (24.0, 3.2), (29.0, 4.6), (34.0, 5.2),
        (38.5, 4.6), (43.0, 2.8), (47.5, 1.4), (52.5, 1.4), (57.0, 2.0), (62.0, 2.6), (66.5, 2.7),
        (71.5, 2.5), (76.5, 2.4), (81.0, 2.8), (85.5, 3.8), (90.0, 5.3), (94.5, 6.4), (99.0, 6.6),
        (103.5, 5.8), (108.0, 4.6), (112.5, 4.2), (117.0, 4.3)]
# Side trails: (name, main index where it leaves, points, main index where it comes back or None)
BRANCHES = [
    ("Knoll", 3, [(16.5, 3.9), (13.5, 5.3), (10.0, 6.0), (6.5, 6.5)], None),
    ("Ledge", 13, [(69.0, 4.3), (72.5, 5.4), (76.0, 5.6), (79.0, 4.4)], 16),
    ("Lookout", 20, [(101.5, 8.0), (104.5, 9.0), (108.0, 9.8), (111.5, 10.2)], None),
]
CAMERA_OFFSET_Y = 3.5
# Camera areas: (name, x0, x1, y0, y1). The view never shows past the current area, so the
# mouse can only be sent to what that area shows. Neighbours overlap by 2 units: a walk toward
# the edge of the view crosses into the next area (which becomes current) and goes on into its
# view, while the camera glides over.
AREAS = [("CameraArea_Meadow", 0.0, 46.0, -3.0, SKY_HIGH - 2.0),
         ("CameraArea_Woods", 44.0, 86.0, -4.0, 15.0),
         ("CameraArea_Hilltop", 84.0, WIDTH, -1.0, 21.0)]
BRIDGE = (47.1, 52.9)

# Hill silhouettes behind the main ground, one per side trail (x, y), drawn with the trail.
HILLS = {
    "Knoll": [(-2, 6.9), (2.5, 7.5), (7, 7.6), (11, 7.1), (14.5, 6.3), (18, 4.9), (21.5, 3.4), (25, 2.9)],
    "Ledge": [(60, 2.7), (64, 3.3), (68, 5.3), (72.5, 6.6), (76.5, 6.8), (80.5, 5.5), (84, 3.6), (87, 3.6)],
    "Lookout": [(86, 4.0), (90, 5.9), (94, 7.4), (98, 8.6), (102, 9.6), (106, 10.6), (110, 11.3),
                (114, 11.6), (118, 11.4), (122, 11.0)],
}

# --- palette (far things paler, near things darker and warmer) -----------------

LINE = "#4f3b2c"
SAND, SAND_EDGE = "#efd39a", "#c99c62"
GRASS_BACK, GRASS_FRONT, GRASS_DARK = "#93c65d", "#6eab47", "#4f8a36"
SOIL, SOIL_DEEP, PEBBLE = "#b07d51", "#8f6140", "#d7bd98"
HILL_MID, HILL_MID_LIGHT = "#a9d36f", "#bfe08a"
HILL_NEAR, HILL_NEAR_TREE = "#b9dc9a", "#9fcb86"
HILL_FAR, HILL_FAR_TREE = "#cfe6c6", "#bcdcc0"
WATER, WATER_LIGHT, WATER_EDGE = "#7fc8e8", "#c3e9f7", "#4d93b8"
WOOD, WOOD_DARK = "#b5764a", "#7f4f31"


# --- curves ---------------------------------------------------------------------

def hermite(points, x):
    """y at x on the smooth curve through points (sorted by x), Catmull-Rom tangents."""
    if x <= points[0][0]:
        return points[0][1]
    if x >= points[-1][0]:
        return points[-1][1]
    for i in range(len(points) - 1):
        (x0, y0), (x1, y1) = points[i], points[i + 1]
        if x0 <= x <= x1:
            break
    def slope(j):
        a, b = points[max(j - 1, 0)], points[min(j + 1, len(points) - 1)]
        return (b[1] - a[1]) / (b[0] - a[0])
    m0, m1 = slope(i), slope(i + 1)
    h = x1 - x0
    t = (x - x0) / h
    t2, t3 = t * t, t * t * t
    return ((2 * t3 - 3 * t2 + 1) * y0 + (t3 - 2 * t2 + t) * h * m0 + (-2 * t3 + 3 * t2) * y1
            + (t3 - t2) * h * m1)


class Layout(NamedTuple):
    """What the ground, hill, trail and waypoint helpers draw and link: the main path's points,
    the side trails (name, index of the main point it leaves, its points, index it rejoins or
    None), the hills' silhouettes by trail name and the stream's bridge (x0, x1)."""
    main: list
    branches: list
    hills: dict
    bridge: tuple


FOREST = Layout(MAIN, BRANCHES, HILLS, BRIDGE)


def ground_y(x):
    return hermite(MAIN, x)


def samples(x0, x1, step=0.1):
    n = max(1, int(math.ceil((x1 - x0) / step)))
    return [x0 + (x1 - x0) * i / n for i in range(n + 1)]


def pts(points):
    return " ".join(f"{x:.3f},{y:.3f}" for x, y in points)


def band(f, x0, x1, top, bottom):
    """Polygon between f(x)+top and f(x)+bottom (bottom may be a number: a flat floor).
    It runs 0.3 units past both ends, so its outline's vertical sides fall outside the tile
    and neighbouring tiles meet without a line between them."""
    x0, x1 = x0 - 0.3, x1 + 0.3
    xs = samples(x0, x1)
    upper = [(x, f(x) + top) for x in xs]
    if isinstance(bottom, (int, float)) and bottom < -100:
        lower = [(x1, BOTTOM - 1), (x0, BOTTOM - 1)]
    else:
        lower = [(x, f(x) + bottom) for x in reversed(xs)]
    return upper + lower


def polygon(points, fill, stroke=None, width=0.06, extra=""):
    s = f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"' if stroke else ""
    return f'<polygon points="{pts(points)}" fill="{fill}"{s}{extra}/>'


def polyline(points, stroke, width, extra=""):
    return (f'<polyline points="{pts(points)}" fill="none" stroke="{stroke}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"{extra}/>')


# --- terrain layers (world units, y up; each returns SVG for x0..x1) -----------------

def front_ground(x0, x1, rng, layout=FOREST, roots=True, back_blades=False):
    """The main ground of one tile: grass, soil, the path; shapes run past the tile's edges so
    no outline closes at a seam. `roots` draws roots in the soil; `back_blades` tall blades
    along the path's back edge, among which small creatures sit."""
    ground_y = lambda x: hermite(layout.main, x)  # noqa: E731
    out = []
    x0, x1 = x0 - 0.5, x1 + 0.5
    out.append(polygon(band(ground_y, x0, x1, 0.42, -1000), GRASS_BACK))
    out.append(polygon(band(ground_y, x0, x1, -0.30, -1000), GRASS_FRONT))
    # soil under a wavy grass edge
    wavy = lambda x: ground_y(x) - 1.05 + 0.08 * math.sin(x * 2.1) + 0.05 * math.sin(x * 5.3)
    out.append(polygon(band(wavy, x0, x1, 0, -1000), SOIL, LINE, 0.05))
    deep = lambda x: ground_y(x) - 2.9 + 0.25 * math.sin(x * 0.7) + 0.1 * math.sin(x * 2.9)
    out.append(polygon(band(deep, x0, x1, 0, -1000), SOIL_DEEP))
    # pebbles and roots in the soil
    for _ in range(int((x1 - x0) * 1.3)):
        x = rng.uniform(x0, x1)
        y = ground_y(x) - rng.uniform(1.4, 5.5)
        if y < BOTTOM + 0.3:
            continue
        r = rng.uniform(0.08, 0.22)
        out.append(f'<ellipse cx="{x:.2f}" cy="{y:.2f}" rx="{r * 1.4:.2f}" ry="{r:.2f}" fill="{PEBBLE}" '
                   f'stroke="{LINE}" stroke-width="0.035" opacity="0.9"/>')
    for _ in range(int((x1 - x0) * 0.25) if roots else 0):
        x = rng.uniform(x0, x1)
        y = ground_y(x) - 1.15
        dx = rng.choice((-1, 1)) * rng.uniform(0.5, 1.2)
        out.append(f'<path d="M{x:.2f} {y:.2f} q{dx * 0.3:.2f} -0.5 {dx:.2f} -0.8" fill="none" '
                   f'stroke="{SOIL_DEEP}" stroke-width="0.09" stroke-linecap="round"/>')
    # grass blades along the front edge
    for x in samples(x0, x1, 0.23):
        y = ground_y(x) - 0.30
        h = 0.16 + 0.1 * math.sin(x * 7.7) ** 2
        out.append(f'<path d="M{x - 0.07:.2f} {y:.2f} L{x + 0.02:.2f} {y + h:.2f} L{x + 0.07:.2f} {y:.2f} Z" '
                   f'fill="{GRASS_FRONT}"/>')
    for x in samples(x0, x1, 0.31) if back_blades else ():
        y = ground_y(x) + 0.36
        h = 0.2 + 0.18 * math.sin(x * 5.1) ** 2
        out.append(f'<path d="M{x - 0.08:.2f} {y:.2f} L{x - 0.03:.2f} {y + h:.2f} L{x + 0.08:.2f} {y:.2f} Z" '
                   f'fill="{GRASS_BACK}"/>')
    # the path: a sandy band with soft edges and a few stones
    out.append(polygon(band(ground_y, x0, x1, 0.36, -0.34), SAND_EDGE))
    out.append(polygon(band(ground_y, x0, x1, 0.30, -0.27), SAND))
    for _ in range(int((x1 - x0) * 0.9)):
        x = rng.uniform(x0, x1)
        y = ground_y(x) + rng.uniform(-0.18, 0.2)
        out.append(f'<ellipse cx="{x:.2f}" cy="{y:.2f}" rx="{rng.uniform(0.05, 0.12):.2f}" ry="0.04" '
                   f'fill="{SAND_EDGE}" opacity="0.7"/>')
    out.append(polyline([(x, ground_y(x) - 0.30) for x in samples(x0, x1)], GRASS_DARK, 0.05))
    out.append(bridge(x0, x1, layout))
    return "".join(out)


def bridge(x0, x1, layout):
    """A stream under a plank bridge between the meadow and the woods."""
    a, b = layout.bridge
    if x1 < a - 1 or x0 > b + 1:
        return ""
    y = layout.main[9][1]
    out = []
    mid, half = (a + b) / 2, (b - a) / 2 + 0.5
    bed = [(mid - half * math.cos(t * math.pi / 24), y - 0.3 - 2.2 * math.sin(t * math.pi / 24)) for t in range(25)]
    out.append(polygon(bed, WATER, WATER_EDGE, 0.07))
    for i, yy in enumerate((y - 0.7, y - 1.1, y - 1.5)):
        out.append(polyline([(a + 0.6 + i * 0.4, yy), (b - 0.6 - i * 0.4, yy)], WATER_LIGHT, 0.08,
                            ' stroke-dasharray="0.5 0.35"'))
    # planks
    out.append(polygon([(a - 0.3, y + 0.1), (b + 0.3, y + 0.1), (b + 0.3, y - 0.3), (a - 0.3, y - 0.3)],
                       WOOD, LINE, 0.05))
    x = a - 0.3
    while x < b + 0.3:
        out.append(polyline([(x, y + 0.1), (x, y - 0.3)], WOOD_DARK, 0.04))
        x += 0.45
    for px in (a - 0.1, (a + b) / 2, b + 0.1):
        out.append(polygon([(px - 0.08, y - 0.3), (px + 0.08, y - 0.3), (px + 0.06, y - 1.9),
                            (px - 0.06, y - 1.9)], WOOD_DARK, LINE, 0.04))
    return "".join(out)


def trail_points(branch, main=MAIN):
    name, start, points, end = branch
    chain = [main[start]] + points + ([main[end]] if end is not None else [])
    return chain


def hill_layer(x0, x1, name, layout=FOREST):
    sil = layout.hills[name]
    out = []
    x0, x1 = x0 - 0.5, x1 + 0.5
    f = lambda x: hermite(sil, x)
    out.append(polygon(band(f, x0, x1, 0, -1000), HILL_MID, LINE, 0.05))
    # soft lighter patches near the top
    out.append(polygon(band(f, x0, x1, -0.25, -1.1), HILL_MID_LIGHT, extra=' opacity="0.55"'))
    chain = trail_points(next(b for b in layout.branches if b[0] == name), layout.main)
    smooth = chain_curve(chain)
    out.append(polyline(smooth, SAND_EDGE, 0.62))
    out.append(polyline(smooth, SAND, 0.5))
    return "".join(out)


def hill_tiles(layout, width, write):
    """Every hill of the layout as its own layer, cut into tiles about 12 units wide and
    written with `write` (the habitat's `write_tile`)."""
    tiles = []
    for name, sil in layout.hills.items():
        x0, x1 = max(0.0, sil[0][0]), min(width, sil[-1][0])
        top = max(y for _, y in sil) + 0.3
        n = int(math.ceil((x1 - x0) / 12.0))
        for k in range(n):
            a, b = x0 + (x1 - x0) * k / n, x0 + (x1 - x0) * (k + 1) / n
            tiles.append(write(f"hill_{name.lower()}_{k}", hill_layer(a, b, name, layout), a, b, 0.0, top, 40))
    return tiles


def chain_curve(chain, step=0.1):
    """A smooth curve through a chain of points (any direction), as a dense point list."""
    out = []
    for i in range(len(chain) - 1):
        p0 = chain[max(i - 1, 0)]
        p1, p2 = chain[i], chain[i + 1]
        p3 = chain[min(i + 2, len(chain) - 1)]
        n = max(2, int(math.dist(p1, p2) / step))
        for k in range(n):
            t = k / n
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in (0, 1)))
    out.append(chain[-1])
    return out


def rolling(x, base, amps):
    return base + sum(a * math.sin(x * f + p) for a, f, p in amps)


def near_hills(x0, x1, rng):
    f = lambda x: rolling(x, 8.0, [(1.6, 0.11, 0.3), (0.8, 0.27, 1.1), (0.3, 0.7, 2.0)])
    out = [polygon(band(f, x0, x1, 0, -1000), HILL_NEAR)]
    # a distant tree line: round crowns along the crest
    x = x0 - 0.5
    while x < x1 + 0.5:
        r = rng.uniform(0.5, 0.9)
        y = f(x) - 0.2
        out.append(f'<circle cx="{x:.2f}" cy="{y + r * 0.6:.2f}" r="{r:.2f}" fill="{HILL_NEAR_TREE}"/>')
        x += rng.uniform(1.4, 3.2)
    return "".join(out)


def far_hills(x0, x1, rng):
    f = lambda x: rolling(x, 10.5, [(2.2, 0.06, 0.0), (1.0, 0.17, 2.2), (0.35, 0.5, 0.4)])
    out = [polygon(band(f, x0, x1, 0, -1000), HILL_FAR)]
    x = x0 - 0.5
    while x < x1 + 0.5:
        h = rng.uniform(0.9, 1.6)
        y = f(x) - 0.3
        out.append(f'<path d="M{x - 0.35:.2f} {y:.2f} L{x:.2f} {y + h:.2f} L{x + 0.35:.2f} {y:.2f} Z" '
                   f'fill="{HILL_FAR_TREE}"/>')
        x += rng.uniform(0.9, 2.4)
    return "".join(out)


# --- tiles ------------------------------------------------------------------------------

def write_tile(name, content, x0, x1, y0, y1, ppu, folder=HERE, root="art/forest"):
    """One SVG of the world box x0..x1, y0..y1 and its sprite sidecar (pivot bottom left),
    written into `folder` and found as the resource `root`/name."""
    pad = 2.0 / ppu  # two pixels of overlap with the neighbouring tiles hide seams
    x0p = x0 - pad
    wpx, hpx = int(round((x1 - x0 + 2 * pad) * ppu)), int(round((y1 - y0) * ppu))
    w, h = wpx / ppu, hpx / ppu  # the box in whole pixels, so the picture is not letterboxed
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{wpx}" height="{hpx}" '
           f'viewBox="{x0p:.4f} {-(y0 + h):.4f} {w:.4f} {h:.4f}">\n'
           f'<g transform="scale(1,-1)">{content}</g>\n</svg>\n')
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(svg)
    with open(os.path.join(folder, name + ".sprite.json"), "w") as f:
        f.write(json.dumps({"pivot": [0, 0], "pixelsPerUnit": ppu}) + "\n")
    return {"sprite": f"{root}/{name}", "position": [round(x0p, 4), y0, 0]}


def tiles():
    """Writes every terrain tile; returns the sprite placements by layer."""
    placed = {"far": [], "near": [], "hills": [], "ground": []}
    # Tiles stay narrower than the view: the software renderer mis-clips very wide quads.
    for i in range(6):
        x0, x1 = i * 20.0, (i + 1) * 20.0
        placed["far"].append(write_tile(f"hills_far_{i}", far_hills(x0, x1, random.Random(10 + i)),
                                        x0, x1, 2.0, 14.5, 20))
        placed["near"].append(write_tile(f"hills_near_{i}", near_hills(x0, x1, random.Random(20 + i)),
                                         x0, x1, 0.0, 11.0, 25))
    placed["hills"] += hill_tiles(FOREST, WIDTH, write_tile)
    for i in range(12):
        x0, x1 = i * 10.0, (i + 1) * 10.0
        top = max(ground_y(x) for x in samples(x0, x1)) + 0.6
        placed["ground"].append(write_tile(f"ground_{i}", front_ground(x0, x1, random.Random(30 + i)),
                                           x0, x1, BOTTOM, top, 50))
    return placed


# --- the scene ------------------------------------------------------------------------------

def sprite_obj(ids, name, sprite, pos, layer, order, scale=None, flip=False, color=None):
    comp = {"type": "SpriteRenderer", "sprite": {"asset": sprite}, "sortingLayerName": layer, "sortingOrder": order}
    if flip:
        comp["flipX"] = True
    if color:
        comp["color"] = color
    e = {"id": ids(), "name": name, "position": [round(pos[0], 3), round(pos[1], 3), 0], "components": [comp]}
    if scale is not None and scale != 1:
        e["scale"] = round(scale, 3)
    return e


def group(ids, name, children):
    return {"id": ids(), "name": name, "children": children}


def tile_objs(ids, placed, kind, order, layer="Background"):
    """The scene objects of the tiles written for one layer (`placed[kind]`)."""
    return [{"id": ids(), "name": t["sprite"].split("/")[-1], "position": t["position"],
             "components": [{"type": "SpriteRenderer", "sprite": {"asset": t["sprite"]},
                             "sortingLayerName": layer, "sortingOrder": order}]} for t in placed[kind]]


def waypoint_entries(ids, layout=FOREST, camera_offset=CAMERA_OFFSET_Y):
    """Waypoint objects (ids chosen first so connections can name them): the main path joined
    point to point, each side trail from its start to its end; a trail's dead end looks less
    far above the mouse."""
    nodes = []  # (name, (x, y), id)
    main_ids = []
    for i, p in enumerate(layout.main):
        nid = ids()
        main_ids.append(nid)
        nodes.append((f"Path_{i:02d}", p, nid))
    links = {nid: [] for _, _, nid in nodes}

    def connect(a, b):
        links[a].append(b)
        links[b].append(a)

    for a, b in zip(main_ids, main_ids[1:]):
        connect(a, b)
    for name, start, points, end in layout.branches:
        prev = main_ids[start]
        for k, p in enumerate(points):
            nid = ids()
            nodes.append((f"{name}_{k + 1}", p, nid))
            links[nid] = []
            connect(prev, nid)
            prev = nid
        if end is not None:
            connect(prev, main_ids[end])
    tops = {f"{b[0]}_{len(b[2])}" for b in layout.branches if b[3] is None}
    entries = []
    for name, (x, y), nid in nodes:
        offset = 2.0 if name in tops else camera_offset
        entries.append({"id": nid, "template": "Waypoint", "name": name, "position": [x, y, 0],
                        "components": [{"type": "Waypoint", "cameraOffset": [0, offset, 0],
                                        "targetWaypoints": [{"ref": t} for t in links[nid]]}]})
    return entries


def scenery(ids, placed):
    rng = random.Random(7)
    bg = "Background"
    sky = []
    for k in range(6):  # the sky picture is 0.8 x 27 units, stretched over 20-unit strips
        sky.append(sprite_obj(ids, f"Sky_{k}", "art/forest/sky", (k * 20 + 10, (BOTTOM + TOP) / 2), bg, 0))
        sky[-1]["scale"] = [20.2 / 0.8, (TOP - BOTTOM) / 27.0, 1]
    for k in range(3):  # the deeper sky over the meadow, seen while the intro looks up the tall tree
        sky.append(sprite_obj(ids, f"SkyHigh_{k}", "art/forest/sky_high", (k * 20 + 10, (TOP + SKY_HIGH) / 2), bg, 0))
        sky[-1]["scale"] = [20.2 / 0.8, (SKY_HIGH - TOP + 0.1) / 30.0, 1]
    sky.append(sprite_obj(ids, "Sun", "art/forest/sun", (14, 17.5), bg, 1))
    for k, (x, y, s) in enumerate([(6, 15.5, 1.0), (27, 18.0, 0.8), (44, 15.0, 1.2), (63, 18.5, 0.9),
                                   (82, 16.0, 1.1), (98, 19.5, 0.8), (112, 16.5, 1.0)]):
        sky.append(sprite_obj(ids, f"Cloud_{k}", "art/forest/cloud", (x, y), bg, 2, s, flip=k % 2 == 1))
    for k, (x, y) in enumerate([(34, 15.5), (35.2, 16.1), (89, 17.0)]):
        sky.append(sprite_obj(ids, f"Bird_{k}", "art/forest/bird", (x, y), bg, 3, 0.8 + 0.2 * (k % 2)))

    far = tile_objs(ids, placed, "far", 10)
    near = tile_objs(ids, placed, "near", 20)
    hills = tile_objs(ids, placed, "hills", 30)
    ground = tile_objs(ids, placed, "ground", 50)

    # Trees: on the grass behind the path (base hidden behind the ground's edge), and on the hill
    # tops behind the trails; none where they would stand in front of a trail.
    trees = []
    kinds = ["tree_oak", "tree_pine", "tree_birch"]
    spots = [(1.5, "tree_pine", 1.0), (26.5, "tree_oak", 1.05), (31.5, "tree_birch", 0.95), (37.0, "tree_pine", 1.1),
             (41.0, "tree_oak", 0.9), (45.2, "tree_birch", 1.0), (55.5, "tree_oak", 1.15), (59.5, "tree_pine", 1.0),
             (63.5, "tree_birch", 1.1), (86.5, "tree_pine", 0.95), (91.0, "tree_oak", 1.0), (96.0, "tree_birch", 0.9),
             (115.0, "tree_oak", 1.1), (119.0, "tree_pine", 1.0)]
    for k, (x, kind, s) in enumerate(spots):
        trees.append(life_scene.swaying(ids, f"Tree_{k:02d}", kind, (x, ground_y(x) + 0.15), bg, 40 + k % 3,
                                        s, flip=k % 2 == 0))
    hill_trees = [("Knoll", 3.5, "tree_oak", 1.0), ("Knoll", 9.0, "tree_pine", 0.8), ("Knoll", 12.5, "tree_birch", 0.75),
                  ("Ledge", 71.0, "tree_pine", 0.8), ("Ledge", 75.0, "tree_oak", 0.85), ("Ledge", 79.0, "tree_birch", 0.7),
                  ("Lookout", 98.0, "tree_birch", 0.75), ("Lookout", 114.0, "tree_pine", 0.85),
                  ("Lookout", 118.5, "tree_oak", 0.8)]
    for k, (hill, x, kind, s) in enumerate(hill_trees):
        trees.append(life_scene.swaying(ids, f"HillTree_{k:02d}", kind, (x, hermite(HILLS[hill], x) - 0.35),
                                        bg, 25 + k % 3, s, flip=k % 2 == 1))
    # far, pale trees peeking over the near hills
    for k in range(16):
        x = 4 + k * 7.3 + rng.uniform(-1.5, 1.5)
        y = rolling(x, 8.0, [(1.6, 0.11, 0.3), (0.8, 0.27, 1.1), (0.3, 0.7, 2.0)]) - 0.6
        trees.append(sprite_obj(ids, f"FarTree_{k:02d}", "art/forest/tree_far", (x, y), bg, 21, rng.uniform(0.7, 1.0),
                                flip=k % 2 == 0))

    # Small life on the grass behind the path.
    life = []
    props = [("bush", 0.9), ("flowers", 0.9), ("mushroom", 0.6), ("fern", 0.8), ("rock", 0.7), ("flowers", 0.8),
             ("grass", 0.9), ("mushroom", 0.5), ("bush", 0.8), ("fern", 0.7)]
    x = 2.0
    k = 0
    while x < WIDTH - 1:
        if not (BRIDGE[0] - 0.8 < x < BRIDGE[1] + 0.8):
            kind, s = props[k % len(props)]
            place = (f"{kind.capitalize()}_{k:02d}", kind, (x, ground_y(x) + 0.28), bg, 45 + k % 4)
            s, flip = s * rng.uniform(0.85, 1.1), rng.random() < 0.5
            if kind == "bush":  # bushes sway like the trees
                life.append(life_scene.swaying(ids, *place, s, flip))
            else:
                life.append(sprite_obj(ids, place[0], f"art/forest/{kind}", *place[2:], s, flip=flip))
            k += 1
        x += rng.uniform(2.2, 4.2)
    logs = [(22.0, 0.8), (88.5, 0.75)]
    for k, (lx, s) in enumerate(logs):
        life.append(sprite_obj(ids, f"Log_{k}", "art/forest/log", (lx, ground_y(lx) + 0.3), bg, 44, s))
    # The lookout's bench and signpost, the ledge's mushroom ring.
    life.append(sprite_obj(ids, "Signpost", "art/forest/signpost", (100.2, ground_y(100.2) + 0.3), bg, 46, 0.9))
    life.append(sprite_obj(ids, "Bench", "art/forest/bench", (112.6, 10.35), bg, 35, 0.8))
    for k, mx in enumerate((73.2, 74.0, 75.0, 76.8)):
        life.append(sprite_obj(ids, f"RingMushroom_{k}", "art/forest/mushroom", (mx, hermite(chain_curve(
            trail_points(BRANCHES[1])), mx) + 0.25), bg, 35, 0.35 + 0.05 * (k % 2)))
    life.append(sprite_obj(ids, "KnollRock", "art/forest/rock", (5.3, hermite(HILLS["Knoll"], 5.3) - 0.5), bg, 35, 1.0))

    # In front of the path: a few tufts and ferns on the front grass (the mouse passes behind them).
    front = []
    x = 5.0
    k = 0
    while x < WIDTH - 2:
        if not (BRIDGE[0] - 1 < x < BRIDGE[1] + 1):
            kind = ["grass", "fern", "flowers"][k % 3]
            s = {"grass": 0.8, "fern": 0.55, "flowers": 0.6}[kind]
            front.append(sprite_obj(ids, f"Front_{kind}_{k:02d}", f"art/forest/{kind}",
                                    (x, ground_y(x) - 0.75), "Foreground", k % 3, s, flip=k % 2 == 1))
            k += 1
        x += rng.uniform(5.5, 9.5)

    return group(ids, "Scenery", [group(ids, "Sky", sky), group(ids, "FarHills", far), group(ids, "NearHills", near),
                                  group(ids, "Hills", hills), group(ids, "Trees", trees),
                                  group(ids, "Undergrowth", life), group(ids, "Ground", ground),
                                  group(ids, "Front", front)])


def cursor(ids):
    """The drawn cursor: six images and the lens marker under one object on the interface layer,
    drawn over everything else there (an open card included)."""
    images = {}
    children = []
    for field, art in [("defaultCursor", "default"), ("moveWalkCursor", "walk"), ("animationHoverCursor", "hover"),
                       ("animationWaitCursor", "wait"), ("lensHoverCursor", "lens"), ("moveSwimCursor", "swim")]:
        e = sprite_obj(ids, f"Cursor_{art}", f"art/cursor/{art}", (0, 0), "GUI", 1000)
        e["layer"] = UI_LAYER
        e["active"] = False
        images[field] = e["id"]
        children.append(e)
    marker = sprite_obj(ids, "LensMarker", "art/cursor/lens_marker", (0.28, -0.28), "GUI", 1001)
    marker["layer"] = UI_LAYER
    marker["active"] = False
    children.append(marker)
    comp = {"type": "CursorPointer", "defaultState": "MoveWalk", "isActive": True,
            **{k: {"ref": v} for k, v in images.items()}, "lensMarker": {"ref": marker["id"]}}
    return {"id": ids(), "name": "Cursor", "layer": UI_LAYER, "position": [0, 500, 0], "components": [comp],
            "children": children}


def back_button(ids):
    """A round button in the top-left corner that fades back to the menu."""
    return {"id": ids(), "name": "HudCanvas", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [100, 100]},
        {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080],
         "matchWidthOrHeight": 1, "sortingOrder": 5}],
        "children": [{"id": ids(), "name": "ButtonBackToMenu", "components": [
            {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [30, -30],
             "sizeDelta": [112, 112], "pivot": [0, 1]},
            {"type": "Image", "sprite": {"asset": "art/menu/round_warm"}, "raycastTarget": True},
            {"type": "AudioSource", "clip": {"asset": "sound/menu/click"}, "playOnAwake": False},
            {"type": "ButtonBackToMenu"}, {"type": "ButtonSizeScale"}],
            "children": [{"id": ids(), "name": "Icon", "components": [
                {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                 "anchoredPosition": [0, 4], "sizeDelta": [70, 70]},
                {"type": "Image", "sprite": {"asset": "art/menu/icon_back"}, "raycastTarget": False}]}]}]}


# The caption lines' ids: a block of their own, far above any scene's objects, so adding
# them left every other object of the five scenes with the id it had.
CAPTION_IDS = 9000

# Caption lines: white on a near-black band (the band alone, at its lightest over a white
# sky, keeps the text above 12:1).
CAPTION_BAND = [0.06, 0.05, 0.08, 0.88]
CAPTION_TEXT = [1, 1, 1, 1]


def caption_view():
    """The sound captions at the bottom centre of the screen, inside the safe area: two lines,
    the newest at the bottom, each a band with its text, hidden until a sound shows a caption.
    The text takes the script's font of the current language."""
    ids = Ids()
    ids.n = CAPTION_IDS
    view_id = ids()
    lines, bands = [], []
    for i in range(2):
        band, text, text_comp = ids(), ids(), ids()
        lines.append({"ref": text_comp})
        bands.append({"id": band, "name": f"CaptionBand{i}", "active": False, "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
             "anchoredPosition": [0, i * 92], "sizeDelta": [940, 80]},
            {"type": "Image", "color": CAPTION_BAND, "raycastTarget": False}],
            "children": [{"id": text, "name": f"CaptionText{i}", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -12]},
                {"type": "Text", "id": text_comp, "text": "", "font": "LexonGothicBold SDF", "fontSize": 48,
                 "color": CAPTION_TEXT, "alignment": "MiddleCenter", "wrap": False, "bestFit": True,
                 "minSize": 26, "maxSize": 48},
                {"type": "TranslationText"}]}]})
    return {"id": view_id, "name": "Captions", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
         "anchoredPosition": [0, 24], "sizeDelta": [940, 172]},
        {"type": "CaptionView", "captions": {"asset": "sound/captions"}, "lines": lines}], "children": bands}


def safe_area_hud(ids, hud):
    """Puts the HUD canvas's buttons on a panel fitted to the display's safe area, so the back
    button keeps its corner clear of a notch at any aspect and after a resize, and keeps the
    button's size on upright windows. The sound captions sit on the same panel."""
    panel = {"id": ids(), "name": "SafeArea", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "SafeAreaCanvas"}], "children": hud["children"] + [caption_view()]}
    hud["children"] = [panel]
    # Upright windows: the canvas follows the width, so the button keeps its size beside the view.
    hud["components"].append({"type": "AspectLayout", "canvas": {"ref": hud["id"]}, "modes": [
        {"belowAspect": 1.0, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0}]})
    return hud


# --- tap creatures -----------------------------------------------------------------------------

sys.path.insert(0, os.path.join(HERE, "creatures"))
import creature_drawings  # noqa: E402
import creature_kit  # noqa: E402

sys.path.insert(0, os.path.join(HERE, "life"))
import life_scene  # noqa: E402


def path_point(x):
    """The point of the main path's waypoint edges at x (the network the character walks)."""
    for (x0, y0), (x1, y1) in zip(MAIN, MAIN[1:]):
        if x0 <= x <= x1:
            return (x, y0 + (y1 - y0) * (x - x0) / (x1 - x0))
    raise ValueError(f"x {x} is off the main path")


def clear_of_path(entry, ground, margin=0.04):
    """Raises the bottom of a tap object's collider above the path's sand wherever it spans (the
    path may climb under it), so a press on the sand still walks. `ground` is the path's centre
    line, whose sand reaches 0.36 above it."""
    box = next(c for c in entry["components"] if c["type"] == "BoxCollider2D")
    px, py = entry["position"][:2]
    (w, h), (ox, oy) = box["size"], box["offset"]
    x0, y0 = px + ox - w / 2, py + oy - h / 2
    sand = max(ground(x0 + w * k / 20) for k in range(21)) + 0.36 + margin
    if y0 < sand:
        top = y0 + h
        box["size"] = [w, round(top - sand, 3)]
        box["offset"] = [ox, round((sand + top) / 2 - py, 3)]
    return entry


def creatures(ids):
    """The forest's tap objects: seven creatures and plants with cards, each where it lives
    (the owl in an oak's hollow, the squirrel on a branch, the cockchafer on a leaf, the cep
    by a trunk, the hedgehog and the snail beside the path, the poplar standing tall), and a
    fallen leaf on the path that only passes presses on. Ground creatures draw just in front
    of the ground (order 52), tree dwellers in front of their tree (43), the leaf plant behind
    the ground's edge (49), the poplar among the trees (40). Each stays clear of the path's
    sand so presses on the path still walk. Two more without cards: a frog by the woods' path
    and a jay on the hilltop."""
    bg = "Background"
    # builder, root position, sorting order, x of its place on the path
    places = [
        (creature_drawings.hedgehog, (12.3, ground_y(12.3) + 0.32), 52, 10.6),
        (creature_drawings.poplar, (21.4, ground_y(21.4) + 0.15), 40, 20.0),
        (creature_drawings.cockchafer, (39.0, ground_y(39.0) + 0.25), 49, 37.4),
        (creature_drawings.owl, (55.5, 3.1), 43, 54.0),
        (creature_drawings.snail, (60.7, ground_y(60.7) + 0.3), 52, 59.0),
        (creature_drawings.cep, (90.0, ground_y(90.0) + 0.32), 52, 88.6),
        (creature_drawings.squirrel, (113.35, 8.1), 43, 112.0),
    ]
    out = []
    for build, pos, order, px in places:
        design = build()
        creature_kit.write_creature(design)
        out.append(clear_of_path(creature_kit.tap_creature(ids, design, pos, bg, order, path_point(px)), ground_y))
    for extra in (creature_drawings.lens_mark(), creature_drawings.fallen_leaf()):
        extra.write_art()
    leaf = creature_drawings.fallen_leaf()
    out.append(creature_kit.pass_through(ids, leaf, (17.0, ground_y(17.0) + 0.02), bg, 51, (1.3, 0.65), (0, 0.1)))
    frog = creature_drawings.frog()
    creature_kit.write_creature(frog)
    out.append(clear_of_path(without_card(creature_kit.tap_creature(
        ids, frog, (FROG_X, ground_y(FROG_X) + 0.3), bg, 52, path_point(FROG_X))), ground_y))
    jay = creature_drawings.jay()
    creature_kit.write_creature(jay)
    out.append(clear_of_path(without_card(creature_kit.tap_creature(
        ids, jay, (JAY_X, ground_y(JAY_X) + 0.3), bg, 52, path_point(JAY_X))), ground_y))
    return group(ids, "Creatures", out)


FROG_X = 64.9  # by the path in the woods, between the snail and the hollow log
JAY_X = 93.0  # on the hilltop, with an acorn from the oak over the cep


def without_card(entry):
    """A tap creature that opens no card: no lens mark, no place in the index, no lens hover."""
    entry["children"] = [c for c in entry["children"]
                         if not c["name"].endswith("LensMarker") and not c["name"].startswith("IndexPlacement_")]
    for comp in entry["components"]:
        if comp["type"] == "AnimationTrigger":
            comp.pop("tab", None)
            comp["hoverLens"] = False
    return entry


def life(ids):
    """The forest's ambient life, each thing the root of its own small group: a bird looping
    over the meadow's canopy (a call every lap), a butterfly zig-zagging over the knoll's
    flowers, a beetle climbing over the meadow log, a hedgehog that trots across the path the
    first time the mouse passes, seeds and fluff bobbing in the air, spinning maple seeds and
    pinwheel flowers, flowers in four colours, a woodpecker knocking on the woods' birch, and
    the hollow log on the woods' path that muffles the sound while the mouse is inside.
    Nothing big stands near the start (x < 9), where the intro plays."""
    life_scene.write_assets()
    bg = "Background"
    out = [life_scene.bird(ids, (33.0, 12.5), [(-7, 0), (-3, 1.4), (3, 1.8), (8, 0.9), (10, -0.6), (6, -1.5),
                                                (0, -1.0), (-4, -1.5), (-8.5, -0.8)])]
    out.append(life_scene.butterfly(ids, (16.5, ground_y(16.5) + 1.7), [(-3, 0), (-2, 0.9), (-1, -0.1), (0, 0.8),
                                                                         (1, -0.2), (2, 0.9), (3, 0.1)]))
    log = (22.0, ground_y(22.0) + 0.3)  # Log_0 of the undergrowth, 0.8 of its picture
    out.append(life_scene.beetle(ids, log, [(-1.75, 0.1), (-1.55, 0.35), (-1.45, 0.62), (-1.2, 0.86), (-0.6, 0.9),
                                            (0.2, 0.9), (0.9, 0.9), (1.3, 0.8), (1.5, 0.45), (1.55, 0.15),
                                            (1.85, 0.05)], 45))
    start = (31.2, ground_y(31.2) + 0.4)
    trot = [(x, y - start[1]) for x, y in [(31.2, start[1]), (32.1, ground_y(32.1) + 0.1), (33.0, ground_y(33.0) - 0.45),
                                           (34.1, ground_y(34.1) - 0.8), (35.6, ground_y(35.6) - 0.9)]]
    out.append(life_scene.trotting_hedgehog(ids, start, [(x - start[0], y) for x, y in trot], path_point(28.3), 52))
    floaters = [("fluff", 11.5, 5.6), ("tuft", 19.5, 6.4), ("fluff", 27.5, 7.4), ("tuft", 40.5, 8.2),
                ("fluff", 58.0, 5.8), ("tuft", 67.0, 6.2), ("fluff", 93.0, 9.6), ("tuft", 108.0, 8.9)]
    for k, (kind, x, y) in enumerate(floaters):
        out.append(life_scene.floater(ids, f"Floater_{k}", kind, (x, y), bg, 54, 0.23 + 0.04 * k, 0.6 + 0.1 * (k % 3),
                                      0.41 + 0.05 * (k % 4), 0.35 + 0.05 * (k % 2),
                                      s=2.0 if kind == "fluff" else 1.8))
    for k, (x, y) in enumerate([(36.0, 9.6), (62.0, 7.6), (97.0, 11.2)]):
        out.append(life_scene.floater(ids, f"MapleSeed_{k}", "maple_seed", (x, y), bg, 54, 0.2 + 0.05 * k, 0.9,
                                      0.5 + 0.07 * k, 0.5, spin=-260 + 40 * k, s=1.4))
    for k, x in enumerate([25.2, 79.5, 104.5]):
        out.append(life_scene.pinwheel(ids, f"Pinwheel_{k}", (x, ground_y(x) + 0.3), 47, 45 - 15 * k, 1.25 - 0.1 * k))
    for k, x in enumerate([14.8, 18.2, 27.8, 57.8, 67.8, 94.0]):
        out.append(life_scene.colour_flower(ids, f"ColourFlower_{k}", (x, ground_y(x) + 0.3), 47, k % 4,
                                            1.5 + 0.15 * (k % 2), flip=k % 2 == 1))
    out.append(life_scene.woodpecker(ids, (63.78, ground_y(63.5) + 0.15 + 3.0), 43, 1.7))  # on Tree_08, the birch
    out.append(life_scene.hollow_log(ids, path_point(74.0)))
    return group(ids, "Life", out)


def lens_and_tab_holder(ids, gui_camera):
    """The lens (resting bottom left) and the card holder (at the view's middle), 10 units in
    front of the interface camera; its raycaster lets presses reach them and the holder's backdrop."""
    comps = gui_camera["components"]
    if not any(c["type"] == "PhysicsRaycaster2D" for c in comps):
        comps.append({"type": "PhysicsRaycaster2D", "eventMask": 1 << UI_LAYER})
    gui_camera.setdefault("children", []).extend([
        {"id": ids(), "template": "Prefabs/Game/Lens", "position": [-6.6, -3.9, 10]},
        {"id": ids(), "template": "Prefabs/Game/TabHolder", "position": [0, 0, 10]},
    ])


def anchor_lens(ids, gui_camera):
    """Keeps the resting lens in the bottom-left corner of the interface camera's view at any aspect,
    after a resize and inside the safe area: a corner object pinned to the view holds the lens, whose
    resting place is its own local one. The grip stands 0.8 units in from both edges, so the drawing
    (0.45 units below and left of the grip) keeps the corner buttons' margin."""
    children = gui_camera["children"]
    k = next(i for i, c in enumerate(children) if c.get("template") == "Prefabs/Game/Lens")
    lens = children[k]
    corner = {"id": ids(), "name": "LensCorner", "layer": UI_LAYER, "position": lens["position"], "components": [
        {"type": "AnchorMultiResolution", "anchor": "BottomLeft", "xTransform": 0.8, "yTransform": 0.8}],
        "children": [{**lens, "position": [0, 0, 0]}]}
    children[k] = corner


def title_sign(ids, objects):
    """The lookout's signpost carries the habitat's title (the scene settings' title term, in the
    current language and its script's font) on a board that fits itself to the title once laid out.
    Called before the world is moved down: the post's place is a layout position."""
    with open(os.path.join(CONTENT, "Resources", "Settings", "forest.json")) as f:
        term = json.load(f)["sceneLocalizationKey"]

    def find(entries):
        for e in entries:
            if e.get("name") == "Signpost":
                return e
            hit = find(e.get("children", []))
            if hit:
                return hit
        return None

    post = find(objects)
    # Larger than the other props and a step up the path, so the mouse resting at the fork does not hide it.
    post["position"] = [101.2, round(ground_y(101.2) + 0.3, 3), 0]
    post["scale"] = 1.25
    order = post["components"][0]["sortingOrder"]
    text = ids()
    title = {"id": ids(), "name": "SignTitle", "position": [0, 0.89, 0], "components": [
        {"type": "TextRenderer", "id": text, "font": "LexonGothicBold SDF", "fontSize": 0.42,
         "color": [0.31, 0.23, 0.17, 1], "alignment": "MiddleCenter", "sortingLayerName": "Background",
         "sortingOrder": order + 2},
        {"type": "LocalizedText", "term": term}, {"type": "TranslationText"}]}
    # Authored near its fitted size: the fit lands at the end of the first frame.
    board = {"id": ids(), "name": "SignBoard", "position": [0, 0.89, 0], "scale": [1.6, 0.7, 1], "components": [
        {"type": "SpriteRenderer", "sprite": {"asset": "art/forest/sign_board"}, "sortingLayerName": "Background",
         "sortingOrder": order + 1},
        {"type": "TextBox", "textRenderer": {"ref": text}, "offset": 0.3}]}
    post.setdefault("children", []).extend([board, title])


def index_view(ids, objects):
    """The index (a scene root that survives loads) and its book button in the top-right corner of the
    interface camera's view (the back button holds the top-left one)."""
    objects.append({"id": ids(), "template": "Prefabs/Game/IndexView", "position": [0, 0, 0]})
    gui = next(o for o in objects if o.get("name") == "GUI Camera")
    gui.setdefault("children", []).append(
        {"id": ids(), "template": "Prefabs/Game/OpenIndexButton", "position": [0, 0, 10]})


def gamepad(ids, gui_cam_comp):
    """The gamepad's hand: its marker is drawn by the interface camera (21.3 units wide at 16:9), and
    full deflection carries it across the view in about two seconds (0.18 a frame at 60 frames a second)."""
    return {"id": ids(), "name": "GamepadController", "components": [
        {"type": "GamepadController", "guiCamera": {"ref": gui_cam_comp}, "markerSpeed": 0.18}]}


# --- the guided intro ---------------------------------------------------------------------------

sys.path.insert(0, os.path.join(HERE, "intro"))
import intro_drawings  # noqa: E402

INTRO_TREE_X = 1.2      # the tall tree's trunk, at the left edge of the meadow
INTRO_CHAIR_X = 4.2     # the old mouse's armchair, between the tree and where the mouse is put down
INTRO_CLOUDS = [(9, 25.5, 1.1), (27, 29.0, 0.9), (16, 34.5, 1.3), (36, 37.5, 1.0), (7, 42.0, 0.8), (24, 45.5, 1.2)]


def intro_assets(figure):
    """The figure's clips and animation set, and the timeline: the old mouse waves once the
    camera has come down to him, then chuckles while the pointer shows the lens."""
    folder = "Animations/Intro"
    names = {}
    for name, doc in intro_drawings.armchair_clips(figure).items():
        creature_kit.write_asset(f"{folder}/{name}", doc)
        names[name] = {"asset": f"{folder}/{name}"}
    creature_kit.write_asset(f"{folder}/IntroMouse", {"type": "SkeletonAnimationSet", "_generated": creature_kit.GEN,
                                                      "animations": names})
    creature_kit.write_asset(f"{folder}/IntroTimeline", {
        "type": "TimelineAsset", "_generated": creature_kit.GEN, "duration": 7.0,
        "tracks": [{"name": "IntroMouse", "type": "Method", "markers": [
            {"time": 3.3, "name": "PlayAnimation", "arg": "kreslo_wave"},
            {"time": 5.6, "name": "PlayAnimation", "arg": "kreslo_chuckle"}]}]})
    return f"{folder}/IntroTimeline", f"{folder}/IntroMouse"


def intro(ids, objects):
    """The first visit's intro: a tall tree at the meadow's left edge, reaching up into the deep
    sky the camera sweeps down from; an old mouse in his armchair at its foot (his skeletal idle,
    and the one-shots the timeline plays); high clouds; the hint pointer on the interface layer;
    and the intro itself, whose pointer leads from the lens to the hedgehog (the cup)."""
    bg = "Background"
    foot = (INTRO_TREE_X, ground_y(INTRO_TREE_X) + 0.15)
    # In front of the other trees (the small pine at its foot hides behind it), behind the undergrowth.
    tree = [sprite_obj(ids, f"TallTree_{k}", sprite, (foot[0] + dx, foot[1] + dy), bg, 44)
            for k, (sprite, (dx, dy)) in enumerate(intro_drawings.tree_tiles())]
    cloud = intro_drawings.high_cloud()
    clouds = [sprite_obj(ids, f"HighCloud_{k}", cloud, (x, y), bg, 2, sc, flip=k % 2 == 1)
              for k, (x, y, sc) in enumerate(INTRO_CLOUDS)]
    figure = intro_drawings.armchair_mouse()
    figure.write_art()
    timeline, animation_set = intro_assets(figure)
    skeleton = {"type": "SkeletonPlayer", "id": ids(), "animations": {"asset": animation_set},
                "startingAnimation": "kreslo_idle", "startingLoop": True}
    mouse = {"id": ids(), "name": "IntroMouse", "position": [INTRO_CHAIR_X, round(ground_y(INTRO_CHAIR_X) + 0.3, 3), 0],
             "components": [skeleton, {"type": "MouseIntroAnimationPlayer", "skeletonAnimation": {"ref": skeleton["id"]}}],
             "children": [figure.art_entry(ids, bg, 53)]}
    objects.append(group(ids, "IntroScenery", [group(ids, "TallTree", tree), group(ids, "HighClouds", clouds), mouse]))

    gui = next(o for o in objects if o.get("name") == "GUI Camera")
    # The fingertip just up-right of the point shown: over the lens it touches the glass's rim.
    hand = {"id": ids(), "name": "IntroPointerHand", "layer": UI_LAYER, "position": [1.05, 1.05, 0], "components": [
        {"type": "SpriteRenderer", "sprite": {"asset": intro_drawings.pointing_hand()}, "sortingLayerName": "GUI",
         "sortingOrder": 900},
        {"type": "FloatingAnimation", "xFrequency": 1.6, "xAmplitude": 0.1, "yFrequency": 1.6, "yAmplitude": 0.1}]}
    pointer = {"id": ids(), "name": "IntroPointer", "layer": UI_LAYER, "active": False, "position": [0, 0, 10],
               "children": [hand]}
    gui.setdefault("children", []).append(pointer)

    def find(entries, test):
        for e in entries:
            hit = e if test(e) else find(e.get("children", []), test)
            if hit:
                return hit
        return None

    lens = find(gui["children"], lambda e: e.get("template") == "Prefabs/Game/Lens")
    character = next(o for o in objects if o.get("name") == "Mouse")
    camera = next(o for o in objects if o.get("name") == "Main Camera")
    creatures_group = next(o for o in objects if o.get("name") == "Creatures")
    cup = next(c for c in creatures_group["children"] if c.get("name") == "Hedgehog")
    director = {"type": "TimelinePlayer", "id": ids(), "timeline": {"asset": timeline},
                "bindings": [{"track": "IntroMouse", "target": {"ref": mouse["id"]}}]}
    # Slow off the top of the tree, settling gently on the meadow.
    curve = {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0.3},
                      {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}], "interpolation": "Smooth"}
    objects.append({"id": ids(), "name": "Intro", "components": [director, {
        "type": "IntroController", "director": {"ref": director["id"]}, "cameraTransform": {"ref": camera["id"]},
        "cameraController": {"ref": camera["id"]}, "characterMovementController": {"ref": character["id"]},
        "pointer": {"ref": pointer["id"]}, "cup": {"ref": cup["id"]}, "lens": {"ref": lens["id"]},
        "cameraDownDuration": 4, "timelineDuration": 4, "cameraCurve": curve}]})


def is_interface(entry):
    """The interface camera and what hangs under it, the HUD canvas and the index keep their places."""
    return (entry.get("layer") == UI_LAYER or entry.get("template") == "Prefabs/Game/IndexView"
            or any(c["type"] == "RectTransform" for c in entry.get("components", [])))


def shift_world(entries):
    """Moves the world down by FOREST_DY: an entry with a position moves (its children with it);
    a group at the origin passes the move on to its children, so groups stay at the origin and
    a child's position is its place in the world."""
    for e in entries:
        if is_interface(e):
            continue
        if "position" in e:
            e["position"] = [e["position"][0], round(e["position"][1] + FOREST_DY, 4)] + e["position"][2:]
        else:
            shift_world(e.get("children", []))


# --- music -------------------------------------------------------------------------------------

MUSIC_PAUSE = 30.0  # seconds of birdsong and ambience between two tracks


def music(ids, tracks=("sound/music/forest_1", "sound/music/forest_2"), pause=MUSIC_PAUSE):
    """A habitat's tracks, one after another with a long pause between them, on the music group of
    the mixer (the saved music switch turns it down). The tracks are long: they are streamed."""
    return {"id": ids(), "name": "Music", "components": [
        {"type": "AudioSource", "playOnAwake": False, "loop": False, "outputAudioMixerGroup": "AudioMixer#Music",
         "volume": 0.7},
        {"type": "MusicPlayer", "audioClips": [{"asset": t} for t in tracks], "distanceBetweenClips": pause}]}


# --- culling: far parts of the picture switch off while unseen ------------------------------

CULL_BIN = 10.0  # the groups split the scene's width in strips this wide (a view is about 27)
# Objects that must stay active wherever the camera is: cameras and their culling, the mouse, the
# camera areas, the walking network, the lens marks and index placements (the lens and the index
# find only active ones), the music and the cullers themselves.
NEVER_CULLED = {"Camera", "CameraCulling", "ObjectGroupCulling", "CameraBounds", "CharacterMovementController",
                "Waypoint", "WaypointManager", "LensMarker", "IndexCharacterPlacement", "MusicPlayer"}
# Components that move or turn pictures in place: their boxes get room to sway in.
ANIMATED = {"Animator", "AdvancedLeafAnimation", "RotationAnimation", "FloatingAnimation", "SkeletonAnimation",
            "TimelinePlayer", "AnimatorStartOffset"}
SWAY_ROOM = 0.25


def affine_of(entry, parent):
    """The 2D placement (a, b, c, d, tx, ty: x' = a x + b y + tx, y' = c x + d y + ty) of an entry under
    `parent`, from its position, rotation (degrees about z) and scale."""
    px, py = (entry.get("position") or [0, 0])[:2]
    rot = entry.get("rotation", 0)
    if isinstance(rot, list):
        rot = rot[2] if len(rot) > 2 else 0
    elif isinstance(rot, dict):
        raise ValueError(f"culling: object {entry.get('name')} has a quaternion rotation")
    sc = entry.get("scale", 1)
    sx, sy = (sc, sc) if isinstance(sc, (int, float)) else (sc[0], sc[1])
    cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    la, lb, lc, ld = cr * sx, -sr * sy, sr * sx, cr * sy
    a, b, c, d, tx, ty = parent
    return (a * la + b * lc, a * lb + b * ld, c * la + d * lc, c * lb + d * ld, a * px + b * py + tx, c * px + d * py + ty)


def apply_affine(m, x, y):
    return (m[0] * x + m[1] * y + m[4], m[2] * x + m[3] * y + m[5])


def sprite_rect(asset):
    """The local rectangle (x0, y0, x1, y1, origin at the pivot) of a sprite from its picture's size and
    its sidecar; None when the picture is not there to measure."""
    base = os.path.join(CONTENT, asset)
    side = {}
    if os.path.exists(base + ".sprite.json"):
        with open(base + ".sprite.json") as f:
            side = json.load(f)
    size = None
    if os.path.exists(base + ".svg"):
        with open(base + ".svg") as f:
            head = f.read(600)
        w = re.search(r'<svg[^>]*\swidth="([\d.]+)', head)
        h = re.search(r'<svg[^>]*\sheight="([\d.]+)', head)
        if w and h:
            size = (float(w.group(1)), float(h.group(1)))
    elif os.path.exists(base + ".png"):
        with open(base + ".png", "rb") as f:
            png = f.read(24)
        size = (int.from_bytes(png[16:20], "big"), int.from_bytes(png[20:24], "big"))
    if size is None:
        return None
    ppu = side.get("pixelsPerUnit", 100)
    px, py = side.get("pivot", [0.5, 0.5])
    w, h = size[0] / ppu, size[1] / ppu
    return (-px * w, -py * h, (1 - px) * w, (1 - py) * h)


def box_union(a, b):
    if a is None:
        return b
    if b is None:
        return a
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def subtree(entry):
    yield entry
    for child in entry.get("children", []):
        yield from subtree(child)


def refs_in(value):
    """Every id a component names: {"ref": id} fields and the targets of its events."""
    if isinstance(value, dict):
        for k, v in value.items():
            if k in ("ref", "target") and isinstance(v, int):
                yield v
            else:
                yield from refs_in(v)
    elif isinstance(value, list):
        for v in value:
            yield from refs_in(v)


class CullUnit:
    """An object switched on and off as a whole: its box in the world and the ids it holds."""

    def __init__(self, entry, placement):
        self.entry, self.placement, self.box, self.measurable = entry, placement, None, True


def unit_entries(entries, placement, out, never_culled=NEVER_CULLED):
    """The cullable objects under `entries`: plain groups (no components) are looked into; an object
    with components is one unit unless it holds something that must stay active (a type in
    `never_culled`), a template (its content is not known here) or starts inactive (the culler
    would switch it on)."""
    for e in entries:
        if is_interface(e) or e.get("active", True) is False or "template" in e:
            continue
        if not e.get("components"):
            unit_entries(e.get("children", []), affine_of(e, placement), out, never_culled)
            continue
        inside = list(subtree(e))
        held = {c["type"] for o in inside for c in o.get("components", [])}
        if not (held & never_culled) and not any("template" in o for o in inside):
            out.append(CullUnit(e, placement))


def turning_room(box, centre):
    """A box holding `box` turned by any angle about `centre`."""
    r = max(math.hypot(x - centre[0], y - centre[1]) for x in (box[0], box[2]) for y in (box[1], box[3]))
    return (centre[0] - r, centre[1] - r, centre[0] + r, centre[1] + r)


def local_boxes(comp):
    """The local rectangles a component covers: a sprite's picture, a collider's area (a sensor must be
    there while the mouse can reach it); None for a picture that cannot be measured."""
    kind = comp["type"]
    if kind == "SpriteRenderer":
        return [sprite_rect(comp["sprite"]["asset"])]
    if kind not in ("BoxCollider2D", "CircleCollider2D"):
        return []
    ox, oy = comp.get("offset", [0, 0])
    if kind == "BoxCollider2D":
        w, h = comp.get("size", [1, 1])
        return [(ox - w / 2, oy - h / 2, ox + w / 2, oy + h / 2)]
    if kind == "CircleCollider2D":
        r = comp.get("radius", 0.5)
        return [(ox - r, oy - r, ox + r, oy + r)]
    return []


def measure(entry, placement, world, boxes, animated, spin=None):
    """Adds the world box of every picture and collider under `entry` to `boxes` (None for a picture
    that cannot be measured); `world` maps each id to its placement. In an animated unit every picture
    gets room to turn by any angle about its own pivot, or about the spinning object above it."""
    m = affine_of(entry, placement)
    world[entry["id"]] = m
    origin = apply_affine(m, 0, 0)
    if any(c["type"] == "RotationAnimation" for c in entry.get("components", [])):
        spin = origin
    for c in entry.get("components", []):
        if "id" in c:
            world[c["id"]] = m
        for rect in local_boxes(c):
            if rect is None:
                boxes.append(None)
                continue
            corners = [apply_affine(m, x, y) for x in (rect[0], rect[2]) for y in (rect[1], rect[3])]
            box = (min(p[0] for p in corners), min(p[1] for p in corners),
                   max(p[0] for p in corners), max(p[1] for p in corners))
            boxes.append(turning_room(box, spin or origin) if animated else box)
    for child in entry.get("children", []):
        measure(child, m, world, boxes, animated, spin)


def unit_box(unit, world):
    held = {c["type"]: c for o in subtree(unit.entry) for c in o.get("components", [])}
    animated = bool(held.keys() & ANIMATED)
    boxes = []
    measure(unit.entry, unit.placement, world, boxes, animated)
    if any(b is None for b in boxes):
        unit.measurable = False
        return
    box = None
    for b in boxes:
        box = box_union(box, b)
    if box is not None and animated:
        floats = [c for o in subtree(unit.entry) for c in o.get("components", []) if c["type"] == "FloatingAnimation"]
        dx = sum(abs(c.get("xAmplitude", 0)) for c in floats) + SWAY_ROOM
        dy = sum(abs(c.get("yAmplitude", 0)) for c in floats) + SWAY_ROOM
        box = (box[0] - dx, box[1] - dy, box[2] + dx, box[3] + dy)
    unit.box = box


def mover_room(mover, owner, world, entry_of, unit_of):
    """The box a mover's target sweeps: its pictures carried along the whole path (the path lies inside
    the box of its points and handles), turned when the mover turns it, mirrored when it flips it."""
    spline_id = (mover.get("spline") or {}).get("ref")
    target_id = (mover.get("targetTransform") or {}).get("ref", owner["id"])
    spline_entry = entry_of.get(spline_id)
    target = entry_of.get(target_id)
    if spline_entry is None or target is None or target_id not in unit_of:
        return None
    spline = next((c for c in spline_entry.get("components", []) if c["type"] == "BezierSpline"), None)
    unit = unit_of[target_id]
    if spline is None or unit.box is None or spline_entry["id"] not in world:
        return None
    sm = world[spline_entry["id"]]
    pts = []
    for p in spline.get("points", []):
        pos = p.get("position", [0, 0])
        for h in ("handleIn", "handleOut"):
            off = p.get(h, [0, 0])
            pts.append(apply_affine(sm, pos[0] + off[0], pos[1] + off[1]))
        pts.append(apply_affine(sm, pos[0], pos[1]))
    if not pts:
        return None
    tx, ty = apply_affine(world[target["id"]], 0, 0)
    rel = (unit.box[0] - tx, unit.box[1] - ty, unit.box[2] - tx, unit.box[3] - ty)
    if mover.get("rotateTransform"):
        rel = turning_room(rel, (0, 0))
    if mover.get("flipX"):
        rel = (min(rel[0], -rel[2]), rel[1], max(rel[2], -rel[0]), rel[3])
    box = (min(p[0] for p in pts) + rel[0], min(p[1] for p in pts) + rel[1],
           max(p[0] for p in pts) + rel[2], max(p[1] for p in pts) + rel[3])
    return box


def culling_groups(ids, objects, width=WIDTH, keep_active=()):
    """Splits the world's pictures (a scene `width` wide) into strips of CULL_BIN by their world x
    extent and adds one
    ObjectGroupCulling per strip, its box holding all it switches (so nothing appears inside the
    view), plus the CameraCulling on the main camera. Objects that name each other (a mover and its
    target, a sensor and what it starts) are kept in one group. Works on whatever objects the scene
    holds by now, so call it after every other part has been added. Objects holding a component
    type of `keep_active` stay on, besides those that always must."""
    identity = (1, 0, 0, 1, 0, 0)
    units = []
    unit_entries(objects, identity, units, NEVER_CULLED | set(keep_active))
    world, entry_of, unit_of = {}, {}, {}
    for u in units:
        unit_box(u, world)
    # An object that draws nothing and has no area (a controller, a sound) is not switched: it counts
    # as outside the groups.
    units = [u for u in units if u.box is not None or not u.measurable]
    for u in units:
        for o in subtree(u.entry):
            entry_of[o["id"]] = o
            unit_of[o["id"]] = u
            for c in o.get("components", []):
                if "id" in c:
                    entry_of[c["id"]] = o
                    unit_of[c["id"]] = u
    # Kept together: units that name each other.
    parent = {id(u): u for u in units}

    def find(u):
        while parent[id(u)] is not u:
            u = parent[id(u)]
        return u

    for u in units:
        for o in subtree(u.entry):
            for c in o.get("components", []):
                for r in refs_in(c):
                    if r in unit_of:
                        parent[id(find(unit_of[r]))] = find(u)
    clusters = {}
    for u in units:
        clusters.setdefault(id(find(u)), []).append(u)
    # What an object outside the groups drives (a controller that plays an animation there while it
    # is out of view) stays active, with everything kept together with it.
    in_units = {id(o) for u in units for o in subtree(u.entry)}
    driven = {id(find(unit_of[r])) for e in objects for o in subtree(e) if id(o) not in in_units
              for c in o.get("components", []) for r in refs_in(c) if r in unit_of}
    for key in driven:
        del clusters[key]
    boxes = {}
    for key, members in clusters.items():
        if not all(m.measurable for m in members):
            names = ", ".join(m.entry.get("name", "?") for m in members)
            print(f"make_forest: not culled (a picture that cannot be measured): {names}", file=sys.stderr)
            continue
        box = None
        for m in members:
            box = box_union(box, m.box)
            for o in subtree(m.entry):
                for c in o.get("components", []):
                    if c["type"] == "MovingObject":
                        box = box_union(box, mover_room(c, o, world, entry_of, unit_of))
        if box is not None:
            boxes[key] = box
    strips = {}
    for key, box in boxes.items():
        k = min(max(int(((box[0] + box[2]) / 2) // CULL_BIN), 0), int(math.ceil(width / CULL_BIN)) - 1)
        strip = strips.setdefault(k, {"box": None, "targets": []})
        strip["box"] = box_union(strip["box"], box)
        strip["targets"].extend(m.entry["id"] for m in clusters[key])
    cullers = []
    for k in sorted(strips):
        x0, y0, x1, y1 = strips[k]["box"]
        targets = sorted(strips[k]["targets"])
        cullers.append({"id": ids(), "name": f"Culling_{k:02d}",
                        "position": [round((x0 + x1) / 2, 4), round((y0 + y1) / 2, 4), 0], "components": [
            {"type": "ObjectGroupCulling", "targets": [{"ref": t} for t in targets],
             "bounds": {"center": [0, 0, 0], "extents": [round((x1 - x0) / 2 + 0.001, 4),
                                                         round((y1 - y0) / 2 + 0.001, 4), 1]}}]})
    objects.append(group(ids, "Culling", cullers))
    camera = next(o for o in objects if o.get("name") == "Main Camera")
    camera["components"].append({"type": "CameraCulling"})


def camera_areas(ids, areas):
    """The "CameraAreas" group: a trigger box on the camera-area layer per (name, x0, x1, y0, y1),
    the first the one the camera starts in."""
    out = []
    for k, (name, x0, x1, y0, y1) in enumerate(areas):
        out.append({"id": ids(), "name": name, "layer": CAMERA_AREA_LAYER,
                    "position": [(x0 + x1) / 2, (y0 + y1) / 2, 0], "components": [
            {"type": "BoxCollider2D", "size": [round(x1 - x0, 4), y1 - y0], "isTrigger": True},
            {"type": "CameraBounds", "startingBounds": k == 0}]})
    return group(ids, "CameraAreas", out)


def press_mask(*also_ignored):
    """The layers presses hit: all but the interface's, the mouse's, the sensors' and
    `also_ignored`, as the signed 32-bit mask hit tests take."""
    mask = 0xFFFFFFFF & ~(1 << UI_LAYER) & ~(1 << MOUSE_LAYER) & ~(1 << life_scene.SENSOR_LAYER)
    for layer in also_ignored:
        mask &= ~(1 << layer)
    return mask - (1 << 32)


def scene_core(ids, cams, camera_position, background, setting, press_mask_signed):
    """The objects every habitat starts with: the main camera (presses, follow, the enter transition),
    the interface camera, the camera manager, the scene's settings, bounds, game and audio controllers.
    `cams` are the ids (main camera, its Camera component, the interface Camera component, the
    interface camera) chosen first so other objects can name them."""
    main_cam, main_cam_comp, gui_cam_comp, gui_cam = cams
    ui_mask = 0xFFFFFFFF & ~(1 << UI_LAYER)
    return [
        {"id": main_cam, "name": "Main Camera", "tag": "MainCamera", "position": camera_position,
         "components": [
             {"type": "Camera", "id": main_cam_comp, "orthographicSize": 7.68, "cullingMask": ui_mask,
              "backgroundColor": background, "depth": 0},
             {"type": "PhysicsRaycaster2D", "eventMask": press_mask_signed},
             {"type": "GameCamera"},
             {"type": "CameraController", "smoothDampTime": 0, "skipEnterTransition": False}]},
        {"id": gui_cam, "name": "GUI Camera", "layer": UI_LAYER, "position": [0, 500, -10],
         "components": [{"type": "Camera", "id": gui_cam_comp, "orthographicSize": 6, "cullingMask": 1 << UI_LAYER,
                         "clearFlags": "Depth", "depth": 1}]},
        {"id": ids(), "name": "CameraManager", "components": [
            {"type": "CameraManager", "raycastCameras": [{"ref": main_cam_comp}], "mainCamera": {"ref": main_cam_comp},
             "guiCamera": {"ref": gui_cam_comp}, "raycastMask": press_mask_signed}]},
        {"id": ids(), "name": "SceneAssetManager", "components": [
            {"type": "SceneAssetManager", "sceneSettingAsset": {"asset": setting}}]},
        {"id": ids(), "name": "CameraBoundsController", "components": [{"type": "CameraBoundsController"}]},
        {"id": ids(), "name": "GameController", "components": [{"type": "GameController"}]},
        {"id": ids(), "name": "AudioController", "components": [
            {"type": "AudioController", "audioMixer": {"asset": "AudioMixer"}}]},
    ]


def walking_habitat_core(ids, cams, start, background, name):
    """`scene_core` of a walking habitat `name` with the camera above its start, and the HUD with
    the back button, the habitat's looping ambience, the cursor and its music."""
    return scene_core(ids, cams, [start[0], start[1] + 4, -10], background, f"Settings/{name}",
                      press_mask()) + [
        safe_area_hud(ids, back_button(ids)),
        {"id": ids(), "name": "Ambience", "components": [
            {"type": "AudioSource", "clip": {"asset": f"sound/{name}/ambience"}, "loop": True, "playOnAwake": True,
             "volume": 0.35, "outputAudioMixerGroup": "AudioMixer#Ambience"}]},
        cursor(ids),
        music(ids, [f"sound/music/{name}_1"]),
    ]


def scene():
    ids = Ids()
    placed = tiles()
    start = MAIN[1]
    main_cam, main_cam_comp, gui_cam_comp = ids(), ids(), ids()
    gui_cam = ids()
    objects = scene_core(ids, (main_cam, main_cam_comp, gui_cam_comp, gui_cam), [start[0], start[1] + 4, -10],
                         "#bfe6f5", "Settings/forest", press_mask()) + [
        safe_area_hud(ids, back_button(ids)),
        {"id": ids(), "name": "Ambience", "components": [
            {"type": "AudioSource", "clip": {"asset": "sound/forest/ambience"}, "loop": True, "playOnAwake": True,
             "volume": 0.35, "outputAudioMixerGroup": "AudioMixer#Ambience"}]},
        cursor(ids),
    ]
    objects.append(music(ids))
    objects.append(camera_areas(ids, AREAS))
    objects.append({"id": ids(), "name": "WaypointManager", "components": [{"type": "WaypointManager"}],
                    "children": waypoint_entries(ids)})
    objects.append({"id": ids(), "template": "Prefabs/Game/Mouse", "name": "Mouse", "layer": MOUSE_LAYER,
                    "position": [start[0], start[1], 0]})
    objects.append(scenery(ids, placed))
    title_sign(ids, objects)
    objects.append(creatures(ids))
    objects.append(life(ids))
    lens_and_tab_holder(ids, next(o for o in objects if o["name"] == "GUI Camera"))
    anchor_lens(ids, next(o for o in objects if o["name"] == "GUI Camera"))
    index_view(ids, objects)
    intro(ids, objects)
    culling_groups(ids, objects)
    objects.append(gamepad(ids, gui_cam_comp))
    shift_world(objects)
    doc = {"_generated": "by content/art/forest/make_forest.py; change the layout there", "objects": objects}
    with open(os.path.join(CONTENT, "Scenes", "forest.json"), "w") as f:
        f.write(dump(doc) + "\n")


if __name__ == "__main__":
    scene()
