#!/usr/bin/env python3
"""Writes the underground's pictures and the scene content/Scenes/underground.json.

Two levels of burrows under a strip of meadow. Below: the mole's hall, a winding tunnel,
the root hall, a second tunnel and the lift hall at the foot of the shaft. Above: the
top hall at the head of the shaft, a tunnel climbing to the burrow mouth, and the grass
outside. The shaft is the only way between the levels, so the cabin always waits where
the mouse is. The floors are drawn from the same curves the waypoints are sampled from,
so the mouse's feet stand on the drawn floor. The mouse walks upright in halls and on
four legs in tunnels: sensors over each tunnel and hall set its posture, and the burrow
mouth toggles it as the mouse passes in or out.

The forest's generator is the model: its curve, tile, cursor, lens, index, HUD, gamepad
and culling helpers are shared by import.

Run from anywhere: python3 content/art/underground/make_underground.py
"""
import json
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(CONTENT, "art", "forest"))
import make_forest as mf  # noqa: E402
from make_forest import hermite, samples, polygon, polyline, sprite_obj, group  # noqa: E402
from content_json import Ids, dump  # noqa: E402
import life_kit  # noqa: E402
import creature_kit  # noqa: E402
sys.path.insert(0, HERE)
import burrow_creatures  # noqa: E402

NAME = "underground"
WIDTH = 80.0
BOTTOM, TOP = -4.0, 24.0
SURFACE = 17.0            # the meadow's grass line above the burrows (at the left; it rolls a little)
MOUSE_LAYER = mf.MOUSE_LAYER
SENSOR_LAYER = 2          # "Ignore Raycast": sensors never take presses
CAMERA_OFFSET_Y = 2.5     # halls are low: the camera looks less far above the mouse than in the forest

# --- the layout -------------------------------------------------------------------------------
# Each cavity: (name, kind, floor points, height points); kind "hall" or "tunnel". The floor is
# where the mouse's feet go; the roof is floor + height. Neighbouring cavities share their end x.
LOWER = [
    ("MoleHall", "hall", [(2, 0.4), (6, 0.0), (10, 0.1), (14, 0.5), (17, 0.8)], [(2, 3.2), (4, 4.8), (8, 5.4), (13, 5.0), (15.6, 3.4), (17, 2.0)]),
    ("WormTunnel", "tunnel", [(17, 0.8), (20, 1.6), (23, 1.2), (26, 0.2), (29, -0.4)],
     [(17, 2.0), (20, 1.7), (23, 1.8), (26, 1.7), (29, 2.0)]),
    ("RootHall", "hall", [(29, -0.4), (33, -0.8), (37, -0.7), (41, -0.2)], [(29, 2.0), (30.5, 3.8), (34, 5.8), (38, 5.6), (39.8, 3.8), (41, 2.0)]),
    ("DeepTunnel", "tunnel", [(41, -0.2), (44, 0.5), (47, 0.2), (50, 0.0)], [(41, 2.0), (44, 1.7), (47, 1.7), (50, 2.0)]),
    ("LiftHall", "hall", [(50, 0.0), (54, 0.0), (58, 0.0), (61, 0.1)], [(50, 2.0), (51.5, 3.8), (55, 5.2), (59, 5.4), (61, 4.0)]),
]
UPPER = [
    ("TopHall", "hall", [(56, 12.0), (60, 12.0), (64, 12.2), (68, 12.4), (71, 12.3)],
     [(56, 3.6), (60, 4.6), (66, 4.8), (69.6, 3.6), (71, 1.9)]),
    ("BurrowTunnel", "tunnel", [(71, 12.3), (73, 12.7), (75, 13.6), (77, 14.9), (79, 16.8)],
     [(71, 1.9), (73, 1.8), (75, 1.8), (77, 1.6), (79, 0.3)]),
]
# The grass path outside, from the burrow mouth back over the burrows.
MEADOW = [(79, 16.8), (77.6, 17.0), (74, 17.2), (68, 17.3), (62, 17.5), (54, 17.4), (46, 17.1), (38, 17.3), (30, 17.6),
          (22, 17.4), (14, 17.7), (6, 17.5)]
MOUTH = (78.75, 16.3)       # the burrow mouth: passing it toggles the posture
# The lift: its path from the lift hall's floor up the curved shaft to the top hall's floor. Its
# stops are the ends of their halls' walks, so the mouse only steps in when sent there.
LIFT_BOTTOM, LIFT_TOP = (57.0, 0.0), (58.0, 12.0)
LIFT_POINTS = [(57.0, 0.0), (54.6, 4.2), (55.4, 8.2), (58.0, 12.0)]
BOTTOM_STEP, TOP_STEP = (53.5, 0.0), (61.5, 12.04)
FRAME = (58.2, 17.0)
PULLEYS = [(57.3, 19.95), (59.1, 19.95)]
START = (8.0, 0.1)         # the mouse starts in the mole's hall
# Camera areas: (name, x0, x1, y0, y1); they overlap by 2 so a walk into the next glides over.
AREAS = [("CameraArea_Halls", 0.0, 44.0, BOTTOM, TOP), ("CameraArea_Shaft", 42.0, WIDTH, BOTTOM, TOP)]

