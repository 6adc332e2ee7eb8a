#!/usr/bin/env python3
"""Writes the pasture's pictures and the scene content/Scenes/pasture.json.

A farm track runs left to right: past the hen house and the pig's pen, under the red barn
(swallows nest under its eaves), along the fenced field where the cow and the horse graze,
beside the duck pond, and up into the orchard. Two side trails climb the hills behind: the
sheep's hill over the field and the orchard's knoll at the end. As in the forest, one layout
drives the drawn track and the walking network, so the mouse's feet stand on the drawn path.

The forest's generator is the model: its ground, hill, tile, cursor, lens, index, HUD,
gamepad and culling pieces are shared by import, pointed at this layout.

Run from anywhere: python3 content/art/pasture/make_pasture.py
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
import creature_kit  # noqa: E402
import life_kit  # noqa: E402

sys.path.insert(0, os.path.join(HERE, "creatures"))
import pasture_drawings as drawings  # noqa: E402

NAME = "pasture"
WIDTH = 120.0
BOTTOM, TOP = -5.0, 22.0
BG, FG = "Background", "Foreground"

# --- the walking network: the farm track and two trails up the hills ---------------------------
MAIN = [(3.0, 2.0), (8.0, 2.2), (13.0, 2.0), (18.0, 2.3), (23.0, 2.6), (28.0, 2.5), (33.0, 2.4), (38.0, 2.6),
        (43.0, 2.9), (48.0, 3.0), (53.0, 2.8), (58.0, 2.6), (63.0, 2.7), (68.0, 3.1), (73.0, 3.2), (78.0, 2.8),
        (83.0, 2.2), (88.0, 1.9), (93.0, 1.9), (98.0, 2.2), (103.0, 2.8), (108.0, 3.4), (113.0, 3.6), (117.0, 3.5)]
BRANCHES = [
    ("SheepHill", 12, [(66.0, 4.3), (69.5, 5.7), (73.0, 6.5), (76.5, 6.8)], None),
    ("Orchard", 20, [(106.0, 4.6), (109.5, 5.9), (113.0, 6.6), (116.5, 6.9)], None),
]
HILLS = {
    "SheepHill": [(54, 3.2), (58, 3.6), (62, 4.4), (66, 5.6), (70, 6.9), (74, 7.6), (78, 7.8), (82, 7.0), (86, 5.0),
                  (90, 3.6), (94, 3.2)],
    "Orchard": [(96, 3.4), (100, 4.0), (104, 5.3), (108, 6.6), (112, 7.5), (116, 7.9), (120, 8.0), (124, 8.0)],
}
START = MAIN[1]
AREAS = [("CameraArea_Farmyard", 0.0, 44.0, -3.0, 20.0),
         ("CameraArea_Field", 42.0, 84.0, -3.0, 20.0),
         ("CameraArea_Pond", 82.0, WIDTH, -3.0, 20.0)]
BARN_X = 31.0
POND = (91.0, 7.2)  # centre x and half width of the pond behind the track

# --- palette: the forest's, with the farm's own reds and woods ----------------------------------
LINE = mf.LINE
BARN_RED, BARN_DARK, TRIM = "#c2523c", "#9a3b2c", "#f6efe0"
ROOF, ROOF_DARK = "#7a5a48", "#5e4436"
WOOD, WOOD_DARK = mf.WOOD, mf.WOOD_DARK
STRAW, STRAW_DARK = "#efcf6a", "#c9a243"
WATER, WATER_LIGHT, WATER_EDGE = mf.WATER, mf.WATER_LIGHT, mf.WATER_EDGE
FIELD_FAR = ["#d8ebc6", "#e6efc4", "#cfe5c0", "#e9e2bd"]
HEDGE_FAR = "#bcdcb0"
FIELD_NEAR = ["#b9dc9a", "#c6e2a0", "#aed592"]
HEDGE_NEAR = "#93c27c"


def ground_y(x):
    return hermite(MAIN, x)


# What the forest's ground, hill and waypoint helpers draw and link here (no stream to bridge).
LAYOUT = mf.Layout(MAIN, BRANCHES, HILLS, (-100.0, -99.0))


def path_point(x):
    """The point of the track's waypoint edges at x."""
    for (x0, y0), (x1, y1) in zip(MAIN, MAIN[1:]):
        if x0 <= x <= x1:
            return (x, y0 + (y1 - y0) * (x - x0) / (x1 - x0))
    raise ValueError(f"x {x} is off the track")


