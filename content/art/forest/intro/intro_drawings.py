"""The forest intro's pictures: the tall tree the camera sweeps down, the old mouse in his
armchair at the foot of it (a figure of parts with its skeletal clips), high clouds, and
the pointing hand that shows the lens and the creature to drag it onto.

The figure is drawn like the tap creatures (see creatures/creature_kit): creature space in
SVG pixels at `ppu`, origin where it stands, y down; one sorting order for every part, so
the hierarchy order is the drawing order. The tree is cut into tiles no larger than the
view, as the terrain is.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "creatures"))
from creature_kit import LINE, Creature, Part, clip, rest_tracks, track  # noqa: E402
from creature_drawings import W, eye, line, s  # noqa: E402

FOLDER = "art/forest/intro"

# The forest oak's colours, so the tall tree belongs with the others.
TRUNK, BARK = "#9a6441", "#7e4f33"
LEAF_DARK, LEAF_MID, LEAF_LIGHT, BERRY = "#3f8f4f", "#58a95b", "#86c96d", "#e8584c"
WOOD, WOOD_DARK = "#b5764a", "#7f4f31"
VELVET, VELVET_LIGHT, PATCH = "#c8574a", "#e07a63", "#e8b04a"
FUR, FUR_LIGHT, PINK = "#a99a8e", "#ece3d6", "#e07f7a"
CARDIGAN, CARDIGAN_DARK, SLIPPER = "#6f9fc4", "#4f7fa6", "#c8574a"


def write_picture(name, svg_body, box, pivot, ppu):
    """One SVG of the box (x0, y0, x1, y1) in its own pixels and its sidecar (pivot in pixels)."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{x0} {y0} {w} {h}">\n'
                f'{svg_body}\n</svg>\n')
    with open(os.path.join(HERE, name + ".sprite.json"), "w") as f:
        f.write(json.dumps({"pivot": [round((pivot[0] - x0) / w, 4), round((y1 - pivot[1]) / h, 4)],
                            "pixelsPerUnit": ppu}) + "\n")
    return f"{FOLDER}/{name}"


# --- the tall tree ---------------------------------------------------------------------------
# Drawn at 24 pixels per unit, origin at the foot of the trunk, y down: 1130 pixels up to the
# top of the crown (47 units). The crown spreads right, over the meadow the camera looks at.

TREE_PPU = 24
TREE_BOX = (-200, -1140, 280, 8)  # x0, y0, x1, y1 in tree pixels
TREE_TILE = 384                    # 16 units per tile, less than a view's height


def _cluster(circles):
    """Leaf clusters in the oak's four layers: outline, dark, mid and light."""
    out = [f'<g fill="{LINE}">' + "".join(f'<circle cx="{x}" cy="{y}" r="{r + 2}"/>' for x, y, r in circles) + "</g>",
           f'<g fill="{LEAF_DARK}">' + "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in circles) + "</g>",
           f'<g fill="{LEAF_MID}">' + "".join(f'<circle cx="{x + r * 0.1:.0f}" cy="{y - r * 0.18:.0f}" '
                                              f'r="{r * 0.72:.0f}"/>' for x, y, r in circles) + "</g>",
           f'<g fill="{LEAF_LIGHT}">' + "".join(f'<circle cx="{x - r * 0.25:.0f}" cy="{y - r * 0.42:.0f}" '
                                                f'r="{r * 0.3:.0f}"/>' for x, y, r in circles) + "</g>"]
    return "".join(out)


