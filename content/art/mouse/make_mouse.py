#!/usr/bin/env python3
"""Writes the mouse's part pictures and the Mouse template from one drawing.

The mouse is drawn once, in "mouse space": SVG pixels at 200 per world unit,
origin between the feet, y down, facing right. Each part names the point it
turns about (hip, neck, ear base, tail root); this script cuts the drawing
into one SVG per part with that point as the sprite pivot, and writes the
template Prefabs/Game/Mouse with every part placed at its pivot, so the
animator's clips rotate legs about the hips and ears about their bases.

Run from anywhere: python3 content/art/mouse/make_mouse.py
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(CONTENT, "..", "tools"))
from content_json import dump  # noqa: E402
PPU = 200

FUR = "#b8957a"
FUR_DARK = "#9c7a62"
FUR_FAR = "#8f6f59"
LINE = "#5b4034"
BELLY = "#f1dfcb"
PINK = "#f2a7a0"
PINK_DEEP = "#e07f7a"
SCARF = "#e4574c"
SCARF_LIGHT = "#f7c35f"


def outlined(shapes, fill, width=7, line=LINE):
    """The shapes drawn as one silhouette: a wide outline pass under a fill pass."""
    under = "".join(s.format(fill=line, extra=f'stroke="{line}" stroke-width="{width}" stroke-linejoin="round"')
                    for s in shapes)
    over = "".join(s.format(fill=fill, extra="") for s in shapes)
    return under + over


def leg(hx, hy, color, foot=34):
    """A leg hanging from the hip (hx, hy) down to the ground, foot pointing right."""
    length = -hy
    shapes = [
        f'<path d="M{hx - 15} {hy} L{hx + 15} {hy} L{hx + 12} {hy + length - 10} L{hx - 11} {hy + length - 10} Z" '
        'fill="{fill}" {extra}/>',
        f'<ellipse cx="{hx + 9}" cy="{-9}" rx="{foot / 2 + 4}" ry="10" fill="{{fill}}" {{extra}}/>',
    ]
    return outlined(shapes, color, width=6)


def tail():
    d = "M-108 -92 C-170 -70 -230 -40 -272 -74 C-305 -102 -300 -150 -262 -162 C-240 -168 -228 -150 -240 -138"
    return (f'<path d="{d}" fill="none" stroke="{LINE}" stroke-width="22" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{PINK}" stroke-width="13" stroke-linecap="round"/>')


def body():
    silhouette = outlined([
        '<ellipse cx="-8" cy="-118" rx="122" ry="86" fill="{fill}" {extra}/>',
        '<ellipse cx="-95" cy="-98" rx="52" ry="58" fill="{fill}" {extra}/>',
    ], FUR)
    belly = '<ellipse cx="34" cy="-92" rx="66" ry="46" fill="%s"/>' % BELLY
    haunch = ('<path d="M-140 -96 C-132 -140 -76 -150 -52 -112" fill="none" stroke="%s" stroke-width="5" '
              'stroke-linecap="round" opacity="0.55"/>' % LINE)
    return silhouette + belly + haunch


def scarf():
    """A red scarf around the neck; drawn over the chin so it wraps the neck."""
    return (
        outlined([
            '<path d="M40 -152 C66 -136 96 -128 124 -136 L128 -114 C98 -104 64 -110 36 -128 Z" fill="{fill}" {extra}/>',
            '<path d="M62 -124 C48 -100 28 -84 4 -78 C0 -94 14 -114 40 -128 Z" fill="{fill}" {extra}/>',
        ], SCARF, width=6)
        + f'<path d="M48 -138 C72 -124 98 -118 120 -124" fill="none" stroke="{SCARF_LIGHT}" stroke-width="6" '
          'stroke-linecap="round"/>'
        + f'<circle cx="22" cy="-94" r="5" fill="{SCARF_LIGHT}"/>'
    )


def head():
    silhouette = outlined([
        '<ellipse cx="100" cy="-186" rx="70" ry="60" fill="{fill}" {extra}/>',
        '<ellipse cx="162" cy="-170" rx="44" ry="30" fill="{fill}" {extra}/>',
    ], FUR)
    muzzle = f'<ellipse cx="160" cy="-160" rx="34" ry="18" fill="{BELLY}"/>'
    cheek = f'<ellipse cx="112" cy="-160" rx="16" ry="11" fill="{PINK_DEEP}" opacity="0.45"/>'
    eye = (f'<ellipse cx="134" cy="-196" rx="13" ry="16" fill="#2b1d18"/>'
           '<circle cx="139" cy="-202" r="5" fill="#ffffff"/><circle cx="130" cy="-189" r="2.2" fill="#ffffff"/>')
    brow = f'<path d="M120 -222 C130 -228 142 -228 150 -222" fill="none" stroke="{LINE}" stroke-width="4" stroke-linecap="round"/>'
    nose = outlined(['<circle cx="204" cy="-174" r="12" fill="{fill}" {extra}/>'], PINK_DEEP, width=5)
    nose += '<circle cx="200" cy="-178" r="3.5" fill="#ffffff" opacity="0.8"/>'
    mouth = f'<path d="M176 -150 C182 -144 190 -144 194 -150" fill="none" stroke="{LINE}" stroke-width="4" stroke-linecap="round"/>'
    whiskers = "".join(
        f'<path d="M178 -{y0} C196 -{y0 + 4} 214 -{y1} 232 -{y1 + d}" fill="none" stroke="{LINE}" stroke-width="3" '
        'stroke-linecap="round" opacity="0.8"/>'
        for y0, y1, d in ((172, 184, 4), (166, 168, 0), (160, 150, -6)))
    return silhouette + muzzle + cheek + eye + brow + nose + mouth + whiskers


def eyelid():
    return (f'<ellipse cx="134" cy="-196" rx="16" ry="19" fill="{FUR}"/>'
            f'<path d="M119 -194 C128 -186 140 -186 150 -194" fill="none" stroke="{LINE}" stroke-width="4" '
            'stroke-linecap="round"/>')


def ear(cx, cy, r, outer, inner):
    return outlined([f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{{fill}}" {{extra}}/>'], outer) + \
        f'<circle cx="{cx + 4}" cy="{cy + 2}" r="{r * 0.62:.1f}" fill="{inner}"/>'


def yawn_mouth():
    """The open mouth of a yawn, drawn over the closed one."""
    return outlined(['<ellipse cx="184" cy="-148" rx="11" ry="14" fill="{fill}" {extra}/>'], "#7a3340", width=5) + \
        f'<ellipse cx="185" cy="-141" rx="6" ry="5" fill="{PINK}"/>'


def magnifier():
    """The mouse's own little magnifier: a wooden handle from the raised front paw up to a glass
    in front of its eye (the same make as the player's lens)."""
    handle = outlined(['<path d="M124 -78 L132 -74 L167 -170 L159 -175 Z" fill="{fill}" {extra}/>'], "#b5764a", width=6)
    collar = outlined(['<path d="M156 -168 L168 -164 L171 -174 L159 -178 Z" fill="{fill}" {extra}/>'], "#f2c35a", width=5)
    glass = (f'<circle cx="172" cy="-196" r="20" fill="#dff3fb" fill-opacity="0.5"/>'
             f'<circle cx="172" cy="-196" r="23" fill="none" stroke="{LINE}" stroke-width="12"/>'
             '<circle cx="172" cy="-196" r="23" fill="none" stroke="#b5764a" stroke-width="5"/>'
             '<path d="M160 -202 C162 -210 168 -214 175 -214" fill="none" stroke="#ffffff" stroke-width="4" '
             'stroke-linecap="round"/>')
    return handle + collar + glass


# name, parent, svg content, bounding box (x0, y0, x1, y1), pivot (x, y), sorting order
PARTS = [
    ("Tail", "Art", tail(), (-320, -185, -95, -55), (-108, -92), 1),
    ("LegBackFar", "Art", leg(-60, -62, FUR_FAR), (-85, -75, -25, 4), (-60, -62), 2),
    ("LegFrontFar", "Art", leg(40, -62, FUR_FAR), (15, -75, 75, 4), (40, -62), 2),
    ("LegBack", "Art", leg(-92, -62, FUR_DARK), (-117, -75, -57, 4), (-92, -62), 3),
    ("LegFront", "Art", leg(66, -62, FUR_DARK), (41, -75, 101, 4), (66, -62), 3),
    ("Body", "Art", body(), (-156, -212, 128, -26), (-8, -34), 4),
    # The near front leg again, drawn over the body: shown only while it reaches up to scratch.
    ("ScratchLeg", "Art", leg(66, -62, FUR_DARK), (41, -75, 101, 4), (66, -62), 5),
    ("Scarf", "Art/Body", scarf(), (-6, -160, 136, -66), (80, -128), 7),
    ("EarBack", "Art/Head", ear(70, -246, 40, FUR_FAR, PINK_DEEP), (24, -292, 116, -200), (80, -214), 5),
    ("Head", "Art", head(), (22, -252, 242, -120), (70, -150), 6),
    ("Eyelid", "Art/Head", eyelid(), (114, -219, 154, -173), (134, -196), 8),
    ("Mouth", "Art/Head", yawn_mouth(), (168, -168, 200, -130), (184, -148), 8),
    ("EarFront", "Art/Head", ear(112, -256, 48, FUR, PINK), (58, -310, 166, -202), (106, -222), 9),
    ("Magnifier", "Art", magnifier(), (116, -226, 202, -68), (128, -76), 10),
]


WOOD = "#b5764a"
WOOD_DARK = "#8e5a38"
WOOD_LIGHT = "#d99a66"


def boat():
    """The mouse's rowing boat seen from the side, its keel just under the mouse's feet; the scene
    can show the same picture (art/mouse/boat at the mouse's scale) where the boat waits."""
    hull = outlined(['<path d="M-196 -76 L206 -84 C196 -24 150 30 88 40 L-118 40 C-166 30 -190 -22 -196 -76 Z" '
                     'fill="{fill}" {extra}/>'], WOOD)
    planks = "".join(f'<path d="M{x0} {y} C-60 {y + 6} 60 {y + 6} {x1} {y - 2}" fill="none" stroke="{WOOD_DARK}" '
                     'stroke-width="5" stroke-linecap="round" opacity="0.7"/>'
                     for x0, x1, y in ((-186, 196, -40), (-160, 170, -4)))
    rim = outlined(['<path d="M-202 -90 L212 -98 L210 -76 L-198 -70 Z" fill="{fill}" {extra}/>'], WOOD_LIGHT, width=6)
    lock = outlined(['<circle cx="40" cy="-84" r="11" fill="{fill}" {extra}/>'], SCARF_LIGHT, width=5)
    return hull + planks + rim + lock


def oar():
    """One oar, turning in its lock on the rim: the handle in the mouse's paws, the blade in the water."""
    pole = outlined(['<path d="M-36 -152 L-26 -160 L176 40 L166 48 Z" fill="{fill}" {extra}/>'], WOOD_LIGHT, width=6)
    blade = outlined(['<ellipse cx="182" cy="54" rx="34" ry="13" transform="rotate(45 182 54)" fill="{fill}" {extra}/>'],
                     WOOD, width=6)
    return pole + blade


# The boat hangs from the root, not from Art, so the mouse can hop in and out while it stays put.
BOAT_PARTS = [
    ("MouseBoat", "", boat(), (-210, -106, 220, 50), (0, 0), 11),
    ("MouseOar", "MouseBoat", oar(), (-48, -170, 226, 78), (40, -84), 12),
]


def write_part(name, content, box, pivot):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{x0} {y0} {w} {h}">\n'
           f'{content}\n</svg>\n')
    base = os.path.join(HERE, name.lower())
    with open(base + ".svg", "w") as f:
        f.write(svg)
    side = {"pivot": [round((pivot[0] - x0) / w, 4), round((y1 - pivot[1]) / h, 4)], "pixelsPerUnit": PPU}
    with open(base + ".sprite.json", "w") as f:
        f.write(json.dumps(side) + "\n")