# --- the tiles ------------------------------------------------------------------------------------

def rolling(x, base, amps):
    return base + sum(a * math.sin(x * f + p) for a, f, p in amps)


def far_f(x):
    return rolling(x, 8.6, [(1.5, 0.07, 0.4), (0.7, 0.19, 1.9), (0.25, 0.45, 0.2)])


def near_f(x):
    return rolling(x, 6.2, [(1.1, 0.1, 1.3), (0.6, 0.26, 0.2), (0.2, 0.6, 2.4)])


def fields(f, x0, x1, colours, hedge, shade, rng, rows, depth):
    """Rolling hills cut into a patchwork of fields by hedgerows, the far ones paler."""
    out = [polygon(mf.band(f, x0, x1, 0, -1000), colours[0])]
    x = x0 - 4 + rng.uniform(0, 3)
    k = 0
    while x < x1 + 1:
        w = rng.uniform(5, 9)
        for r in range(rows):
            top, bottom = -depth * r - 0.15, -depth * (r + 1)
            xs = samples(max(x, x0 - 0.5), min(x + w, x1 + 0.5), 0.25)
            if len(xs) < 2:
                continue
            band = [(a, f(a) + top) for a in xs] + [(a, f(a) + bottom) for a in reversed(xs)]
            out.append(polygon(band, colours[(k + r) % len(colours)]))
            out.append(polyline([(a, f(a) + bottom) for a in xs], hedge, 0.18))
        lean = rng.uniform(-1.5, 1.5)  # hedges between fields run down the slope toward the viewer
        out.append(polyline([(x, f(x) - 0.15), (x + lean, f(x + lean) - depth * rows)], hedge, 0.16))
        x += w
        k += 1
    x = x0 - 0.5
    while x < x1 + 0.5:  # small round trees along the crest, each with a darker crown shadow
        r = rng.uniform(0.25, 0.45)
        y = f(x) + r * 0.6
        out.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{r:.2f}" fill="{hedge}"/>'
                   f'<circle cx="{x + r * 0.3:.2f}" cy="{y - r * 0.3:.2f}" r="{r * 0.6:.2f}" fill="{shade}"/>')
        x += rng.uniform(2.5, 6.0)
    return "".join(out)


def write_tile(name, content, x0, x1, y0, y1, ppu):
    return mf.write_tile(name, content, x0, x1, y0, y1, ppu, HERE, f"art/{NAME}")


def tiles():
    placed = {"far": [], "near": [], "hills": [], "ground": []}
    for i in range(6):
        x0, x1 = i * 20.0, (i + 1) * 20.0
        placed["far"].append(write_tile(f"fields_far_{i}", fields(far_f, x0, x1, FIELD_FAR, HEDGE_FAR, "#aed0a2", random.Random(10 + i),
                                                                  3, 1.4), x0, x1, 2.0, 11.0, 20))
        placed["near"].append(write_tile(f"fields_near_{i}", fields(near_f, x0, x1, FIELD_NEAR, HEDGE_NEAR, "#7fb36a",
                                                                    random.Random(20 + i), 2, 1.8), x0, x1, 0.0, 8.0, 25))
    placed["hills"] += mf.hill_tiles(LAYOUT, WIDTH, write_tile)
    for i in range(12):
        x0, x1 = i * 10.0, (i + 1) * 10.0
        top = max(ground_y(x) for x in samples(x0, x1)) + 0.6
        placed["ground"].append(write_tile(f"ground_{i}", mf.front_ground(x0, x1, random.Random(30 + i), LAYOUT),
                                           x0, x1, BOTTOM, top, 50))
    return placed


# --- props (100 px a unit, drawn y up around their pivot) ----------------------------------------

def write_prop(name, content, box, ppu=100):
    x0, y0, x1, y1 = box
    wpx, hpx = int(round((x1 - x0) * ppu)), int(round((y1 - y0) * ppu))
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{wpx}" height="{hpx}" '
                f'viewBox="{x0:.4f} {-y1:.4f} {x1 - x0:.4f} {y1 - y0:.4f}">\n'
                f'<g transform="scale(1,-1)">{content}</g>\n</svg>\n')
    with open(os.path.join(HERE, name + ".sprite.json"), "w") as f:
        f.write(json.dumps({"pivot": [round(-x0 / (x1 - x0), 4), round(-y0 / (y1 - y0), 4)], "pixelsPerUnit": ppu}) + "\n")
    return f"art/{NAME}/{name}"