def tree_svg():
    lw = 2.1  # the oak's 7-pixel outline at 80 pixels per unit
    trunk = ("M-72 0 C-58 -30 -44 -60 -42 -120 C-38 -320 -30 -620 -24 -900 L-20 -1000 L22 -1000 "
             "C26 -640 34 -330 40 -120 C44 -60 56 -30 76 0 Z")
    branches = [  # (path, width): limbs reaching out from the trunk to the side clusters
        ("M10 -470 C60 -500 110 -520 170 -560", 16), ("M-8 -560 C-50 -590 -90 -600 -140 -640", 14),
        ("M14 -700 C70 -730 130 -760 200 -790", 14), ("M-10 -760 C-50 -790 -90 -810 -130 -850", 12),
        ("M8 -880 C50 -910 90 -930 150 -960", 12)]
    wood = "".join(f'<path d="{d}" fill="none" stroke="{LINE}" stroke-width="{w + 2 * lw}" stroke-linecap="round"/>'
                   f'<path d="{d}" fill="none" stroke="{TRUNK}" stroke-width="{w}" stroke-linecap="round"/>'
                   for d, w in branches)
    bark = "".join(f'<path d="{d}" fill="none" stroke="{BARK}" stroke-width="3" stroke-linecap="round"/>'
                   for d in ("M-10 -60 C-6 -200 -8 -360 -4 -520", "M16 -140 C18 -260 16 -380 18 -470",
                             "M-20 -420 C-16 -560 -12 -700 -8 -820", "M6 -600 C8 -700 8 -800 10 -900"))
    # A round door with a lit window: somebody small lives here.
    home = (f'<path d="M-22 0 L-22 -40 C-22 -62 22 -62 22 -40 L22 0 Z" fill="{WOOD_DARK}" stroke="{LINE}" '
            f'stroke-width="{lw}"/><circle cx="12" cy="-22" r="3" fill="{PATCH}"/>'
            f'<circle cx="4" cy="-96" r="12" fill="#f6d77a" stroke="{LINE}" stroke-width="{lw}"/>'
            f'<path d="M4 -108 L4 -84 M-8 -96 L16 -96" stroke="{WOOD_DARK}" stroke-width="3"/>')
    crown = _cluster([(0, -1010, 110), (-110, -960, 80), (110, -980, 95), (200, -930, 70), (-60, -900, 85),
                      (60, -880, 90), (170, -840, 60), (-150, -860, 55), (40, -1080, 55)])
    sides = _cluster([(185, -570, 52), (140, -530, 40), (-150, -650, 48), (-110, -620, 34), (215, -800, 55),
                      (160, -770, 42), (-140, -860, 40), (160, -960, 44)])
    berries = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{BERRY}" stroke="{LINE}" stroke-width="1.4"/>'
                      for x, y in ((-40, -1000), (70, -940), (150, -890), (-120, -930), (20, -860), (190, -560),
                                   (-140, -640), (210, -790), (110, -1010)))
    return (f'<path d="{trunk}" fill="{TRUNK}" stroke="{LINE}" stroke-width="{lw}" stroke-linejoin="round"/>'
            + wood + bark + home + sides + crown + berries)


def tree_tiles():
    """Writes the tree's tiles; returns (sprite, (x, y) offset of the tile's bottom left from the foot)."""
    x0, top, x1, bottom = TREE_BOX
    body = tree_svg()
    out = []
    k = 0
    y1 = bottom
    while y1 > top:
        y0 = max(top, y1 - TREE_TILE)
        pad = 2 if y0 > top else 0  # two pixels of overlap hide the seam
        sprite = write_picture(f"tall_tree_{k}", body, (x0, y0 - pad, x1, y1), (x0, y1), TREE_PPU)
        out.append((sprite, (x0 / TREE_PPU, -y1 / TREE_PPU)))
        y1 = y0
        k += 1
    return out


# --- the high clouds ---------------------------------------------------------------------------

def cloud_svg():
    puffs = [(60, 70, 42), (120, 52, 54), (188, 66, 44), (236, 84, 30)]
    under = "".join(f'<circle cx="{x}" cy="{y}" r="{r + 6}"/>' for x, y, r in puffs)
    over = "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in puffs)
    return (f'<g fill="#c3cfe0">{under}<rect x="24" y="70" width="236" height="44" rx="22"/></g>'
            f'<g fill="#ffffff">{over}<rect x="30" y="72" width="226" height="36" rx="18"/></g>')


def high_cloud():
    return write_picture("high_cloud", cloud_svg(), (0, 0, 280, 124), (140, 62), 60)