# --- palette: the forest's outline, warm earth, lit burrows ------------------------------------
LINE = mf.LINE
SOIL, SOIL_DEEP, SOIL_DARK = mf.SOIL, mf.SOIL_DEEP, "#734b31"
PEBBLE = mf.PEBBLE
CAVE, CAVE_BACK, FLOOR, FLOOR_EDGE = "#e9cf9f", "#d9b784", "#c99c62", "#a97a4a"
ROOT, ROOT_LIGHT = "#a8784a", "#c9a06a"
GRASS_FRONT, GRASS_DARK = mf.GRASS_FRONT, mf.GRASS_DARK
WOOD, WOOD_DARK = mf.WOOD, mf.WOOD_DARK
SKY = "#bfe6f5"

# Side chambers (centre, radii) and where their dwellers stand: the badger's sett above the
# worm tunnel and the cicada's cell on a root above the root hall.
CHAMBERS = [(23.5, 4.85, 2.8, 1.6), (35.2, 7.9, 1.3, 1.6)]
SETT_FLOOR, CELL_FLOOR = 4.85 - 1.6 * 0.62, 7.9 - 1.6 * 0.62
# The meadow's oak (its crown in the sky) reaches down to the truffle with these roots; the
# cicada's root comes down from the grass.
OAK_X = 46.0
OAK_ROOTS = [[(46.0, 16.8), (45.6, 14.5), (45.9, 12.2), (45.0, 10.4), (44.7, 9.0)],
             [(46.2, 16.8), (47.0, 14.8), (46.6, 12.6), (46.4, 10.5), (46.0, 9.1)],
             [(45.8, 16.9), (44.2, 15.6), (43.0, 14.8), (42.0, 13.2)],
             [(35.0, 16.9), (35.3, 13.5), (35.0, 10.8), (35.2, 9.3)]]
HOLES = [(62.6, 0.45)]   # the rabbit's burrow


def cavities():
    return LOWER + UPPER


def cavity_outline(cav, step=0.1, ends=(0.0, 0.0)):
    """Polygon of a cavity: its roof left to right, then its floor (a little below the feet) back;
    `ends` runs it on past its left and right ends."""
    _, _, floor, height = cav
    x0, x1 = sorted((floor[0][0], floor[-1][0]))
    xs = samples(x0 - ends[0], x1 + ends[1], step)
    fl = sorted(floor)
    ht = sorted(height)
    roof = [(x, hermite(fl, x) + hermite(ht, x)) for x in xs]
    bottom = [(x, hermite(fl, x) - 0.35) for x in reversed(xs)]
    return roof + bottom