def rect(x0, y0, x1, y1, fill, stroke=LINE, w=0.05):
    return polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], fill, stroke, w)


def ellipse(cx, cy, rx, ry, fill, stroke=LINE, w=0.05, extra=""):
    s = f' stroke="{stroke}" stroke-width="{w}"' if stroke else ""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{s}{extra}/>'


def barn():
    """The red barn: a gambrel roof, a hay loft door with hay peeking out, big braced doors."""
    out = [polygon([(-5.6, 5.0), (-4.6, 7.6), (0, 9.2), (4.6, 7.6), (5.6, 5.0)], ROOF, LINE, 0.06),
           polygon([(-5.0, 0), (5.0, 0), (5.0, 5.0), (4.2, 7.1), (0, 8.5), (-4.2, 7.1), (-5.0, 5.0)], BARN_RED, LINE, 0.06)]
    for x in [k * 0.5 - 4.75 for k in range(20)]:  # boards
        out.append(polyline([(x, 0.1), (x, 4.9)], BARN_DARK, 0.03, ' opacity="0.5"'))
    out.append(polyline([(-5.6, 5.0), (-4.6, 7.6), (0, 9.2), (4.6, 7.6), (5.6, 5.0)], ROOF_DARK, 0.16))
    out.append(rect(-1.1, 5.6, 1.1, 7.4, "#5e3328"))
    out.append(polygon([(-0.9, 5.6), (-0.6, 6.3), (0.0, 6.0), (0.5, 6.4), (0.9, 5.6)], STRAW, LINE, 0.04))
    out.append(rect(-1.25, 5.45, 1.25, 5.65, TRIM, LINE, 0.04))
    out.append(rect(-1.25, 7.4, 1.25, 7.6, TRIM, LINE, 0.04))
    for side in (-1, 1):
        x0, x1 = (-2.8, 0) if side < 0 else (0, 2.8)
        out.append(rect(x0, 0, x1, 3.8, BARN_RED, LINE, 0.06))
        out.append(polyline([(x0 + 0.12, 0.12), (x1 - 0.12, 3.68)], TRIM, 0.16))
        out.append(polyline([(x0 + 0.12, 3.68), (x1 - 0.12, 0.12)], TRIM, 0.16))
        out.append(polygon([(x0, 0), (x1, 0), (x1, 3.8), (x0, 3.8)], "none", TRIM, 0.18))
    out.append(rect(-3.0, 3.8, 3.0, 4.1, TRIM, LINE, 0.04))
    for x in (-4.1, 3.6):
        out.append(rect(x, 2.2, x + 0.6, 2.9, "#5e3328", TRIM, 0.1))
    return "".join(out)


def fence():
    """One span of the field's fence: two posts and two rails, 4 units wide from its left post."""
    out = []
    for y in (0.45, 0.95):
        out.append(rect(-0.1, y, 4.1, y + 0.18, WOOD, LINE, 0.04))
    for x in (0.0, 4.0):
        out.append(polygon([(x - 0.12, 0), (x + 0.12, 0), (x + 0.12, 1.25), (x, 1.35), (x - 0.12, 1.25)], WOOD_DARK, LINE, 0.04))
    return "".join(out)


def pond():
    hx = POND[1]
    out = [ellipse(0, 0, hx + 0.25, 1.45, "#8fbf6a", LINE, 0.05), ellipse(0, 0, hx, 1.25, WATER, WATER_EDGE, 0.06)]
    for k, (x, y, w) in enumerate([(-3.5, 0.4, 1.6), (1.5, 0.7, 2.2), (-0.8, -0.3, 1.8), (4.2, 0.1, 1.2)]):
        out.append(polyline([(x - w / 2, y), (x + w / 2, y)], WATER_LIGHT, 0.08))
    return "".join(out)


def lily():
    return (polygon([(0, 0)] + [(0.34 * math.cos(a), 0.14 * math.sin(a)) for a in
                                [math.radians(d) for d in range(20, 341, 20)]], "#5d9e43", LINE, 0.04)
            + ellipse(0.08, 0.12, 0.09, 0.07, "#f4a3c0", LINE, 0.03))