# --- the pointing hand --------------------------------------------------------------------------
# On the interface layer, 100 pixels per unit; the pivot is the fingertip, the hand comes from
# the upper right and points down-left, so it can point at anything in the lower left corner.

def hand_svg():
    glove, cuff = "#fff6e8", "#6f9fc4"
    finger = "M0 0 C-6 -16 2 -28 14 -30 L78 -92 C88 -102 104 -90 96 -78 L46 -22 C36 -10 16 4 0 0 Z"
    fist = "M40 -40 C40 -84 70 -118 110 -118 C150 -118 168 -92 166 -60 C164 -30 140 -6 104 -4 C78 -2 54 -16 40 -40 Z"
    thumb = "M58 -96 C52 -122 66 -138 84 -130 C96 -124 98 -110 92 -100"
    knuckles = "M112 -40 C124 -44 136 -54 140 -66 M100 -24 C116 -26 132 -36 142 -48"
    return (f'<circle cx="60" cy="-60" r="78" fill="#fff2a8" opacity="0.45"/>'
            f'<path d="M146 -104 L188 -146 L212 -122 L170 -80 Z" fill="{cuff}" stroke="{LINE}" stroke-width="6" '
            f'stroke-linejoin="round"/>'
            + s(f'path d="{fist}"', glove, 6) + s(f'path d="{finger}"', glove, 6)
            + line(thumb, LINE, 6).replace('fill="none"', f'fill="{glove}"') + line(knuckles, LINE, 4))


def pointing_hand():
    return write_picture("pointer_hand", hand_svg(), (-10, -160, 220, 12), (0, 0), 100)


# --- the old mouse in his armchair ---------------------------------------------------------------

class IntroFigure(Creature):
    """A creature whose pictures live with the intro's art."""
    ART_DIR = HERE
    SPRITE_ROOT = FOLDER


