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
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(CONTENT, "..", "tools"))
from content_json import dump  # noqa: E402
import mouse_motion  # noqa: E402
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
    # The near front leg again, drawn over body and head: shown only while it reaches up to scratch.
    ("ScratchLeg", "Art", leg(66, -62, FUR_DARK), (41, -75, 101, 4), (66, -62), 10),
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
    mouse_motion.animations()
    preview()