def reeds():
    out = []
    for k, (x, h) in enumerate([(-0.4, 1.6), (-0.15, 2.1), (0.1, 1.8), (0.35, 1.4), (0.55, 1.9)]):
        out.append(polyline([(x, 0), (x + 0.05 * (k - 2), h)], "#5d8f3c", 0.07))
        if k % 2 == 1:
            out.append(ellipse(x + 0.05 * (k - 2), h - 0.25, 0.07, 0.22, "#8a5a3b", LINE, 0.03))
    return "".join(out)


def hay_bale():
    return (ellipse(0, 0.55, 0.8, 0.55, STRAW, LINE, 0.05)
            + "".join(polyline([(x, 0.15), (x, 0.95)], STRAW_DARK, 0.05) for x in (-0.4, 0, 0.4))
            + ellipse(0.55, 0.55, 0.25, 0.5, STRAW_DARK, LINE, 0.04))


def hen_house():
    return (polygon([(-1.3, 1.6), (0, 2.5), (1.3, 1.6)], ROOF, LINE, 0.05)
            + rect(-1.1, 0.4, 1.1, 1.6, "#e8c07a") + rect(-0.3, 0.4, 0.3, 1.1, "#5e3328")
            + polyline([(-1.0, 0.4), (-1.0, 0.0)], WOOD_DARK, 0.12) + polyline([(1.0, 0.4), (1.0, 0.0)], WOOD_DARK, 0.12)
            + polygon([(0.3, 0.4), (1.4, -0.1), (1.5, 0.0), (0.4, 0.5)], WOOD, LINE, 0.03))


def pen():
    """The pig's low pen with its mud puddle."""
    out = [ellipse(0, 0.25, 1.8, 0.3, "#9a7048", LINE, 0.04)]
    for y in (0.35, 0.7):
        out.append(rect(-2.6, y, 2.6, y + 0.12, WOOD, LINE, 0.035))
    for x in (-2.5, -0.8, 0.8, 2.5):
        out.append(rect(x - 0.09, 0, x + 0.09, 0.95, WOOD_DARK, LINE, 0.035))
    return "".join(out)


def trough():
    return (polygon([(-0.9, 0.6), (0.9, 0.6), (0.7, 0.1), (-0.7, 0.1)], "#9aa3a8", LINE, 0.05)
            + polyline([(-0.8, 0.52), (0.8, 0.52)], WATER_LIGHT, 0.08)
            + rect(-0.65, 0, -0.5, 0.12, WOOD_DARK, LINE, 0.03) + rect(0.5, 0, 0.65, 0.12, WOOD_DARK, LINE, 0.03))


def windmill():
    """A far windmill on the fields: its tower (the sails turn on their own object)."""
    return polygon([(-0.6, 0), (0.6, 0), (0.35, 3.0), (-0.35, 3.0)], "#e6dcc8", LINE, 0.04) + polygon(
        [(-0.45, 3.0), (0, 3.6), (0.45, 3.0)], ROOF, LINE, 0.04)


def sails():
    out = []
    for a in (0, 90, 180, 270):
        r = math.radians(a)
        ca, sa = math.cos(r), math.sin(r)
        pts_ = [(0.1 * -sa, 0.1 * ca), (1.6 * ca - 0.1 * sa, 1.6 * sa + 0.1 * ca), (1.6 * ca + 0.3 * sa, 1.6 * sa - 0.3 * ca),
                (0.3 * ca + 0.3 * sa, 0.3 * sa - 0.3 * ca)]
        out.append(polygon(pts_, "#f6efe0", LINE, 0.04))
    return "".join(out) + ellipse(0, 0, 0.12, 0.12, ROOF)


def flying_swallow():
    body = (polygon([(-0.42, 0.02), (-0.7, 0.12), (-0.5, 0.0), (-0.7, -0.1)], "#2c3e6b", LINE, 0.03)
            + ellipse(0, 0, 0.28, 0.1, "#2c3e6b", LINE, 0.03) + ellipse(0.05, -0.04, 0.16, 0.05, "#f6efe0", None)
            + ellipse(0.28, 0.03, 0.09, 0.08, "#2c3e6b", LINE, 0.03) + ellipse(0.33, 0.0, 0.04, 0.03, "#c0392b", None))
    wing = polygon([(0.05, 0.02), (-0.2, 0.45), (-0.05, 0.5), (0.15, 0.05)], "#22325a", LINE, 0.03)
    return body, wing