def armchair_mouse():
    """An old mouse (grey fur, round glasses, a knitted cardigan, red slippers) in a red velvet
    armchair, seen from the side, facing right toward the path."""
    chair_back = (s('path d="M-150 -100 L-150 -330 C-150 -372 -80 -376 -74 -330 L-66 -150 Z"', VELVET)
                  + line("M-128 -310 C-120 -250 -118 -190 -112 -130", VELVET_LIGHT, 8)
                  + s('rect x="-160" y="-150" width="310" height="58" rx="24"', VELVET_LIGHT)
                  + s('rect x="-160" y="-100" width="300" height="66" rx="10"', VELVET)
                  + s('path d="M-140 -36 L-130 0 L-112 0 L-116 -36 Z"', WOOD)
                  + s('path d="M118 -36 L114 0 L132 0 L140 -36 Z"', WOOD)
                  + s('rect x="-40" y="-86" width="44" height="34" rx="6"', PATCH, 6)
                  + line("M-32 -80 L-4 -58 M-4 -80 L-32 -58", "#b07a2a", 4))
    tail = line("M-80 -170 C-150 -160 -190 -120 -196 -60 C-200 -20 -176 -8 -160 -20", LINE, 24) + \
        line("M-80 -170 C-150 -160 -190 -120 -196 -60 C-200 -20 -176 -8 -160 -20", PINK, 14)
    body = (s('path d="M-96 -170 C-110 -250 -70 -312 -10 -312 C46 -312 70 -260 62 -200 C56 -150 20 -136 -30 -136 '
              'C-70 -136 -90 -146 -96 -170 Z"', CARDIGAN)
            + line("M-40 -300 C-60 -260 -66 -200 -56 -150", CARDIGAN_DARK, 6)
            + "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="{PATCH}" stroke="{LINE}" stroke-width="4"/>'
                      for x, y in ((42, -270), (50, -232), (50, -194)))
            + line("M-70 -284 C-40 -276 -14 -276 10 -290", CARDIGAN_DARK, 5))
    head = (s('ellipse cx="-24" cy="-146" rx="30" ry="38"', FUR, W, ' transform="rotate(-24 -24 -146)"')
            + f'<ellipse cx="-24" cy="-146" rx="17" ry="24" fill="{PINK}" transform="rotate(-24 -24 -146)"/>'
            + s('path d="M-40 -10 C-70 -40 -66 -110 -10 -130 C30 -146 70 -128 96 -100 C118 -80 132 -64 124 -48 '
                'C114 -30 70 -20 40 -14 C10 -8 -20 0 -40 -10 Z"', FUR)
            + f'<path d="M44 -38 C70 -44 100 -48 118 -52 C110 -30 70 -22 44 -38 Z" fill="{FUR_LIGHT}"/>'
            + s('circle cx="126" cy="-54" r="12"', PINK, 7) + '<circle cx="122" cy="-58" r="3.5" fill="#ffffff"/>'
            + eye(56, -78, 12)
            + line("M40 -106 C50 -112 62 -112 72 -104", "#ffffff", 7) + line("M40 -106 C50 -112 62 -112 72 -104",
                                                                              LINE, 2)
            + '<circle cx="56" cy="-76" r="22" fill="#e8f4fb" opacity="0.35"/>'
            + line("M34 -76 C34 -92 78 -92 78 -76 C78 -60 34 -60 34 -76 Z", WOOD_DARK, 5)
            + line("M78 -78 C86 -80 92 -76 96 -70", WOOD_DARK, 4) + line("M34 -80 C10 -84 -10 -86 -24 -90", WOOD_DARK, 4)
            + f'<ellipse cx="28" cy="-44" rx="14" ry="9" fill="{PINK}" opacity="0.45"/>'
            + line("M96 -40 C102 -36 108 -36 112 -40", LINE, 4)
            + "".join(line(d, LINE, 3, ' opacity="0.7"') for d in
                      ("M112 -60 C130 -66 146 -72 162 -74", "M112 -54 C130 -56 146 -56 162 -54")))
    ear = (s('ellipse cx="0" cy="-40" rx="36" ry="44"', FUR, W, ' transform="rotate(14 0 -40)"')
           + f'<ellipse cx="2" cy="-40" rx="22" ry="28" fill="{PINK}" transform="rotate(14 2 -40)"/>')
    legs = (s('path d="M-30 -190 C20 -196 90 -196 118 -182 C134 -170 132 -150 116 -146 C80 -144 20 -150 -30 -152 Z"',
              CARDIGAN_DARK)
            + s('path d="M104 -176 C128 -160 150 -120 160 -96 L136 -88 C124 -112 104 -140 92 -156 Z"', FUR)
            + s('path d="M132 -104 C140 -118 176 -120 196 -100 C204 -90 196 -80 180 -80 L134 -80 C126 -84 126 -96 132 -104 Z"',
                SLIPPER)
            + '<circle cx="186" cy="-96" r="7" fill="#ffffff"/>')
    chair_arm = (s('path d="M-150 -196 C-150 -222 -120 -228 -90 -226 L96 -214 C132 -212 150 -190 146 -166 '
                   'C142 -146 120 -136 96 -140 L-120 -150 C-140 -152 -150 -170 -150 -196 Z"', VELVET)
                 + s('circle cx="110" cy="-178" r="30"', VELVET_LIGHT)
                 + line("M110 -178 m-14 0 a14 14 0 1 0 28 0 a10 10 0 1 0 -20 0", VELVET, 6)
                 + line("M-130 -206 C-60 -212 20 -206 80 -200", VELVET_LIGHT, 8))
    arm = (s('path d="M-16 -14 C-26 34 -10 76 24 90 C38 94 50 84 44 70 C34 38 24 4 16 -20 Z"', CARDIGAN)
           + s('ellipse cx="38" cy="94" rx="19" ry="15"', FUR))
    parts = [
        Part("IntroTail", "", tail, (-230, -200, -60, 20), (-80, -170)),
        Part("ArmchairBack", "", chair_back, (-180, -400, 170, 12), (0, 0)),
        Part("IntroBody", "", body, (-120, -330, 80, -120), (-20, -150)),
        Part("IntroHead", "IntroBody", head, (-90, -200, 180, 16), (6, -290)),
        Part("IntroEar", "IntroHead", ear, (-50, -98, 50, 14), (-10, -380)),
        Part("IntroLegs", "", legs, (-50, -210, 212, -66), (-10, -172)),
        Part("ArmchairArm", "", chair_arm, (-170, -250, 190, -120), (0, -180)),
        Part("IntroArm", "", arm, (-44, -40, 70, 118), (10, -262)),
    ]
    # Head and ear are drawn around their own pivots: shift their boxes and drawings there.
    parts = [_around_pivot(p) if p.name in ("IntroHead", "IntroEar", "IntroArm") else p for p in parts]
    return IntroFigure("IntroMouse", "mouse", 200, parts, art_scale=1.3)