def dead_ends(cav, outline):
    """The rounded walls at the ends of a cavity that no neighbour continues."""
    x0, x1 = sorted((cav[2][0][0], cav[2][-1][0]))
    shared = {x for c in cavities() if c is not cav for x in (c[2][0][0], c[2][-1][0])}
    walls = []
    for x, roof, floor in ((x0, outline[0], outline[-1]), (x1, outline[len(outline) // 2 - 1], outline[len(outline) // 2])):
        if x in shared or (x == MEADOW[0][0]):
            continue
        bulge = -0.5 if x == x0 else 0.5
        mid = ((roof[1] + floor[1]) / 2)
        walls.append([roof, (x + bulge * 0.7, roof[1] - (roof[1] - mid) * 0.3), (x + bulge, mid),
                      (x + bulge * 0.7, floor[1] + (mid - floor[1]) * 0.3), floor])
    return walls


def floor_y(cav, x):
    return hermite(sorted(cav[2]), x)


def shaft_point(t):
    """A point of the lift's path (the same cubic curve the cabin follows) at t in 0..1."""
    p0, p1, p2, p3 = LIFT_POINTS
    u = 1 - t
    return tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d for a, b, c, d in zip(p0, p1, p2, p3))


def shaft_outline(half=0.95):
    """The shaft as a band around the lift's path, from the lift hall's roof up into the top hall."""
    ts = [k / 60 for k in range(61)]
    pts_ = [shaft_point(t) for t in ts]
    left = [(x - half, y) for x, y in pts_]
    right = [(x + half, y) for x, y in pts_]
    top = [(LIFT_TOP[0] - half, 17.3), (LIFT_TOP[0] + half, 17.3)]
    return left + top + list(reversed(right))


def meadow_y(x):
    return hermite([(-2, 17.4)] + sorted(MEADOW) + [(84, 17.0)], x)


# --- the tiles ------------------------------------------------------------------------------

_rng = random.Random(40)
PEBBLES = [(_rng.uniform(0, WIDTH), _rng.uniform(BOTTOM, 17.0), _rng.uniform(0.08, 0.22)) for _ in range(int(WIDTH * 2.2))]


def soil_tile(x0, x1, rng):
    """Earth from the grass down, with pebbles and strata, the burrows cut out and lit."""
    out = []
    ground = [(x, meadow_y(x)) for x in samples(x0 - 0.3, x1 + 0.3)]
    out.append(polygon(ground + [(x1 + 0.3, BOTTOM - 1), (x0 - 0.3, BOTTOM - 1)], SOIL))
    # darker strata toward the bottom
    for k, (base, col) in enumerate([(9.0, SOIL_DEEP), (2.5, SOIL_DARK)]):
        f = lambda x, b=base, k=k: b + 0.6 * math.sin(x * 0.21 + k * 1.7) + 0.3 * math.sin(x * 0.53 + k)
        band = [(x, f(x)) for x in samples(x0 - 0.3, x1 + 0.3)]
        out.append(polygon(band + [(x1 + 0.3, BOTTOM - 1), (x0 - 0.3, BOTTOM - 1)], col))
    for x, y, r in PEBBLES:  # every tile draws all of them, so one cut at a seam goes on in the next
        if not x0 - 0.5 < x < x1 + 0.5 or y > meadow_y(x) - 0.4:
            continue
        out.append(f'<ellipse cx="{x:.2f}" cy="{y:.2f}" rx="{r * 1.4:.2f}" ry="{r:.2f}" fill="{PEBBLE}" '
                   f'stroke="{LINE}" stroke-width="0.04" opacity="0.75"/>')
    # the grass edge
    out.append(polyline(ground, GRASS_FRONT, 0.5))
    out.append(polyline([(x, y - 0.25) for x, y in ground], GRASS_DARK, 0.08))
    out.append(polygon(shaft_outline(), CAVE_BACK, LINE, 0.06))
    # Fills first, a little past their ends so neighbours run into each other; then the roof
    # and floor lines, and a wall only where a cavity ends in the earth.
    for cav in cavities():
        outline = cavity_outline(cav)
        walls = dead_ends(cav, outline)
        sides = [0.0 if any(abs(w[0][0] - x) < 1e-6 for w in walls) else 0.25
                 for x in sorted((cav[2][0][0], cav[2][-1][0]))]
        out.append(polygon(cavity_outline(cav, ends=sides), CAVE))
        for wall in walls:
            out.append(polygon(wall, CAVE))
    for cav in cavities():
        outline = cavity_outline(cav)
        half = len(outline) // 2
        # the roof only under the grass: where it comes up through it is the burrow's mouth
        roof = [p for p in outline[:half] if p[1] < meadow_y(p[0]) - 0.1]
        out.append(polyline(roof, LINE, 0.07))
        out.append(polyline(outline[half:], LINE, 0.07))
        for wall in dead_ends(cav, outline):
            out.append(polyline(wall, LINE, 0.07))
        # the floor: a sand band under the feet
        _, _, floor, _ = cav
        a, b = sorted((floor[0][0], floor[-1][0]))
        top = [(x, floor_y(cav, x) + 0.05) for x in samples(a, b)]
        bot = [(x, floor_y(cav, x) - 0.35) for x in reversed(samples(a, b))]
        out.append(polygon(top + bot, FLOOR))
        out.append(polyline(top, FLOOR_EDGE, 0.05))
    out += [chamber(*c) for c in CHAMBERS]
    for root in OAK_ROOTS:
        out.append(polyline(root, LINE, 0.26))
        out.append(polyline(root, ROOT, 0.16))
    for x, w in HOLES:  # burrows opening onto the meadow
        y = meadow_y(x)
        out.append(f'<ellipse cx="{x:.2f}" cy="{y - 0.12:.2f}" rx="{w:.2f}" ry="{w * 0.6:.2f}" fill="#4a3020" '
                   f'stroke="{LINE}" stroke-width="0.06"/>')
    return "".join(out)


def chamber(cx, cy, rx, ry):
    """A side chamber dug into the earth beside the burrows (a sett, a nymph's cell): lit like
    the halls, with a sand floor under whoever lives there."""
    floor = cy - ry * 0.62
    half = rx * (1 - 0.62 ** 2) ** 0.5
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{CAVE}" stroke="{LINE}" stroke-width="0.07"/>'
            + polygon([(cx - half, floor), (cx + half, floor), (cx + half * 0.7, floor - 0.22),
                       (cx - half * 0.7, floor - 0.22)], FLOOR)
            + polyline([(cx - half, floor), (cx + half, floor)], FLOOR_EDGE, 0.05))


def sky_tile(x0, x1):
    return polygon([(x0 - 0.3, 16.0), (x1 + 0.3, 16.0), (x1 + 0.3, TOP + 0.5), (x0 - 0.3, TOP + 0.5)], SKY)


def write_tile(name, content, x0, x1, y0, y1, ppu):
    """The forest's tile writer, into this folder and under art/underground."""
    return mf.write_tile(name, content, x0, x1, y0, y1, ppu, HERE, f"art/{NAME}")


def tiles():
    placed = {"sky": [], "soil": []}
    for i in range(8):
        x0, x1 = i * 10.0, (i + 1) * 10.0
        placed["sky"].append(write_tile(f"sky_{i}", sky_tile(x0, x1), x0, x1, 16.0, TOP, 10))
        # two rows: tall quads clip badly in the software renderer, as wide ones do
        art = soil_tile(x0, x1, random.Random(40 + i))
        placed["soil"].append(write_tile(f"soil_{i}", art, x0, x1, BOTTOM, 7.5, 36))
        placed["soil"].append(write_tile(f"soil_{i}_high", art, x0, x1, 7.5, 19.0, 36))
    return placed


# --- props (small pictures, 100 px a unit, pivot given) ------------------------------------------

def write_prop(name, content, box, pivot, ppu=100):
    """An SVG of the world box (x0, y0, x1, y1) around the pivot at (0, 0), y up."""
    x0, y0, x1, y1 = box
    wpx, hpx = int(round((x1 - x0) * ppu)), int(round((y1 - y0) * ppu))
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{wpx}" height="{hpx}" '
           f'viewBox="{x0:.4f} {-y1:.4f} {x1 - x0:.4f} {y1 - y0:.4f}">\n'
           f'<g transform="scale(1,-1)">{content}</g>\n</svg>\n')
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(svg)
    px, py = (0 - x0) / (x1 - x0), (0 - y0) / (y1 - y0)
    with open(os.path.join(HERE, name + ".sprite.json"), "w") as f:
        f.write(json.dumps({"pivot": [round(px, 4), round(py, 4)], "pixelsPerUnit": ppu}) + "\n")
    return f"art/{NAME}/{name}"