def dragonfly():
    body = (polyline([(-0.35, 0), (0.2, 0)], "#3a8fb7", 0.07) + ellipse(0.24, 0, 0.06, 0.06, "#2c6f91", LINE, 0.02))
    wings = (ellipse(0.0, 0.12, 0.2, 0.05, "#e6f6ff", LINE, 0.02, ' opacity="0.8"')
             + ellipse(0.0, -0.12, 0.2, 0.05, "#e6f6ff", LINE, 0.02, ' opacity="0.8"'))
    return body, wings


def props():
    art = {"barn": write_prop("barn", barn(), (-5.7, -0.1, 5.7, 9.3)),
           "fence": write_prop("fence", fence(), (-0.2, -0.05, 4.2, 1.4)),
           "pond": write_prop("pond", pond(), (-POND[1] - 0.35, -1.55, POND[1] + 0.35, 1.55)),
           "lily": write_prop("lily", lily(), (-0.4, -0.2, 0.4, 0.25)),
           "reeds": write_prop("reeds", reeds(), (-0.5, -0.05, 0.7, 2.2)),
           "hay": write_prop("hay_bale", hay_bale(), (-0.9, -0.05, 0.9, 1.15)),
           "henhouse": write_prop("hen_house", hen_house(), (-1.6, -0.15, 1.6, 2.6)),
           "pen": write_prop("pig_pen", pen(), (-2.7, -0.1, 2.7, 1.0)),
           "trough": write_prop("trough", trough(), (-1.0, -0.05, 1.0, 0.7)),
           "windmill": write_prop("windmill", windmill(), (-0.65, -0.05, 0.65, 3.65)),
           "sails": write_prop("windmill_sails", sails(), (-1.75, -1.75, 1.75, 1.75))}
    body, wing = flying_swallow()
    art["swallow_body"] = write_prop("swallow_body", body, (-0.75, -0.15, 0.42, 0.15))
    art["swallow_wing"] = write_prop("swallow_wing", wing, (-0.25, -0.02, 0.2, 0.55))
    body, wings = dragonfly()
    art["dragonfly_body"] = write_prop("dragonfly_body", body, (-0.4, -0.08, 0.32, 0.08))
    art["dragonfly_wings"] = write_prop("dragonfly_wings", wings, (-0.22, -0.19, 0.22, 0.19))
    return art


# --- the scene ------------------------------------------------------------------------------

def tile_objs(ids, placed, kind, order):
    return mf.tile_objs(ids, placed, kind, order, BG)


def on_hill(name, x):
    return hermite(HILLS[name], x)