def local(pivot, parent_pivot):
    return [round((pivot[0] - parent_pivot[0]) / PPU, 4), round(-(pivot[1] - parent_pivot[1]) / PPU, 4), 0]


def boat_entry(new_id):
    """The boat under the root at the art's scale, hidden until the mouse gets in."""
    (name, _, _, _, pivot, order), (oar_name, _, _, _, oar_pivot, oar_order) = BOAT_PARTS
    sprite = lambda n, o: [{"type": "SpriteRenderer", "sprite": {"asset": f"art/mouse/{n.lower()}"},  # noqa: E731
                            "sortingLayerName": "Default", "sortingOrder": o}]
    return {"id": new_id(), "name": name, "active": False, "scale": 1.3, "components": sprite(name, order),
            "children": [{"id": new_id(), "name": oar_name, "position": local(oar_pivot, pivot),
                          "components": sprite(oar_name, oar_order)}]}


def template():
    """The Mouse template: root with movement, animation, sound and its trigger collider."""
    pivots = {p[0]: p[4] for p in PARTS}
    pivots["Art"] = (0, 0)
    next_id = [10]

    def new_id():
        next_id[0] += 1
        return next_id[0]

    def part_entry(name, parent, pivot, order):
        return {"id": new_id(), "name": name, "position": local(pivot, pivots[parent.split("/")[-1]]),
                "components": [{"type": "SpriteRenderer", "sprite": {"asset": f"art/mouse/{name.lower()}"},
                                "sortingLayerName": "Default", "sortingOrder": order}],
                "children": []}

    art = {"id": 3, "name": "Art", "_note": "art scale lives here: facing writes the root's scale",
           "scale": 1.3, "children": []}
    entries = {"Art": art}
    for name, parent, _, _, pivot, order in PARTS:
        entry = part_entry(name, parent, pivot, order)
        if name in ("Eyelid", "Magnifier", "ScratchLeg", "Mouth"):
            entry["active"] = False
        entries[name] = entry
    # Children in drawing order; the head's children follow it.
    for name, parent, *_ in PARTS:
        if parent == "Art":
            art["children"].append(entries[name])
    for name, parent, *_ in PARTS:
        if parent != "Art":
            entries[parent.split("/")[-1]]["children"].append(entries[name])
    for e in entries.values():
        if "children" in e and not e["children"]:
            del e["children"]
    root = {
        "id": 1, "name": "Mouse", "tag": "Player", "layer": 2,
        "components": [
            {"type": "Animator", "id": 4, "controller": {"asset": "Animations/Mouse/Mouse"}},
            {"type": "AudioSource", "id": 5, "loop": True, "volume": 0.55},
            {"type": "AudioSource", "id": 6, "loop": False, "volume": 0.5},
            {"type": "BoxCollider2D", "id": 7, "size": [0.2, 0.3], "offset": [0, 0.15], "isTrigger": True,
             "_note": "small: the camera area the mouse stands in is the one it entered last"},
            {"type": "Rigidbody2D", "id": 8, "bodyType": "Kinematic", "gravityScale": 0},
            {"type": "CharacterMovementController", "id": 9,
             "clickPointerTemplate": {"template": "Prefabs/Game/ClickPointer"},
             "speed": 7.0, "maximalGraphDistance": 30, "rotateCharacter": True,
             "animator": {"ref": 4}, "audioMovement": {"ref": 5}, "audioMovementEnd": {"ref": 6}},
            {"type": "CharacterIdle", "id": 10, "animator": {"ref": 4}, "characterMovementController": {"ref": 9},
             "_note": "every idle clip ends in IdleFinished, which picks the next idle"},
        ],
        "children": [art, boat_entry(new_id)],
    }
    doc = {"_generated": "by content/art/mouse/make_mouse.py; change the drawing there", "object": root}
    path = os.path.join(CONTENT, "Resources", "Prefabs", "Game", "Mouse.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(dump(doc) + "\n")


def curve(keys, interpolation="Smooth"):
    return {"keys": [{"time": t, "value": v} for t, v in keys], "interpolation": interpolation}


def clip_curve(path, prop, keys, interpolation="Smooth"):
    return {"path": path, "property": prop, "curve": curve(keys, interpolation)}


def write_asset(rel, doc):
    path = os.path.join(CONTENT, "Resources", rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(dump(doc) + "\n")


GEN = "by content/art/mouse/make_mouse.py"
LIMBS = ["Tail", "LegBackFar", "LegFrontFar", "LegBack", "LegFront", "Body", "Head", "Head/EarFront", "Head/EarBack", "Body/Scarf", "ScratchLeg"]
FLAGS = ["Art/Head/Eyelid", "Art/Head/Mouth", "Art/ScratchLeg", "Art/Magnifier", "MouseBoat", "MouseBoat/MouseOar"]


def rest_positions():
    pivots = {p[0]: p[4] for p in PARTS}
    parents = {p[0]: p[1].split("/")[-1] for p in PARTS}
    pivots["Art"] = (0, 0)
    return {name: local(pivots[name], pivots[parents[name]]) for name in parents}


def rotate(v, degrees):
    a = math.radians(degrees)
    return (v[0] * math.cos(a) - v[1] * math.sin(a), v[0] * math.sin(a) + v[1] * math.cos(a))


def four_legs():
    """The drawing as it is: every animated property at rest. Every clip writes all of these, so a
    state never keeps a leg or a flag from the one before."""
    rest = rest_positions()
    pose = {("Art", "localPosition.x"): 0, ("Art", "localPosition.y"): 0, ("Art", "localEulerAngles.z"): 0,
            ("Art/Body", "localScale.y"): 1, ("Art/Head", "localScale.x"): 1,
            ("Art/Magnifier", "localScale.x"): 1, ("Art/Magnifier", "localScale.y"): 1,
            ("Art/Magnifier", "localEulerAngles.z"): 0, ("MouseBoat/MouseOar", "localEulerAngles.z"): 0}
    for limb in LIMBS:
        x, y, _ = rest[limb.split("/")[-1]]
        pose[("Art/" + limb, "localPosition.x")] = x
        pose[("Art/" + limb, "localPosition.y")] = y
        pose[("Art/" + limb, "localEulerAngles.z")] = 0
    for flag in FLAGS:
        pose[(flag, "active")] = 0
    return pose


def sat_up(pose, lean, hind=(-0.4, 0.22), head_angle=10, arms=55):
    """The body turned up by `lean` degrees about its hind end: the head rides on the neck, the
    front legs become arms hanging forward, the tail lies on the ground behind."""
    rest = rest_positions()
    out = dict(pose)
    body = rest["Body"][:2]

    def carried(point):  # where a point of the body goes when the body turns about `hind`
        r = rotate((point[0] - hind[0], point[1] - hind[1]), lean)
        return (hind[0] + r[0], hind[1] + r[1])

    def place(path, point, angle):
        out[(path, "localPosition.x")], out[(path, "localPosition.y")] = (round(c, 4) for c in carried(point))
        out[(path, "localEulerAngles.z")] = angle

    place("Art/Body", body, lean)
    place("Art/Head", rest["Head"][:2], head_angle)
    out[("Art/Body/Scarf", "localEulerAngles.z")] = round(-lean * 0.6)
    # The head sits up on the neck with the scarf under its chin, not across the cheek.
    out[("Art/Head", "localPosition.x")] = round(out[("Art/Head", "localPosition.x")] + 0.14, 4)
    out[("Art/Head", "localPosition.y")] = round(out[("Art/Head", "localPosition.y")] + 0.1, 4)
    place("Art/LegFront", rest["LegFront"][:2], lean + arms - 90 + 35)
    place("Art/ScratchLeg", rest["LegFront"][:2], lean + arms - 90 + 35)
    place("Art/LegFrontFar", rest["LegFrontFar"][:2], lean + arms - 90 + 20)
    place("Art/Tail", rest["Tail"][:2], lean - 60)
    return out


def swimming(pose):
    """Low in the water, head up, legs trailing back ready to paddle."""
    out = dict(pose)
    out[("Art", "localPosition.y")] = -0.6
    out[("Art", "localEulerAngles.z")] = 8
    # Front paws reach forward, hind legs kick back: stretched out, not standing in the water.
    for leg, angle in (("LegFront", 55), ("LegFrontFar", 40), ("LegBack", -60), ("LegBackFar", -45)):
        out[("Art/" + leg, "localEulerAngles.z")] = angle
    out[("Art/Tail", "localEulerAngles.z")] = 22
    out[("Art/Head", "localEulerAngles.z")] = 10
    return out


def in_boat(pose):
    """Sitting on the thwart, paws on the oar, the boat shown."""
    out = sat_up(pose, 40, arms=80)
    out[("Art", "localPosition.y")] = -0.16
    out[("Art", "localPosition.x")] = -0.1
    out[("MouseBoat", "active")] = 1
    out[("MouseBoat/MouseOar", "active")] = 1
    return out


FOUR = four_legs()
UPRIGHT = sat_up(FOUR, 62)
SWIM = swimming(FOUR)
BOAT = in_boat(FOUR)


def clip(rel, length, loop, pose, curves, event=None):
    """A clip over `pose`: `curves` maps (path, property) to keys given as offsets from the pose
    (flags and properties marked absolute as they are); everything else holds the pose."""
    out = []
    for key, value in pose.items():
        keys = curves.get(key)
        if keys is None:
            out.append(clip_curve(key[0], key[1], [(0, value)], "Constant" if key[1] == "active" else "Smooth"))
        elif key[1] == "active":
            out.append(clip_curve(key[0], key[1], keys, "Constant"))
        else:
            out.append(clip_curve(key[0], key[1], [(t, round(value + v, 4)) for t, v in keys]))
    doc = {"type": "AnimationClip", "_generated": GEN, "length": length, "loop": loop, "curves": out}
    if event:
        # On a looping clip just before the wrap, so each pass calls it once.
        doc["events"] = [{"time": round(length - 0.02, 3) if loop else length, "function": event}]
    write_asset("Animations/Mouse/" + rel, doc)
    return "Animations/Mouse/" + rel


def between(a, b, keys):
    """Offsets from pose `a` that move every property to pose `b` on the timeline `keys`
    [(time, share of the way, extra offsets)]."""
    curves = {}
    for key, va in a.items():
        if key[1] == "active":
            continue
        vb = b[key]
        curves[key] = [(t, share * (vb - va) + extra.get(key, 0)) for t, share, extra in keys]
    return curves


def idle_curves(length=2.4):
    L = length
    return {
        ("Art/Body", "localScale.y"): [(0, 0), (L / 2, 0.035), (L, 0)],
        ("Art/Head", "localPosition.y"): [(0, 0), (L / 2, 0.018), (L, 0)],
        ("Art/Head", "localEulerAngles.z"): [(0, 0), (L / 4, 1.5), (L * 3 / 4, -1.5), (L, 0)],
        ("Art/Head/EarFront", "localEulerAngles.z"): [(0, 0), (1.5, 0), (1.6, -16), (1.7, 5), (1.8, -6), (1.9, 0), (L, 0)],
        ("Art/Head/EarBack", "localEulerAngles.z"): [(0, 0), (1.55, 0), (1.68, 10), (1.85, 0), (L, 0)],
        ("Art/Tail", "localEulerAngles.z"): [(0, 0), (0.8, 7), (1.6, -5), (L, 0)],
        ("Art/Head/Eyelid", "active"): [(0, 0), (2.0, 1), (2.14, 0)],
    }


def variation_curves(n, arm):
    """The four things the mouse does now and then when standing still; `arm` is the front leg
    that reaches up (the near one)."""
    if n == 1:  # tips its head down to the raised paw and scratches behind its ear
        up = 122  # degrees: the paw just reaches the ear of the tipped head
        shake = [(0, 0), (0.3, up)] + [(0.3 + 0.09 * i, up + (9 if i % 2 else -5)) for i in range(1, 14)] + \
            [(1.6, up), (1.9, 0)]
        return 1.9, {
            (arm, "localEulerAngles.z"): shake,
            ("Art/ScratchLeg", "localEulerAngles.z"): shake,
            ("Art/ScratchLeg", "active"): [(0, 0), (0.15, 1), (1.75, 0)],
            ("Art/Head", "localEulerAngles.z"): [(0, 0), (0.3, -30), (1.6, -30), (1.9, 0)],
            ("Art/Head/EarFront", "localEulerAngles.z"): [(0, 0), (0.3, 8)] +
            [(0.3 + 0.09 * i, 8 + (10 if i % 2 else -4)) for i in range(1, 14)] + [(1.6, 8), (1.9, 0)],
            ("Art/Head/Eyelid", "active"): [(0, 0), (0.35, 1), (1.55, 0)],
        }
    if n == 2:  # sniffs the air: nose forward, quick little nods
        nods = [(0, 0), (0.3, -8)] + [(0.3 + 0.12 * i, -8 + (4 if i % 2 else 0)) for i in range(1, 10)] + \
            [(1.6, -8), (1.9, 0)]
        return 1.9, {
            ("Art/Head", "localEulerAngles.z"): nods,
            ("Art/Head", "localPosition.x"): [(0, 0), (0.3, 0.05), (1.6, 0.05), (1.9, 0)],
            ("Art/Head/EarFront", "localEulerAngles.z"): [(0, 0), (0.3, -10), (1.6, -10), (1.9, 0)],
            ("Art/Head/EarBack", "localEulerAngles.z"): [(0, 0), (0.3, -8), (1.6, -8), (1.9, 0)],
        }
    if n == 3:  # a big yawn and a stretch, eyes shut
        return 2.2, {
            ("Art/Head", "localEulerAngles.z"): [(0, 0), (0.5, 22), (1.5, 24), (2.0, 0), (2.2, 0)],
            ("Art/Head", "localPosition.y"): [(0, 0), (0.5, 0.03), (1.5, 0.03), (2.0, 0)],
            ("Art/Body", "localScale.y"): [(0, 0), (0.5, 0.08), (1.5, 0.08), (2.0, 0)],
            ("Art/Tail", "localEulerAngles.z"): [(0, 0), (0.5, 18), (1.5, 18), (2.0, 0)],
            ("Art/Head/Eyelid", "active"): [(0, 0), (0.4, 1), (1.7, 0)],
            ("Art/Head/Mouth", "active"): [(0, 0), (0.45, 1), (1.6, 0)],
        }
    # looks back over its shoulder, then ahead again
    return 2.2, {
        ("Art/Head", "localScale.x"): [(0, 0), (0.35, 0), (0.5, -2), (1.5, -2), (1.65, 0), (2.2, 0)],
        ("Art/Head", "localEulerAngles.z"): [(0, 0), (0.35, 6), (0.5, 6), (1.0, 10), (1.5, 6), (1.65, 6), (2.2, 0)],
        ("Art/Tail", "localEulerAngles.z"): [(0, 0), (0.6, -8), (1.4, 8), (2.2, 0)],
    }


def walk_curves(t=0.32):
    h, q = t / 2, t / 4
    return {
        ("Art/LegFront", "localEulerAngles.z"): [(0, 32), (h, -32), (t, 32)],
        ("Art/LegBackFar", "localEulerAngles.z"): [(0, 32), (h, -32), (t, 32)],
        ("Art/LegBack", "localEulerAngles.z"): [(0, -32), (h, 32), (t, -32)],
        ("Art/LegFrontFar", "localEulerAngles.z"): [(0, -32), (h, 32), (t, -32)],
        ("Art/Body", "localPosition.y"): [(0, 0), (q, 0.05), (h, 0), (h + q, 0.05), (t, 0)],
        ("Art/Body", "localEulerAngles.z"): [(0, -2), (t, -2)],
        ("Art/Head", "localPosition.y"): [(0, 0), (q, 0.04), (h, 0), (h + q, 0.04), (t, 0)],
        ("Art/Head", "localEulerAngles.z"): [(0, -4), (h, -2), (t, -4)],
        ("Art/Head/EarFront", "localEulerAngles.z"): [(0, 12), (h, 6), (t, 12)],
        ("Art/Head/EarBack", "localEulerAngles.z"): [(0, 10), (h, 5), (t, 10)],
        ("Art/Tail", "localEulerAngles.z"): [(0, 12), (q, 20), (h, 12), (h + q, 4), (t, 12)],
    }


def upright_walk_curves(t=0.4):
    """On the hind legs: long strides, the arms swinging against them, a bob on every step."""
    h, q = t / 2, t / 4
    curves = {
        ("Art/LegBack", "localEulerAngles.z"): [(0, -30), (h, 30), (t, -30)],
        ("Art/LegBackFar", "localEulerAngles.z"): [(0, 30), (h, -30), (t, 30)],
        ("Art/LegFront", "localEulerAngles.z"): [(0, 14), (h, -14), (t, 14)],
        ("Art/LegFrontFar", "localEulerAngles.z"): [(0, -14), (h, 14), (t, -14)],
        ("Art/Tail", "localEulerAngles.z"): [(0, 0), (q, 6), (h, 0), (h + q, -6), (t, 0)],
        ("Art/Head/EarFront", "localEulerAngles.z"): [(0, 10), (h, 4), (t, 10)],
        ("Art/Head/EarBack", "localEulerAngles.z"): [(0, 8), (h, 3), (t, 8)],
    }
    for part in ("Body", "Head", "LegFront", "LegFrontFar", "Tail"):
        curves[("Art/" + part, "localPosition.y")] = [(0, 0), (q, 0.04), (h, 0), (h + q, 0.04), (t, 0)]
    return curves


def paddle_curves(t, swing, bob):
    """Dog paddle: front and hind pairs stroking against each other."""
    h, q = t / 2, t / 4
    return {
        ("Art/LegFront", "localEulerAngles.z"): [(0, swing), (h, -swing), (t, swing)],
        ("Art/LegBackFar", "localEulerAngles.z"): [(0, swing), (h, -swing), (t, swing)],
        ("Art/LegBack", "localEulerAngles.z"): [(0, -swing), (h, swing), (t, -swing)],
        ("Art/LegFrontFar", "localEulerAngles.z"): [(0, -swing), (h, swing), (t, -swing)],
        ("Art", "localPosition.y"): [(0, 0), (q, bob), (h, 0), (h + q, bob), (t, 0)],
        ("Art/Tail", "localEulerAngles.z"): [(0, 0), (h, 10), (t, 0)],
        ("Art/Head/EarFront", "localEulerAngles.z"): [(0, 8), (t, 8)],
    }


def rowing_curves(t=0.9):
    """A stroke: lean back pulling the oar through the water, then reach forward again."""
    h = t / 2
    return {
        ("MouseBoat/MouseOar", "localEulerAngles.z"): [(0, -18), (h, 22), (t, -18)],
        ("Art/Body", "localEulerAngles.z"): [(0, -6), (h, 8), (t, -6)],
        ("Art/Head", "localEulerAngles.z"): [(0, -6), (h, 6), (t, -6)],
        ("Art/LegFront", "localEulerAngles.z"): [(0, 20), (h, -14), (t, 20)],
        ("Art/LegFrontFar", "localEulerAngles.z"): [(0, 20), (h, -14), (t, 20)],
        ("Art/Head/EarFront", "localEulerAngles.z"): [(0, 6), (h, 12), (t, 6)],
    }


def boat_clips():
    """Getting in: a hop up out of the water and down onto the seat, the boat shown from the first
    frame (the scene's own boat hides 0.1 s later). Getting out: a hop and a dive behind the boat,
    which stays shown until the scene's boat shows again 1.66 s later."""
    up = {("Art", "localPosition.y"): 0.55}
    jump_in = between(SWIM, BOAT, [(0, 0, {}), (0.25, 0.6, up), (0.5, 1, {}), (0.6, 1, {})])
    jump_in[("MouseBoat", "active")] = [(0, 1)]
    jump_in[("MouseBoat/MouseOar", "active")] = [(0, 1)]
    dive = {("Art", "localEulerAngles.z"): -70, ("Art", "localPosition.y"): -0.3}
    jump_out = between(BOAT, SWIM, [(0, 0, {}), (0.3, 0.3, {("Art", "localPosition.y"): 0.5}),
                                    (0.65, 0.8, dive), (1.1, 1, {}), (1.66, 1, {})])
    jump_out[("MouseBoat", "active")] = [(0, 1)]
    jump_out[("MouseBoat/MouseOar", "active")] = [(0, 1)]
    return {"BoatJumpIn": clip("BoatJumpIn", 0.6, False, SWIM, jump_in),
            "BoatJumpOut": clip("BoatJumpOut", 1.66, False, BOAT, jump_out)}


def lens_clips():
    """The magnifier pose: the front paw comes up with the magnifier before the eye (LensUp), stays
    there with a little sway (LensHold) and goes down again (LensDown)."""
    raised = 100  # degrees: the front leg points forward and a little up, its paw at the handle's end
    on = {("Art/Magnifier", "active"): [(0, 1)]}
    up = clip("LensUp", 0.3, False, FOUR, {**on,
        ("Art/Magnifier", "localScale.x"): [(0, -0.6), (0.3, 0)],
        ("Art/Magnifier", "localScale.y"): [(0, -0.6), (0.3, 0)],
        ("Art/LegFront", "localEulerAngles.z"): [(0, 0), (0.3, raised)],
        ("Art/Head", "localEulerAngles.z"): [(0, 0), (0.3, 3)]})
    hold = clip("LensHold", 2.0, True, FOUR, {**on,
        ("Art/Magnifier", "localEulerAngles.z"): [(0, 0), (0.7, 3), (1.4, -2), (2.0, 0)],
        ("Art/LegFront", "localEulerAngles.z"): [(0, raised), (0.7, raised + 3), (1.4, raised - 2), (2.0, raised)],
        ("Art/Head", "localEulerAngles.z"): [(0, 3), (1.0, 5), (2.0, 3)],
        ("Art/Head", "localPosition.y"): [(0, 0), (1.0, 0.015), (2.0, 0)],
        ("Art/Body", "localScale.y"): [(0, 0), (1.0, 0.03), (2.0, 0)],
        ("Art/Head/EarFront", "localEulerAngles.z"): [(0, 6), (2.0, 6)]})
    down = clip("LensDown", 0.25, False, FOUR, {
        ("Art/Magnifier", "active"): [(0, 1), (0.25, 0)],
        ("Art/Magnifier", "localScale.x"): [(0, 0), (0.25, -0.6)],
        ("Art/Magnifier", "localScale.y"): [(0, 0), (0.25, -0.6)],
        ("Art/LegFront", "localEulerAngles.z"): [(0, raised), (0.25, 0)],
        ("Art/Head", "localEulerAngles.z"): [(0, 3), (0.25, 0)],
        ("Art/Head/EarFront", "localEulerAngles.z"): [(0, 6), (0.25, 0)]})
    return up, hold, down


def to(dest, conditions, duration=0):
    return {"destination": dest, "duration": duration,
            "conditions": [{"mode": m, "parameter": p, "threshold": v} for m, p, v in conditions]}


def after(dest):
    return {"destination": dest, "duration": 0, "hasExitTime": True, "exitTime": 1, "conditions": []}


def when_lupa(dest, lupa, opened=None):
    conditions = [("If" if lupa else "IfNot", "lupa", 0)]
    if opened is not None:
        conditions.append(("If" if opened else "IfNot", "lupaOpened", 0))
    return to(dest, conditions)


STANCE_IDLE = {0: "Idle", 1: "Idle2", 2: "Swim"}
WALKING = [("Greater", "speed", 0.5)]
STOPPED = [("Less", "speed", 0.5)]


def leave_stance(own):
    """To the idle of whichever posture "stance" asks for, when it is not this one."""
    return [to(idle, [("Equals", "stance", s)]) for s, idle in STANCE_IDLE.items() if s != own]


def state(name, clip_asset, transitions, **extra):
    return {"name": name, "clip": clip_asset, "transitions": transitions, **extra}


def land_states(stance, idle, walk, variations, lens):
    """Idle, walk and the four variations of one posture on land."""
    name, walk_name = STANCE_IDLE[stance], "Walk" if stance == 0 else "Walk2"
    prefix = "IdleVar" if stance == 0 else "Idle2Var"
    out_of = leave_stance(stance)
    go = to(walk_name, WALKING)
    start_lens = [when_lupa("LensHold", True, True), when_lupa("LensUp", True, False)] if lens else []
    picks = [to(f"{prefix}{n}", [("Greater", "idleVar", n - 0.5), ("Less", "idleVar", n + 0.5)])
             for n in range(1, 5)]
    states = [state(name, idle, [go] + out_of + start_lens + picks)]
    for n, asset in enumerate(variations, 1):
        states.append(state(f"{prefix}{n}", asset, [go] + out_of + start_lens + [after(name)]))
    walking = [to(name, STOPPED)] + out_of
    if stance == 0:
        states.append(state("Walk", walk, walking + [to("Climb", [("Less", "xSpeed", 0.9), ("Greater", "xSpeed", -0.9)])],
                            tag="walking"))
        states.append(state("Climb", walk, walking + [to("Walk", [("Greater", "xSpeed", 0.9)]),
                                                      to("Walk", [("Less", "xSpeed", -0.9)])],
                            speed=1.35, tag="walking"))
    else:
        states.append(state(walk_name, walk, walking, tag="walking"))
    return states


def animations():
    """Every clip of the mouse and its state machine."""
    variations = {stance: [clip(f"{prefix}{n}", length, False, pose, curves, "IdleFinished")
                           for n in range(1, 5)
                           for length, curves in [variation_curves(n, "Art/LegFront")]]
                  for stance, pose, prefix in ((0, FOUR, "IdleVar"), (1, UPRIGHT, "Idle2Var"))}
    idle = clip("Idle", 2.4, True, FOUR, idle_curves(), "IdleFinished")
    idle2 = clip("Idle2", 2.4, True, UPRIGHT, idle_curves(), "IdleFinished")
    walk = clip("Walk", 0.32, True, FOUR, walk_curves())
    walk2 = clip("Walk2", 0.4, True, UPRIGHT, upright_walk_curves())
    swim = clip("Swim", 1.2, True, SWIM, paddle_curves(1.2, 18, 0.03))
    swim_move = clip("SwimMove", 0.5, True, SWIM, paddle_curves(0.5, 40, 0.04))
    sit = clip("InBoat", 2.0, True, BOAT, {("Art/Body", "localScale.y"): [(0, 0), (1.0, 0.03), (2.0, 0)],
                                            ("MouseBoat", "localPosition.y"): [(0, 0), (1.0, 0.02), (2.0, 0)],
                                            ("Art", "localPosition.y"): [(0, 0), (1.0, 0.02), (2.0, 0)]})
    row = clip("Row", 0.9, True, BOAT, rowing_curves())
    boat = boat_clips()
    lens_up, lens_hold, lens_down = lens_clips()
    lens_exit = [when_lupa("LensDown", False), to("Walk", WALKING)]
    states = land_states(0, idle, walk, variations[0], True) + land_states(1, idle2, walk2, variations[1], True) + [
        state("LensUp", lens_up, lens_exit + [after("LensHold")]),
        state("LensHold", lens_hold, lens_exit, behaviours=[{"type": "MouseLensState"}]),
        state("LensDown", lens_down, [when_lupa("LensUp", True), to("Walk", WALKING), after("Idle")]),
        state("Swim", swim, [to("SwimMove", WALKING)] + leave_stance(2)),
        state("SwimMove", swim_move, [to("Swim", STOPPED)] + leave_stance(2), tag="walking"),
        state("BoatJumpIn", boat["BoatJumpIn"], [after("InBoat")]),
        state("InBoat", sit, [to("Row", WALKING)]),
        state("Row", row, [to("InBoat", STOPPED)], tag="walking"),
        state("BoatJumpOut", boat["BoatJumpOut"], [after("Swim")]),
    ]
    boat_triggers = [to("BoatJumpIn", [("If", "BoatIn", 0)]), to("BoatJumpOut", [("If", "BoatOut", 0)])]
    controller = {
        "type": "AnimatorController", "_generated": GEN,
        "_note": "speed: 1 while moving; xSpeed: x of the direction. Steep slopes (|xSpeed| < 0.9) play the "
                 "four-legged walk faster, as a scramble. stance: 0 four legs, 1 upright, 2 swimming; the "
                 "forest never sets it. No cross-fades: blending starts from the transforms' angles, read back as "
                 "0..360, and a blend from 328 toward -32 would swing a leg the long way round.",
        "_idle": "idleVar 1..4 picks a variation (scratching an ear, sniffing, a yawn, looking back); every idle "
                 "clip ends in IdleFinished, which draws the next one.",
        "_lens": "lupa: the player holds the lens, so the mouse raises its own magnifier (LensUp) and holds "
                 "it (LensHold, whose MouseLensState sets lupaOpened); a walk meanwhile lowers it, and back in Idle "
                 "with lupaOpened still set it is held again at once. Letting go clears both and lowers it.",
        "_boat": "BoatIn: hop into the boat, sit (InBoat) and row while moving (Row); BoatOut: dive back into "
                 "the water (Swim). In the boat the posture is left alone.",
        "parameters": [{"name": "speed", "type": "Float"}, {"name": "xSpeed", "type": "Float"},
                       {"name": "idleVar", "type": "Float"}, {"name": "stance", "type": "Int", "defaultInt": 0},
                       {"name": "lupa", "type": "Bool"}, {"name": "lupaOpened", "type": "Bool"},
                       {"name": "BoatIn", "type": "Trigger"}, {"name": "BoatOut", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states,
                    "anyStateTransitions": boat_triggers}],
    }
    write_asset("Animations/Mouse/Mouse", controller)


def preview():
    """The whole mouse in one picture, for looking at the drawing (not baked)."""
    inner = "".join(p[2] for p in sorted(PARTS, key=lambda p: p[5]) if p[0] != "Eyelid")
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="600" height="340" viewBox="-340 -320 600 340">'
           f'<rect x="-340" y="-320" width="600" height="340" fill="#dff0d0"/>{inner}</svg>\n')
    with open("/tmp/mouse_preview.svg", "w") as f:
        f.write(svg)


if __name__ == "__main__":
    for name, _, content, box, pivot, _ in PARTS + BOAT_PARTS:
        write_part(name, content, box, pivot)
    template()
    animations()
    preview()