def ellipse(cx, cy, rx, ry, fill, stroke=LINE, w=0.05, extra=""):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{w}"{extra}/>')


def props():
    """Every small picture: the cabin, a pulley, the shaft's frame, an earthworm,
    roots, a drop, a lantern mushroom and a little heap of earth."""
    art = {}
    # The cabin: a wooden cage, its floor at the pivot.
    cabin = [polygon([(-0.75, 0), (0.75, 0), (0.75, 1.7), (-0.75, 1.7)], "none", WOOD_DARK, 0.12),
             polygon([(-0.82, -0.12), (0.82, -0.12), (0.82, 0.08), (-0.82, 0.08)], WOOD, LINE, 0.05),
             polygon([(-0.82, 1.62), (0.82, 1.62), (0.82, 1.82), (-0.82, 1.82)], WOOD, LINE, 0.05),
             polyline([(-0.75, 0.05), (0.75, 1.65)], WOOD_DARK, 0.07), polyline([(0, 1.82), (0, 2.6)], "#8a7560", 0.06),
             ellipse(0, 2.62, 0.09, 0.09, "#c8b090")]
    art["cabin"] = write_prop("cabin", "".join(cabin), (-0.9, -0.2, 0.9, 2.75), (0, 0))
    spokes = "".join(polyline([(0.05 * math.cos(a), 0.05 * math.sin(a)), (0.48 * math.cos(a), 0.48 * math.sin(a))],
                              WOOD_DARK, 0.07) for a in [k * math.pi / 3 for k in range(6)])
    art["pulley"] = write_prop("pulley", ellipse(0, 0, 0.55, 0.55, WOOD, LINE, 0.07) + ellipse(0, 0, 0.42, 0.42, "#d69b6a", LINE, 0.04)
                               + spokes + ellipse(0, 0, 0.1, 0.1, WOOD_DARK), (-0.62, -0.62, 0.62, 0.62), (0, 0))
    frame = [polygon([(-2.2, 0), (-1.9, 0), (-1.3, 3.0), (-1.6, 3.0)], WOOD, LINE, 0.05),
             polygon([(2.2, 0), (1.9, 0), (1.3, 3.0), (1.6, 3.0)], WOOD, LINE, 0.05),
             polygon([(-1.8, 2.8), (1.8, 2.8), (1.8, 3.1), (-1.8, 3.1)], WOOD_DARK, LINE, 0.05)]
    art["frame"] = write_prop("shaft_frame", "".join(frame), (-2.3, -0.1, 2.3, 3.2), (0, 0))
    worm = [polyline([(-0.45, 0), (-0.25, 0.09), (0, 0.02), (0.25, -0.07), (0.42, 0.0)], LINE, 0.17),
            polyline([(-0.45, 0), (-0.25, 0.09), (0, 0.02), (0.25, -0.07), (0.42, 0.0)], "#e58f8a", 0.11),
            polyline([(-0.12, 0.06), (-0.04, 0.04)], "#c96f6c", 0.1), ellipse(0.43, 0.0, 0.02, 0.02, "#333", "none", 0)]
    art["worm"] = write_prop("worm", "".join(worm), (-0.6, -0.2, 0.6, 0.2), (0, 0))
    rng = random.Random(5)
    for k in range(3):
        pts_ = [(0, 0)]
        x = 0
        for j in range(1, 7):
            x += rng.uniform(-0.25, 0.25)
            pts_.append((x, -j * (0.5 + 0.1 * k)))
        lines = [polyline(pts_, LINE, 0.3 - 0.03 * k), polyline(pts_, ROOT, 0.2 - 0.03 * k)]
        for j in (2, 4):
            bx, by = pts_[j]
            tip = (bx + (0.5 if j % 4 else -0.5), by - 0.5)
            lines += [polyline([(bx, by), tip], LINE, 0.16), polyline([(bx, by), tip], ROOT_LIGHT, 0.09)]
        art[f"root_{k}"] = write_prop(f"root_{k}", "".join(lines), (-1.2, -4.5, 1.2, 0.15), (0, 0))
    art["drop"] = write_prop("drop", '<path d="M0 0.24 C0.08 0.1 0.13 0.02 0.13 -0.05 C0.13 -0.14 0.07 -0.2 0 -0.2 '
                                     'C-0.07 -0.2 -0.13 -0.14 -0.13 -0.05 C-0.13 0.02 -0.08 0.1 0 0.24 Z" fill="#9fd4ee" stroke="#4f3b2c" stroke-width="0.035"/>'
                                     + ellipse(-0.04, -0.06, 0.03, 0.045, "#e6f6fd", "none", 0),
                             (-0.16, -0.22, 0.16, 0.27), (0, 0))
    shroom = [polygon([(-0.08, 0), (0.08, 0), (0.06, 0.35), (-0.06, 0.35)], "#f4e6c8", LINE, 0.04),
              '<path d="M-0.3 0.32 Q0 0.7 0.3 0.32 Z" fill="#ffd36b" stroke="#4f3b2c" stroke-width="0.04"/>',
              ellipse(0, 0.45, 0.45, 0.35, "#fff2a8", "none", 0, ' opacity="0.35"')]
    art["glow"] = write_prop("glow_mushroom", "".join(shroom), (-0.5, -0.02, 0.5, 0.82), (0, 0))
    heap = ['<path d="M-0.9 0 Q-0.5 0.7 0 0.75 Q0.5 0.7 0.9 0 Z" fill="#9a6a44" stroke="#4f3b2c" stroke-width="0.05"/>',
            ellipse(-0.3, 0.3, 0.07, 0.05, PEBBLE), ellipse(0.25, 0.45, 0.06, 0.05, PEBBLE)]
    art["heap"] = write_prop("earth_heap", "".join(heap), (-0.95, -0.02, 0.95, 0.8), (0, 0))
    return art