def scenery(ids, placed, art):
    sky = []
    for k in range(6):
        sky.append(sprite_obj(ids, f"Sky_{k}", "art/forest/sky", (k * 20 + 10, (BOTTOM + TOP) / 2), BG, 0))
        sky[-1]["scale"] = [20.2 / 0.8, (TOP - BOTTOM) / 27.0, 1]
    sky.append(sprite_obj(ids, "Sun", "art/forest/sun", (60, 17.5), BG, 1))
    for k, (x, y, s) in enumerate([(8, 16.0, 1.0), (24, 18.5, 0.8), (45, 15.5, 1.1), (72, 18.0, 0.9), (90, 15.8, 1.2),
                                   (108, 18.8, 0.9)]):
        sky.append(sprite_obj(ids, f"Cloud_{k}", "art/forest/cloud", (x, y), BG, 2, s, flip=k % 2 == 1))
    far = tile_objs(ids, placed, "far", 10)
    mill = (15.0, far_f(15.0) - 1.2)  # in a far field, below the crest
    far.append(sprite_obj(ids, "Windmill", art["windmill"], mill, BG, 11, 0.7))
    sail = sprite_obj(ids, "WindmillSails", art["sails"], (mill[0], mill[1] + 3.0 * 0.7), BG, 12, 0.7)
    sail["components"].append({"type": "RotationAnimation", "speed": -25})
    far.append(sail)
    near = tile_objs(ids, placed, "near", 20)
    hills = tile_objs(ids, placed, "hills", 30)
    ground = tile_objs(ids, placed, "ground", 50)

    farm = [sprite_obj(ids, "Barn", art["barn"], (BARN_X, ground_y(BARN_X) + 0.3), BG, 35),
            sprite_obj(ids, "HenHouse", art["henhouse"], (9.4, ground_y(9.4) + 0.35), BG, 42),
            sprite_obj(ids, "PigPen", art["pen"], (20.0, ground_y(20.0) + 0.38), BG, 46),
            sprite_obj(ids, "Trough", art["trough"], (53.5, ground_y(53.5) + 0.42), BG, 45)]
    for k, (x, s) in enumerate([(37.6, 1.0), (39.1, 0.85), (71.5, 0.9)]):
        farm.append(sprite_obj(ids, f"HayBale_{k}", art["hay"], (x, ground_y(x) + 0.38), BG, 44 - k % 2, s, flip=k == 1))
    # The field's fence: spans along the back of the track from the barn to the pond.
    x = 41.0
    k = 0
    while x < 80.0:
        farm.append(sprite_obj(ids, f"Fence_{k:02d}", art["fence"], (x, ground_y(x + 2) + 0.4), BG, 47))
        x += 4.0
        k += 1
    farm.append(sprite_obj(ids, "Pond", art["pond"], (POND[0], ground_y(POND[0]) + 1.1), BG, 43))
    for k, (x, s, flip) in enumerate([(POND[0] - POND[1] + 0.3, 1.0, False), (POND[0] + POND[1] - 0.6, 0.9, True),
                                      (POND[0] + 2.6, 0.7, False)]):
        farm.append(sprite_obj(ids, f"Reeds_{k}", art["reeds"], (x, ground_y(POND[0]) + 0.55 + 0.3 * (k == 2)), BG,
                               48 if k < 2 else 44, s, flip=flip))

    trees = []
    spots = [(2.0, "tree_oak", 1.0), (24.5, "tree_birch", 0.9), (44.5, "tree_oak", 1.1), (82.8, "tree_birch", 1.0),
             (100.0, "tree_oak", 1.0), (119.0, "tree_oak", 1.05)]
    for k, (x, kind, s) in enumerate(spots):
        trees.append(mf.life_scene.swaying(ids, f"Tree_{k:02d}", kind, (x, ground_y(x) + 0.15), BG, 40 + k % 2, s,
                                           flip=k % 2 == 0))
    for k, (hill, x, kind, s) in enumerate([("SheepHill", 62.0, "tree_oak", 0.7), ("SheepHill", 81.0, "tree_birch", 0.7),
                                            ("Orchard", 104.0, "tree_oak", 0.75), ("Orchard", 111.0, "tree_oak", 0.8),
                                            ("Orchard", 118.0, "tree_birch", 0.7)]):
        trees.append(mf.life_scene.swaying(ids, f"HillTree_{k:02d}", kind, (x, on_hill(hill, x) - 0.35), BG, 25 + k % 2, s,
                                           flip=k % 2 == 1))

    plants = []
    rng = random.Random(7)
    x, k = 3.0, 0
    kinds = [("grass", 0.9), ("flowers", 0.8), ("bush", 0.8), ("grass", 0.8), ("flowers", 0.9), ("rock", 0.6)]
    busy = [(8.0, 11.5), (17.0, 23.5), (25.5, 40.5), (POND[0] - POND[1] - 0.5, POND[0] + POND[1] + 0.5)]
    while x < WIDTH - 1:
        if not any(a < x < b for a, b in busy):
            kind, s = kinds[k % len(kinds)]
            place = (f"{kind.capitalize()}_{k:02d}", kind, (x, ground_y(x) + 0.28), BG, 45 + k % 3)
            if kind == "bush":
                plants.append(mf.life_scene.swaying(ids, *place, s, rng.random() < 0.5))
            else:
                plants.append(sprite_obj(ids, place[0], f"art/forest/{kind}", *place[2:], s * rng.uniform(0.85, 1.1),
                                         flip=rng.random() < 0.5))
            k += 1
        x += rng.uniform(2.4, 4.4)

    front = []
    x, k = 4.0, 0
    while x < WIDTH - 2:
        kind = ["grass", "flowers", "grass", "fern"][k % 4]
        s = {"grass": 0.8, "fern": 0.55, "flowers": 0.6}[kind]
        front.append(sprite_obj(ids, f"Front_{kind}_{k:02d}", f"art/forest/{kind}", (x, ground_y(x) - 0.75), FG, k % 3, s,
                                flip=k % 2 == 1))
        k += 1
        x += rng.uniform(5.0, 8.5)
    for k, x in enumerate([14.5, 60.0, 101.5]):  # a fence span in front of the track here and there
        front.append(sprite_obj(ids, f"FrontFence_{k}", art["fence"], (x, ground_y(x + 2) - 1.15), FG, 4, 0.9))
    return group(ids, "Scenery", [group(ids, "Sky", sky), group(ids, "FarFields", far), group(ids, "NearFields", near),
                                  group(ids, "Hills", hills), group(ids, "Trees", trees), group(ids, "Farm", farm),
                                  group(ids, "Plants", plants), group(ids, "Ground", ground), group(ids, "Front", front)])