def _around_pivot(p):
    """A part drawn with its pivot at (0, 0), moved to its pivot in creature space."""
    px, py = p.pivot
    x0, y0, x1, y1 = p.box
    return p._replace(svg=f'<g transform="translate({px} {py})">{p.svg}</g>', box=(x0 + px, y0 + py, x1 + px, y1 + py))


def armchair_clips(c):
    """The armchair idle loop and the one-shots the intro's timeline plays: a wave up at the
    player, and a chuckle. Every clip keys every animated property, so each ends at rest."""
    animated = [("IntroBody", "localScale.y"), ("IntroHead", "localEulerAngles.z"), ("IntroEar", "localEulerAngles.z"),
                ("IntroArm", "localEulerAngles.z"), ("IntroTail", "localEulerAngles.z")]

    def keyed(tracks):
        done = {(t["path"], t["property"]) for t in tracks}
        return tracks + [r for r in rest_tracks(c, animated) if (r["path"], r["property"]) not in done]

    idle = clip(3.2, keyed([
        track(c, "IntroBody", "localScale.y", [(0, 1), (1.6, 1.025), (3.2, 1)]),
        track(c, "IntroHead", "localEulerAngles.z", [(0, -3), (1.6, -6), (3.2, -3)]),
        track(c, "IntroEar", "localEulerAngles.z", [(0, 0), (2.2, 0), (2.3, -14), (2.42, 6), (2.54, 0), (3.2, 0)]),
        track(c, "IntroTail", "localEulerAngles.z", [(0, 0), (1.6, -7), (3.2, 0)]),
        track(c, "IntroArm", "localEulerAngles.z", [(0, 0), (1.6, 2), (3.2, 0)]),
    ]), loop=True)
    wave = clip(2.0, keyed([
        track(c, "IntroHead", "localEulerAngles.z", [(0, -3), (0.3, 8), (1.7, 8), (2.0, -3)]),
        track(c, "IntroArm", "localEulerAngles.z", [(0, 0), (0.35, 100), (0.6, 78), (0.85, 104), (1.1, 78),
                                                    (1.35, 104), (1.6, 92), (2.0, 0)]),
        track(c, "IntroEar", "localEulerAngles.z", [(0, 0), (0.3, 10), (0.45, -8), (0.6, 0), (2.0, 0)]),
        track(c, "IntroBody", "localScale.y", [(0, 1), (0.3, 1.04), (1.7, 1.03), (2.0, 1)]),
    ]))
    chuckle = clip(1.5, keyed([
        track(c, "IntroHead", "localEulerAngles.z", [(0, -3), (0.2, 12), (0.4, 6), (0.6, 12), (0.8, 6), (1.0, 12),
                                                     (1.5, -3)]),
        track(c, "IntroBody", "localScale.y", [(0, 1), (0.2, 1.045), (0.4, 0.99), (0.6, 1.045), (0.8, 0.99),
                                               (1.0, 1.04), (1.5, 1)]),
        track(c, "IntroTail", "localEulerAngles.z", [(0, 0), (0.4, 12), (0.9, -10), (1.5, 0)]),
        track(c, "IntroArm", "localEulerAngles.z", [(0, 0), (0.3, 24), (1.1, 24), (1.5, 0)]),
    ]))
    return {"kreslo_idle": idle, "kreslo_wave": wave, "kreslo_chuckle": chuckle}