# --- the scene --------------------------------------------------------------------------------

def at(p):
    return [round(p[0], 3), round(p[1], 3), 0]


def waypoints(ids):
    """The walking network: each cavity's floor sampled every ~2 units, neighbours joined, the
    meadow path to the burrow mouth, the cabin's two stops at the shaft's ends with no edge
    between them (only the lift carries the mouse up and down)."""
    nodes, links = [], {}

    def node(name, p):
        for n in nodes:
            if abs(n[1][0] - p[0]) < 0.3 and abs(n[1][1] - p[1]) < 0.3:
                return n[2]
        nid = ids()
        nodes.append((name, p, nid))
        links[nid] = []
        return nid

    def connect(a, b):
        if a != b and b not in links[a]:
            links[a].append(b)
            links[b].append(a)

    def chain(name, ps):
        made = [node(f"{name}_{k:02d}", p) for k, p in enumerate(ps)]
        for a, b in zip(made, made[1:]):
            connect(a, b)
        return made

    def rename(nid, name):
        k = [n[2] for n in nodes].index(nid)
        nodes[k] = (name, nodes[k][1], nid)

    # The cabin's stops end their halls' walks: the lift hall's at its right, the top hall's at its left.
    stops = {LOWER[-1][0]: (None, LIFT_BOTTOM), UPPER[0][0]: (LIFT_TOP, None)}
    for cav in cavities():
        name, _, floor, _ = cav
        a, b = floor[0][0], floor[-1][0]
        first, last = stops.get(name, (None, None))
        a, b = first[0] if first else a, last[0] if last else b
        n = max(2, int(round(abs(b - a) / 2.0)))
        ps = [(a + (b - a) * k / n, round(floor_y(cav, a + (b - a) * k / n), 3)) for k in range(n + 1)]
        ps[0] = first or ps[0]
        ps[-1] = last or ps[-1]
        made = chain(name, ps)
        if first:
            rename(made[0], "LiftTop")
        if last:
            rename(made[-1], "LiftBottom")
    chain("Meadow", MEADOW)
    bottom = next(n[2] for n in nodes if n[0] == "LiftBottom")
    top = next(n[2] for n in nodes if n[0] == "LiftTop")
    assert top not in links[bottom]
    entries = []
    for name, (x, y), nid in nodes:
        entries.append({"id": nid, "template": "Waypoint", "name": name, "position": at((x, y)),
                        "components": [{"type": "Waypoint", "cameraOffset": [0, CAMERA_OFFSET_Y, 0],
                                        "targetWaypoints": [{"ref": t} for t in links[nid]]}]})
    return entries


def tile_objs(ids, placed, kind, order):
    return mf.tile_objs(ids, placed, kind, order)


def sensor_outline(cav, inset):
    """A cavity's outline as a sensor's area, `inset` short of both ends (a slanting tunnel's box
    would reach into the hall or the meadow beside it)."""
    _, _, floor, height = cav
    x0, x1 = sorted((floor[0][0], floor[-1][0]))
    xs = samples(x0 + inset, x1 - inset, 0.5)
    fl, ht = sorted(floor), sorted(height)
    # kept well under the grass, so the mouse on the meadow above the mouth is not in the tunnel
    roof = [(x, min(hermite(fl, x) + hermite(ht, x), meadow_y(x) - 0.7)) for x in xs]
    return roof + [(x, min(hermite(fl, x) - 0.4, meadow_y(x) - 0.9)) for x in reversed(xs)]