def creatures(ids):
    """The tap objects, each where it lives: the hen by its house, the pig in its pen, the swallow
    on its nest under the barn's eaves, the cow and the horse behind the field's fence, the sheep on
    its hill, the duck on the pond and a dandelion clock on the orchard's knoll. Animals behind the
    fence draw behind it (44); those in front of it and the plants just in front of the ground's edge
    (46-52). Every collider stays above the track's sand, so presses on the track still walk."""
    by = {d.__name__: d for d in drawings.ALL}
    barn_base = ground_y(BARN_X) + 0.3
    # builder, root, order, its place on the walking network, scale (the mouse's size sets it)
    places = [
        ("hen", (12.0, ground_y(12.0) + 0.42), 48, path_point(11.0), 1.7),
        ("pig", (20.3, ground_y(20.3) + 0.62), 45, path_point(19.0), 1.6),
        ("swallow", (BARN_X - 3.9, barn_base + 4.55), 36, path_point(28.0), 1.4),
        ("cow", (47.0, ground_y(47.0) + 0.6), 44, path_point(44.0), 1.6),
        ("horse", (60.0, ground_y(60.0) + 0.62), 44, path_point(58.5), 1.45),
        ("sheep", (79.0, on_hill("SheepHill", 79.0) - 0.3), 28, (76.5, 6.8), 1.5),
        ("duck", (POND[0] + 1.6, ground_y(POND[0]) + 1.22), 46, path_point(88.0), 1.6),
        ("dandelion", (107.6, on_hill("Orchard", 107.6) - 0.3), 28, None, 1.6),
    ]
    out = []
    for name, pos, order, placement, scale in places:
        d = by[name]()
        d["creature"].art_scale = scale
        creature_kit.write_creature(d)
        if d["tab"]:
            out.append(creature_kit.tap_creature(ids, d, pos, BG, order, placement))
        else:
            out.append(no_card(creature_kit.tap_creature(ids, {**d, "tab": ""}, pos, BG, order, pos)))
    return group(ids, "Creatures", out)


def no_card(entry):
    """A tap object without a card: no card name, no lens mark, no index placement."""
    for comp in entry["components"]:
        if comp["type"] == "AnimationTrigger":
            comp.pop("tab")
            comp["hoverLens"] = False
    entry["children"] = [c for c in entry["children"]
                         if not any(k["type"] in ("LensMarker", "IndexCharacterPlacement") for k in c.get("components", []))]
    return entry


# --- ambient life -----------------------------------------------------------------------------

LIFE = "Animations/Pasture/Life"


def write_life_assets():
    loops = {"SwallowFly": life_kit.clip(0.3, [life_kit.track("SwallowFlyerWing", "localEulerAngles.z",
                                                              [(0, -35), (0.15, 30), (0.3, -35)])]),
             "DragonflyHover": life_kit.clip(0.12, [life_kit.track("DragonflyFlyerWings", "localScale.y",
                                                                   [(0, 1), (0.06, 0.3), (0.12, 1)])])}
    for name, doc in loops.items():
        doc["_generated"] = f"by content/art/{NAME}/make_{NAME}.py"
        life_kit.write_asset(f"{LIFE}/{name}", doc)
        ctrl = life_kit.loop_controller(name, f"{LIFE}/{name}")
        ctrl["_generated"] = doc["_generated"]
        life_kit.write_asset(f"{LIFE}/{name}Controller", ctrl)


def flyer(ids, name, art, body, wing, order, controller, scale):
    """A small flying thing: its body, and its wing (the clip beats it) drawn over it."""
    return {"id": ids(), "name": name, "scale": scale, "components": [
        {"type": "Animator", "id": ids(), "controller": {"asset": f"{LIFE}/{controller}"}}, {"type": "AnimatorStartOffset"}],
        "children": [
            {"id": ids(), "name": f"{name}Body", "components": [life_kit.sprite_component(art[body], BG, order)]},
            {"id": ids(), "name": wing, "position": [0.02, 0.02, 0],
             "components": [life_kit.sprite_component(art[WINGS[body]], BG, order)]}]}