def posture_sensors(ids):
    """Over each tunnel a sensor that sets four legs, over each hall one that sets upright, and the
    burrow mouth, which toggles between them as the mouse passes (outside it walks upright). A
    tunnel's area stops short of its halls, which own the joints."""
    out = []
    for cav in cavities():
        name, kind, _, _ = cav
        outline = sensor_outline(cav, 0.6 if kind == "tunnel" else 0.0)
        cx = round(sum(p[0] for p in outline) / len(outline), 2)
        cy = round(sum(p[1] for p in outline) / len(outline), 2)
        changer = ids()
        method = "ChangeStanceTo4" if kind == "tunnel" else "ChangeStanceTo2"
        out.append({"id": ids(), "name": f"{name}Sensor", "layer": SENSOR_LAYER, "position": at((cx, cy)),
                    "components": [
            {"type": "PolygonCollider2D", "isTrigger": True,
             "points": [[round(x - cx, 3), round(y - cy, 3)] for x, y in outline]},
            {"type": "StanceChanger", "id": changer},
            {"type": "CollisionTrigger", "approveLayers": 1 << MOUSE_LAYER,
             "onTriggerEnter": [{"target": changer, "method": method}]}]})
    out.append({"id": ids(), "name": "BurrowMouth", "layer": SENSOR_LAYER, "position": at((MOUTH[0], MOUTH[1] + 0.6)),
                "components": [{"type": "BoxCollider2D", "size": [0.5, 2.0], "isTrigger": True},
                               {"type": "CharacterTrigger", "stance": True, "stanceFrom": 1, "stanceTo": 0}]})
    return group(ids, "Postures", out)


def lift(ids, art):
    """The lift: a cabin on a once path up the curved shaft, two pulleys at the head of the shaft
    that turn while it runs, the camera's point in the cabin, both step-out points, the cabin's
    sensor that starts a trip when the mouse steps in, and a creak at each start and stop."""
    spline = {"type": "BezierSpline", "id": ids(), "wrapMode": "Once", "points": [
        {"position": at(LIFT_POINTS[0]), "handleOut": at((LIFT_POINTS[1][0] - LIFT_POINTS[0][0],
                                                           LIFT_POINTS[1][1] - LIFT_POINTS[0][1]))},
        {"position": at(LIFT_POINTS[3]), "handleIn": at((LIFT_POINTS[2][0] - LIFT_POINTS[3][0],
                                                          LIFT_POINTS[2][1] - LIFT_POINTS[3][1]))}]}
    elevator = ids()
    creak_start, creak_end = ids(), ids()
    wheels = []
    pulleys = []
    for k, p in enumerate(PULLEYS):
        rot = ids()
        wheels.append(rot)
        pulleys.append({"id": ids(), "name": f"Pulley_{k}", "position": at(p), "components": [
            {"type": "SpriteRenderer", "sprite": {"asset": art["pulley"]}, "sortingLayerName": "Background",
             "sortingOrder": 62},
            {"type": "RotationAnimation", "id": rot, "speed": 120 if k == 0 else -120, "activated": False}]})
    target = {"id": ids(), "name": "CabinCameraTarget", "position": [0, 1.5, 0]}
    cabin = {"id": ids(), "name": "LiftCabin", "layer": SENSOR_LAYER, "position": at(LIFT_BOTTOM), "components": [
        {"type": "SpriteRenderer", "sprite": {"asset": art["cabin"]}, "sortingLayerName": "Background",
         "sortingOrder": 60},
        {"type": "BoxCollider2D", "size": [0.5, 1.0], "offset": [0, 0.5], "isTrigger": True},
        {"type": "CollisionTrigger", "approveTags": ["Player"],
         "onBeginBeingOccupied": [{"target": elevator, "method": "ActivateMovement", "arg": True}]}],
        "children": [target]}
    steps = [{"id": ids(), "name": "TopStepOut", "position": at(TOP_STEP)},
             {"id": ids(), "name": "BottomStepOut", "position": at(BOTTOM_STEP)}]
    sounds = [{"id": ids(), "name": "CreakStart", "components": [
        {"type": "AudioSource", "id": creak_start, "clip": {"asset": f"sound/{NAME}/creak_start"}, "playOnAwake": False,
         "volume": 0.7, "outputAudioMixerGroup": "AudioMixer#Effects"}]},
        {"id": ids(), "name": "CreakEnd", "components": [
            {"type": "AudioSource", "id": creak_end, "clip": {"asset": f"sound/{NAME}/creak_end"}, "playOnAwake": False,
             "volume": 0.7, "outputAudioMixerGroup": "AudioMixer#Effects"}]}]
    frame = sprite_obj(ids, "ShaftHead", art["frame"], FRAME, "Background", 58)
    return {"id": ids(), "name": "Lift", "components": [
        {"type": "Elevator", "id": elevator, "cabin": {"ref": cabin["id"]}, "wheels": [{"ref": w} for w in wheels],
         "cameraTarget": {"ref": target["id"]}, "trajectory": {"ref": spline["id"]}, "speed": 3.5,
         "topStepOutTarget": {"ref": steps[0]["id"]}, "bottomStepOutTarget": {"ref": steps[1]["id"]},
         "onStart": [{"target": creak_start, "method": "Play"}], "onEnd": [{"target": creak_end, "method": "Play"}]}],
        "children": [{"id": ids(), "name": "LiftPath", "components": [spline]}, cabin, frame] + pulleys + steps + sounds}


def scenery(ids, placed, art):
    bg = "Background"
    sky = tile_objs(ids, placed, "sky", 0)
    soil = tile_objs(ids, placed, "soil", 10)
    # Roots hanging from the root hall's roof (and a few in the others), each a little sway.
    roots = []
    spots = [(31.0, 0, 1.0), (33.6, 1, 0.9), (36.2, 2, 1.1), (38.6, 0, 0.8), (9.5, 1, 0.7), (66.0, 2, 0.7),
             (70.5, 0, 0.6), (4.5, 2, 0.6)]
    for k, (x, kind, s) in enumerate(spots):
        cav = next(c for c in cavities() if sorted(c[2])[0][0] <= x <= sorted(c[2])[-1][0] and c[1] == "hall")
        roof = floor_y(cav, x) + hermite(sorted(cav[3]), x) + 0.15
        e = sprite_obj(ids, f"Root_{k:02d}", art[f"root_{kind}"], (x, roof), bg, 20, s, flip=k % 2 == 1)
        e["components"].append({"type": "FloatingAnimation", "xFrequency": 0.25 + 0.04 * k, "xAmplitude": 0.04,
                                "yFrequency": 0.2, "yAmplitude": 0.02})
        roots.append(e)
    decor = []
    for k, (x, cav) in enumerate([(4.0, LOWER[0]), (15.5, LOWER[0]), (30.5, LOWER[2]), (39.5, LOWER[2]),
                                  (51.5, LOWER[4]), (69.5, UPPER[0]), (63.5, UPPER[0])]):
        decor.append(sprite_obj(ids, f"GlowMushroom_{k}", art["glow"], (x, floor_y(cav, x) - 0.1), bg, 22,
                                0.9 + 0.1 * (k % 3), flip=k % 2 == 0))
    decor.append(sprite_obj(ids, "EarthHeap_0", art["heap"], (13.0, floor_y(LOWER[0], 13.0) - 0.1), bg, 22, 1.5))
    decor.append(sprite_obj(ids, "EarthHeap_1", art["heap"], (28.0, meadow_y(28.0) - 0.05), bg, 22, 0.9))
    decor.append(sprite_obj(ids, "EarthHeap_2", art["heap"], (66.5, floor_y(UPPER[0], 66.5) - 0.1), bg, 22, 1.0))
    decor.append(sprite_obj(ids, "Oak", "art/forest/tree_oak", (OAK_X, meadow_y(OAK_X) - 0.15), bg, 28, 0.85))
    meadow = []
    for k, x in enumerate([3.0, 12.0, 21.5, 24.0, 30.0, 35.0, 45.5, 50.0, 64.0, 67.0, 71.0, 74.0]):
        kind = ["grass", "flowers", "fern"][k % 3]
        meadow.append(sprite_obj(ids, f"Meadow_{kind}_{k}", f"art/forest/{kind}", (x, meadow_y(x) + 0.1), bg, 30,
                                 0.6 + 0.1 * (k % 2), flip=k % 2 == 1))
    return group(ids, "Scenery", [group(ids, "Sky", sky), group(ids, "Soil", soil), group(ids, "Roots", roots),
                                  group(ids, "Decor", decor), group(ids, "MeadowPlants", meadow)])


def life(ids, art):
    """The burrows' life: earthworms winding through the earth on loop paths, drops falling from
    the roofs, each with its plip, and over the meadow a bird looping and a butterfly."""
    bg = "Background"
    out = []
    # clear of the chambers, the oak's roots and the earthworm that is pressed
    worms = [((20.5, 8.0), [(-2, 0), (-1, 0.7), (0.6, 0.4), (2, -0.3), (0.8, -0.9), (-1, -0.6)]),
             ((30.0, 10.0), [(-2.5, 0), (-1, 0.6), (1, 0.2), (2.5, -0.5), (0.5, -0.8), (-1.5, -0.6)]),
             ((11.0, 9.0), [(-2, 0.2), (0, 0.8), (2, 0.3), (1, -0.6), (-1, -0.5)]),
             ((68.0, 7.5), [(-2, 0), (0, 0.6), (2, 0), (0.5, -0.7), (-1.2, -0.5)]),
             ((51.0, 7.5), [(-1.5, 0), (0, 0.7), (1.5, 0.1), (0, -0.6)])]
    for k, (origin, points) in enumerate(worms):
        body = {"id": ids(), "name": f"WormBody_{k}", "components": [life_kit.sprite_component(art["worm"], bg, 12)]}
        g, _ = mf.life_scene.mover(ids, f"Earthworm_{k}", origin, points, "Repeat", body, closed=True,
                                   speed=0.35 + 0.05 * k, moveOnAwake=True, rotateTransform=True,
                                   rotateTrasnformAngle=90)
        out.append(g)
    for k, (x, cav) in enumerate([(34.8, LOWER[2]), (7.2, LOWER[0]), (68.5, UPPER[0])]):
        roof = floor_y(cav, x) + hermite(sorted(cav[3]), x) - 0.1
        fall = round(roof - floor_y(cav, x) - 0.1, 3)
        drop = {"id": ids(), "name": f"DropFall_{k}", "components": [
            life_kit.sprite_component(art["drop"], bg, 26),
            {"type": "AudioSource", "clip": {"asset": f"sound/{NAME}/drip"}, "loop": True, "playOnAwake": True,
             "volume": 0.35, "outputAudioMixerGroup": "AudioMixer#Ambience"}]}
        g, _ = mf.life_scene.mover(ids, f"Drip_{k}", (x, roof), [(0, 0), (0, -fall / 2), (0, -fall)], "Repeat", drop,
                                   speed=fall / 2.5, moveOnAwake=True)
        out.append(g)
    out.append(mf.life_scene.bird(ids, (40.0, 21.5), [(-7, 0), (-3, 1.0), (3, 1.4), (8, 0.7), (10, -0.4), (6, -1.0),
                                                     (0, -0.7), (-4, -1.0), (-8.5, -0.5)]))
    out.append(mf.life_scene.butterfly(ids, (55.0, meadow_y(55.0) + 1.6), [(-3, 0), (-2, 0.9), (-1, -0.1), (0, 0.8),
                                                                             (1, -0.2), (2, 0.9), (3, 0.1)]))
    return group(ids, "Life", out)