WINGS = {"swallow_body": "swallow_wing", "dragonfly_body": "dragonfly_wings"}


def life(ids, art):
    """The farm's ambient life: swallows looping round the barn and over the field, a bird over the
    orchard, a dragonfly hovering over the pond, butterflies over the flowers, lily pads bobbing,
    fluff drifting, the windmill turning far off, flowers nodding; the tap animals breathe and
    look about in their idle clips."""
    write_life_assets()
    out = []
    loops = [("Swallow_0", (BARN_X, 12.0), [(-8, 0), (-4, 1.5), (2, 0.8), (7, -0.6), (4, -2.0), (-2, -1.2), (-6, -1.6)], 2.6),
             ("Swallow_1", (62.0, 10.5), [(-9, 0.5), (-3, 1.6), (4, 0.6), (9, -0.2), (5, -1.5), (-4, -1.0)], 3.0)]
    for name, origin, points, speed in loops:
        target = flyer(ids, f"{name}Flyer", art, "swallow_body", "SwallowFlyerWing", 53, "SwallowFlyController", 1.2)
        g, _ = mf.life_scene.mover(ids, name, origin, points, "Repeat", target, closed=True, speed=speed, moveOnAwake=True,
                                   flipX=True)
        out.append(g)
    fly = flyer(ids, "DragonflyFlyer", art, "dragonfly_body", "DragonflyFlyerWings", 53, "DragonflyHoverController", 1.3)
    g, _ = mf.life_scene.mover(ids, "Dragonfly", (POND[0] + 1.0, ground_y(POND[0]) + 2.3),
                               [(-3, 0), (-1.5, 0.5), (0, -0.2), (1.5, 0.6), (3, 0)], "PingPong", fly, speed=0.9,
                               moveOnAwake=True, flipX=True)
    out.append(g)
    out.append(mf.life_scene.bird(ids, (110.0, 13.0), [(-6, 0), (-2, 1.2), (3, 1.5), (7, 0.4), (4, -1.0), (-3, -0.9)]))
    for k, (x, pts_) in enumerate([(15.0, [(-2.5, 0), (-1.5, 0.8), (-0.5, -0.1), (0.5, 0.9), (1.5, 0), (2.5, 0.7)]),
                                   (97.0, [(-3, 0), (-2, 0.9), (-1, -0.1), (0, 0.8), (1, -0.2), (2, 0.9), (3, 0.1)])]):
        bf = mf.life_scene.butterfly(ids, (x, ground_y(x) + 1.6), pts_)
        bf["name"] = f"Butterfly_{k}"
        out.append(bf)
    for k, (dx, dy) in enumerate([(-4.0, 0.2), (1.2, 0.5), (3.8, -0.1)]):
        pad = sprite_obj(ids, f"LilyPad_{k}", art["lily"], (POND[0] + dx, ground_y(POND[0]) + 1.1 + dy), BG, 44)
        pad["components"].append({"type": "FloatingAnimation", "xFrequency": 0.2 + 0.05 * k, "xAmplitude": 0.05,
                                  "yFrequency": 0.5 + 0.1 * k, "yAmplitude": 0.025})
        out.append(pad)
    for k, (kind, x, y) in enumerate([("fluff", 16.0, 6.2), ("tuft", 50.0, 7.0), ("fluff", 66.0, 6.6),
                                      ("tuft", 95.0, 5.8), ("fluff", 112.0, 9.2)]):
        out.append(mf.life_scene.floater(ids, f"Floater_{k}", kind, (x, y), BG, 54, 0.23 + 0.04 * k, 0.6 + 0.1 * (k % 3),
                                         0.41 + 0.05 * (k % 4), 0.35, s=2.0 if kind == "fluff" else 1.8))
    for k, x in enumerate([5.5, 16.2, 42.6, 64.5, 82.0, 103.5]):
        out.append(mf.life_scene.colour_flower(ids, f"ColourFlower_{k}", (x, ground_y(x) + 0.3), 47, k % 4,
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
                    "children": mf.waypoint_entries(ids, LAYOUT)})
    objects.append({"id": ids(), "template": "Prefabs/Game/Mouse", "name": "Mouse", "layer": mf.MOUSE_LAYER,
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