def creatures(ids, stops):
    """The tap objects, each where it lives and clear of the floors' sand: the mole on its heap
    in its hall, an earthworm in the earth above it, the badger in its sett, the cicada's young
    in its cell on a root, the truffle among the oak's roots, a woodlouse on a heap in the top
    hall, and on the meadow the rabbit by its burrow and the fox cub near the burrow mouth.
    Each card's place is the waypoint nearest below its subject. The woodlouse has no card,
    so neither lens mark nor place."""
    top = UPPER[0]
    places = [
        (burrow_creatures.mole, (13.0, floor_y(LOWER[0], 13.0) + 0.8), 24),
        (burrow_creatures.earthworm, (6.0, 6.4), 24),
        (burrow_creatures.badger, (23.3, SETT_FLOOR), 24),
        (burrow_creatures.cicada, (35.2, CELL_FLOOR + 0.05), 24),
        (burrow_creatures.truffle, (45.3, 8.3), 24),
        (burrow_creatures.woodlouse, (66.5, floor_y(top, 66.5) + 0.6), 24),
        (burrow_creatures.rabbit, (64.4, meadow_y(64.4) + 0.3), 32),
        (burrow_creatures.fox, (72.4, meadow_y(72.4) + 0.3), 32),
    ]
    out = []
    for build, pos, order in places:
        design = build()
        creature_kit.write_creature(design)
        below = min((p for p in stops if p[1] <= pos[1] + 0.1), key=lambda p: abs(p[0] - pos[0]) + 0.5 * (pos[1] - p[1]))
        entry = creature_kit.tap_creature(ids, design, pos, "Background", order, below)
        if not design["tab"]:
            entry["children"] = [c for c in entry["children"] if "components" not in c
                                 or not any(k["type"] in ("LensMarker", "IndexCharacterPlacement") for k in c["components"])]
            trigger = next(k for k in entry["components"] if k["type"] == "AnimationTrigger")
            trigger["hoverLens"] = False
            del trigger["tab"]
        out.append(entry)
    return group(ids, "Creatures", out)


def scene():
    ids = Ids()
    placed = tiles()
    art = props()
    main_cam, main_cam_comp, gui_cam_comp, gui_cam = ids(), ids(), ids(), ids()
    objects = mf.walking_habitat_core(ids, (main_cam, main_cam_comp, gui_cam_comp, gui_cam), START, "#5a3e2b", NAME)
    objects.append(mf.camera_areas(ids, AREAS))
    network = waypoints(ids)
    objects.append({"id": ids(), "name": "WaypointManager", "components": [{"type": "WaypointManager"}],
                    "children": network})
    objects.append({"id": ids(), "template": "Prefabs/Game/Mouse", "name": "Mouse", "layer": MOUSE_LAYER,
                    "position": at(START)})
    objects.append(scenery(ids, placed, art))
    objects.append(posture_sensors(ids))
    objects.append(lift(ids, art))
    objects.append(life(ids, art))
    objects.append(creatures(ids, [tuple(w["position"][:2]) for w in network]))
    gui = next(o for o in objects if o["name"] == "GUI Camera")
    mf.lens_and_tab_holder(ids, gui)
    mf.anchor_lens(ids, gui)
    mf.index_view(ids, objects)
    # The lift stays active wherever the camera is: a trip carries the view with it, and the
    # cabin must wait where the mouse left it with its sensor awake.
    mf.culling_groups(ids, objects, WIDTH, {"Elevator"})
    objects.append(mf.gamepad(ids, gui_cam_comp))
    doc = {"_generated": f"by content/art/{NAME}/make_{NAME}.py; change the layout there", "objects": objects}
    with open(os.path.join(CONTENT, "Scenes", f"{NAME}.json"), "w") as f:
        f.write(dump(doc) + "\n")


if __name__ == "__main__":
    scene()
