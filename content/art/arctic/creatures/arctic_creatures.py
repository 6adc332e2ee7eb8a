"""The arctic bay's tap creatures and plants, drawn in creature space with the forest's kit
(200 pixels per unit, y down, origin where the creature stands or, for swimmers, at its
middle), each with its clips and state machine. `ALL` lists them in the bay from west to
east; the cards (arctic_cards) draw their big pictures from the same parts.
"""
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "forest", "creatures"))
from creature_kit import Creature, Part, clip, rest_tracks, track  # noqa: E402
import creature_drawings as cd  # noqa: E402

s, line, eye = cd.s, cd.line, cd.eye
ANIM_ROOT = "Animations/Arctic"


class ArcticCreature(Creature):
    """A creature of the bay. Big animals are drawn at the small ones' size and scaled up; their
    outlines are thinned by the same factor so every line keeps the forest's weight."""
    ART_DIR = HERE
    SPRITE_ROOT = "art/arctic/creatures"
    ANIM_ROOT = ANIM_ROOT
    SOUND_ROOT = "sound/arctic/creatures"

    def __init__(self, name, folder, ppu, parts, art_scale=1.0):
        thin = [q._replace(svg=re.sub(r'stroke-width="([\d.]+)"',
                                      lambda m: f'stroke-width="{float(m.group(1)) / art_scale:.2f}"', q.svg))
                for q in parts]
        super().__init__(name, folder, ppu, thin, art_scale)


def P(name, parent, svg, box, pivot, active=True, at=None):
    """A part drawn around its own origin and moved to `at` in creature space (box and pivot
    are given in its own drawing's units when `at` is set)."""
    if at is None:
        return Part(name, parent, svg, box, pivot, active)
    dx, dy = at
    x0, y0, x1, y1 = box
    return Part(name, parent, f'<g transform="translate({dx} {dy})">{svg}</g>', (x0 + dx, y0 + dy, x1 + dx, y1 + dy),
                (pivot[0] + dx, pivot[1] + dy), active)


def one_shot(name, length):
    return cd.one_shot(name, "Click", "Idle", length, root=ANIM_ROOT)


def design(c, click, idle, length, collider, marker, sound, tab, **extra):
    d = {"creature": c, "clips": {"Click": click, "Idle": idle}, "controller": one_shot(c.name, length),
         "collider": collider, "marker": marker, "sound": sound, "tab": tab}
    d.update(extra)
    return d


def breathe(c, part, period, amount, prop="localScale.y"):
    return track(c, part, prop, [(0, 1), (period / 2, 1 + amount), (period, 1)])


def blink(c, lids, at, period):
    return track(c, lids, "active", [(0, 0), (at, 1), (at + 0.12, 0), (period, 0)], "Constant")


def eyes_open(c, lids):
    """A click keeps the eyes open, even when it starts in the middle of a blink."""
    return track(c, lids, "active", [(0, 0)], "Constant")


# --- walrus: lies on a floe; lifts its head, shows its tusks and bellows ------------------

WALRUS, WALRUS_DARK, TUSK = "#b98a6e", "#9a6e55", "#fbf3dc"


def walrus_parts():
    body = (s('path d="M-260 0 C-300 -10 -320 -60 -290 -90 C-250 -150 -120 -190 10 -180 C110 -172 170 -120 170 -60 '
              'C170 -20 140 0 100 0 Z"', WALRUS)
            + s('path d="M-270 -10 C-330 -30 -350 -10 -360 10 C-330 14 -300 8 -270 -10 Z"', WALRUS_DARK, 8)
            + line("M-150 -150 C-130 -140 -110 -140 -90 -150", WALRUS_DARK, 6)
            + line("M-60 -165 C-40 -155 -20 -155 0 -165", WALRUS_DARK, 6))
    flipper = s('path d="M0 0 C20 20 30 40 70 48 C90 50 92 36 70 28 C50 20 36 4 30 -10 Z"', WALRUS_DARK, 8)
    head = (s('ellipse cx="60" cy="-40" rx="82" ry="70"', WALRUS)
            + s('path d="M80 -10 L92 110 C96 122 108 120 106 108 L104 -8 Z"', TUSK, 7)
            + s('path d="M40 -10 L46 104 C50 116 62 114 60 102 L64 -10 Z"', TUSK, 7)
            + s('ellipse cx="72" cy="-8" rx="56" ry="34"', "#d7ad8f")
            + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="{cd.LINE}"/>'
                      for x, y in ((50, -14), (66, -4), (84, -14), (98, -2), (58, 6), (88, 8)))
            + line("M30 -4 L-6 6 M32 6 L-4 20 M112 -4 L146 6 M110 6 L144 20", "#f4ead6", 4)
            + eye(40, -68, 10) + eye(96, -70, 10))
    mouth = s('ellipse cx="72" cy="26" rx="30" ry="22"', "#7a3b35", 6) + s('ellipse cx="72" cy="36" rx="16" ry="8"', "#d9736a", 0)
    lids = (s('circle cx="40" cy="-68" r="12"', WALRUS, 6) + s('circle cx="96" cy="-70" r="12"', WALRUS, 6))
    return [
        Part("WalrusBody", "", body, (-370, -200, 185, 20), (0, -20)),
        P("WalrusFlipper", "WalrusBody", flipper, (-10, -20, 100, 60), (0, -10), at=(60, -10)),
        P("WalrusHead", "WalrusBody", head, (-30, -120, 160, 130), (20, -50), at=(110, -60)),
        P("WalrusMouth", "WalrusHead", mouth, (38, 0, 106, 52), (72, 26), False, at=(110, -60)),
        P("WalrusLids", "WalrusHead", lids, (22, -88, 116, -50), (68, -69), False, at=(110, -60)),
    ]


def walrus():
    c = ArcticCreature("Walrus", "walrus", 200, walrus_parts(), art_scale=1.7)
    length = 1.8
    click = clip(length, [
        track(c, "WalrusHead", "localEulerAngles.z", [(0, 0), (0.35, 28), (1.3, 28), (1.6, 0)]),
        track(c, "WalrusBody", "localScale.y", [(0, 1), (0.35, 1.08), (1.3, 1.08), (1.6, 1)]),
        track(c, "WalrusMouth", "active", [(0, 0), (0.35, 1), (1.3, 0)], "Constant"),
        track(c, "WalrusFlipper", "localEulerAngles.z", [(0, 0), (0.5, 30), (0.7, -10), (0.9, 30), (1.1, -10),
                                                         (1.4, 0)]),
        eyes_open(c, "WalrusLids"),
    ])
    idle = clip(3.4, rest_tracks(c, [("WalrusHead", "localEulerAngles.z"), ("WalrusMouth", "active"),
                                     ("WalrusFlipper", "localEulerAngles.z")])
                + [breathe(c, "WalrusBody", 3.4, 0.03), blink(c, "WalrusLids", 2.6, 3.4)], loop=True)
    return design(c, click, idle, length, ((2.7, 1.3), (-0.3, 0.5)), (0.6, 1.4), "bellow", "walrus")


# --- puffin: stands on the pier; flaps and shows the fish in its beak ------------------------

def puffin_parts():
    body = (s('path d="M-50 -40 C-60 -120 -40 -190 10 -200 C60 -200 66 -120 56 -40 C50 -4 -40 -4 -50 -40 Z"', "#2d2a33")
            + s('path d="M0 -170 C40 -170 52 -110 46 -50 C40 -16 -4 -14 -8 -50 C-12 -110 -20 -160 0 -170 Z"', "#ffffff", 0)
            + s('path d="M-20 -4 L-34 8 L0 8 Z M20 -4 L8 8 L40 8 Z"', "#f08a3a", 6))
    wing = s('path d="M0 0 C-34 20 -44 80 -30 120 C-10 100 6 50 4 0 Z"', "#1f1c24", 7)
    head = (s('circle cx="10" cy="-30" r="42"', "#2d2a33")
            + s('ellipse cx="20" cy="-30" rx="30" ry="28"', "#e9ecef", 0)
            + s('path d="M42 -52 C80 -48 88 -22 84 -10 C70 -6 52 -8 42 -12 Z"', "#f07a30", 7)
            + s('path d="M44 -48 C52 -44 54 -18 48 -12 L42 -12 Z"', "#f3c64a", 0)
            + line("M48 -30 C60 -30 74 -26 84 -20", cd.LINE, 4)
            + eye(22, -38, 8) + line("M12 -42 L18 -38 M30 -38 L36 -42", "#6a6a6a", 3))
    lid = s('circle cx="22" cy="-38" r="10"', "#e9ecef", 4) + line("M13 -37 C18 -33 26 -33 31 -37", cd.LINE, 4)
    fish = (s('path d="M50 -22 C60 -10 70 -4 76 10 C64 6 56 -2 48 -10 Z"', "#c9d7de", 5)
            + s('path d="M70 -16 C84 -10 96 0 100 14 C86 10 76 0 68 -8 Z"', "#b3c4cc", 5))
    return [
        Part("PuffinBody", "", body, (-70, -215, 75, 14), (0, -10)),
        P("PuffinWing", "PuffinBody", wing, (-55, -10, 15, 130), (0, 0), at=(-20, -150)),
        P("PuffinHead", "PuffinBody", head, (-40, -80, 95, 20), (8, -10), at=(0, -180)),
        P("PuffinLid", "PuffinHead", lid, (10, -50, 34, -26), (22, -38), False, at=(0, -180)),
        P("PuffinFish", "PuffinHead", fish, (40, -30, 106, 20), (60, -10), False, at=(0, -180)),
    ]


def puffin():
    c = ArcticCreature("Puffin", "puffin", 200, puffin_parts(), art_scale=1.3)
    length = 1.6
    click = clip(length, [
        track(c, "PuffinWing", "localEulerAngles.z", [(0, 0), (0.1, -70), (0.2, -10), (0.3, -70), (0.4, -10),
                                                      (0.5, -70), (0.6, 0)]),
        track(c, "PuffinBody", "localPosition.y", [(0, 0.05), (0.25, 0.2), (0.5, 0.05)]),
        track(c, "PuffinFish", "active", [(0, 0), (0.55, 1), (1.45, 0)], "Constant"),
        track(c, "PuffinHead", "localEulerAngles.z", [(0, 0), (0.6, 14), (1.0, -6), (1.4, 0)]),
        eyes_open(c, "PuffinLid"),
    ])
    idle = clip(2.8, rest_tracks(c, [("PuffinWing", "localEulerAngles.z"), ("PuffinBody", "localPosition.y"),
                                     ("PuffinFish", "active")]) + [
        track(c, "PuffinHead", "localEulerAngles.z", [(0, 0), (0.8, 8), (1.2, 8), (1.8, -5), (2.8, 0)]),
        breathe(c, "PuffinBody", 2.8, 0.03), blink(c, "PuffinLid", 2.2, 2.8)], loop=True)
    return design(c, click, idle, length, ((0.8, 1.2), (0.05, 0.6)), (0.35, 1.25), "growl", "puffin")


# --- tern: perched on the pier's post; opens its long wings and calls ------------------------

def tern_parts():
    body = (s('path d="M-110 -70 C-60 -60 -20 -40 40 -50 C80 -56 90 -86 60 -96 C10 -104 -40 -98 -110 -70 Z"', "#f4f6f8")
            + s('path d="M-110 -70 L-170 -96 L-140 -74 L-176 -60 Z"', "#f4f6f8", 7)
            + line("M6 -44 L4 -6 M24 -46 L22 -6", "#d8402f", 7))
    wing_folded = s('path d="M-100 -84 C-40 -104 20 -100 50 -86 C20 -76 -40 -70 -100 -84 Z"', "#c9d3da", 7)
    wing_open = s('path d="M0 0 C-20 -60 -60 -130 -130 -180 C-100 -120 -70 -60 -40 0 Z"', "#c9d3da", 7)
    head = (s('circle cx="0" cy="0" r="30"', "#f4f6f8")
            + s('path d="M-28 -4 C-26 -30 10 -40 26 -20 C18 -14 -10 -10 -28 -4 Z"', "#2a2a30", 0)
            + eye(10, -10, 6))
    lid = s('circle cx="10" cy="-10" r="8"', "#2a2a30", 0)
    beak_top = s('path d="M24 -6 L92 -2 L24 6 Z"', "#d8402f", 6)
    beak_low = s('path d="M24 4 L84 8 L24 12 Z"', "#c0382a", 6)
    return [
        Part("TernBody", "", body, (-185, -120, 100, 0), (0, -8)),
        P("TernWingOpen", "TernBody", wing_open, (-140, -190, 5, 10), (0, 0), False, at=(-10, -86)),
        Part("TernWing", "TernBody", wing_folded, (-108, -110, 60, -64), (-20, -88)),
        P("TernHead", "TernBody", head, (-36, -38, 36, 36), (0, 0), at=(70, -106)),
        P("TernLid", "TernHead", lid, (0, -20, 20, 0), (10, -10), False, at=(70, -106)),
        P("TernBeakLow", "TernHead", beak_low, (20, -2, 90, 18), (24, 6), at=(70, -106)),
        P("TernBeak", "TernHead", beak_top, (20, -14, 98, 12), (24, 0), at=(70, -106)),
    ]


def tern():
    c = ArcticCreature("Tern", "tern", 200, tern_parts(), art_scale=1.3)
    length = 1.5
    click = clip(length, [
        track(c, "TernWing", "active", [(0, 1), (0.1, 0), (1.2, 1)], "Constant"),
        track(c, "TernWingOpen", "active", [(0, 0), (0.1, 1), (1.2, 0)], "Constant"),
        track(c, "TernWingOpen", "localEulerAngles.z", [(0, 0), (0.25, -25), (0.45, 10), (0.65, -25), (0.85, 10),
                                                         (1.1, 0)]),
        track(c, "TernHead", "localEulerAngles.z", [(0, 0), (0.2, 25), (0.9, 25), (1.2, 0)]),
        track(c, "TernBeakLow", "localEulerAngles.z", [(0, 0), (0.25, -22), (0.45, 0), (0.6, -22), (0.8, 0)]),
        eyes_open(c, "TernLid"),
    ])
    idle = clip(3.0, rest_tracks(c, [("TernWing", "active"), ("TernWingOpen", "active"),
                                     ("TernWingOpen", "localEulerAngles.z"), ("TernBeakLow", "localEulerAngles.z")]) + [
        track(c, "TernHead", "localEulerAngles.z", [(0, 0), (0.6, -10), (1.4, -10), (2.0, 6), (3.0, 0)]),
        breathe(c, "TernBody", 3.0, 0.03), blink(c, "TernLid", 1.7, 3.0)], loop=True)
    return design(c, click, idle, length, ((1.3, 0.8), (-0.1, 0.4)), (0.3, 0.95), "kee_arr", "tern")


# --- beluga: floats in the bay; nods, sings and blows a ring of bubbles ----------------------

def beluga_parts():
    body = (s('path d="M-250 0 C-200 -60 -80 -90 60 -86 C170 -84 250 -50 260 0 C262 36 220 66 130 70 '
              'C0 76 -140 50 -250 0 Z"', "#eef3f5")
            + s('path d="M-40 40 C-20 80 10 100 40 96 C30 70 20 54 10 46 Z"', "#dfe7ea", 7)
            + line("M170 40 C200 46 226 36 240 20", cd.LINE, 6)
            + eye(170, -6, 9) + '<ellipse cx="150" cy="22" rx="16" ry="9" fill="#f2b8b8" opacity="0.6"/>')
    lid = s('circle cx="170" cy="-6" r="11"', "#eef3f5", 4) + line("M160 -4 C166 2 174 2 180 -4", cd.LINE, 4)
    melon = s('path d="M120 -78 C190 -96 250 -60 256 -10 C230 -30 180 -40 130 -40 Z"', "#f6fafb", 0)
    tail = s('path d="M0 0 C-30 -10 -60 -50 -90 -60 C-80 -30 -80 -10 -70 0 C-80 10 -80 30 -90 60 C-60 50 -30 10 0 0 Z"',
             "#e3ebee", 8)
    bubbles = "".join(s(f'circle cx="{x}" cy="{y}" r="{r}"', "#e9f8ff", 6, ' fill-opacity="0.55"')
                      + f'<circle cx="{x - r * 0.35:.0f}" cy="{y - r * 0.35:.0f}" r="{r * 0.25:.0f}" fill="#ffffff"/>'
                      for x, y, r in ((0, 0, 40), (40, -90, 30), (-14, -160, 22), (26, -216, 15)))
    return [
        P("BelugaTail", "", tail, (-100, -70, 10, 70), (0, 0), at=(-240, 0)),
        Part("BelugaBody", "", body, (-262, -100, 275, 110), (0, 0)),
        Part("BelugaMelon", "BelugaBody", melon, (115, -100, 262, -5), (150, -50)),
        Part("BelugaLid", "BelugaBody", lid, (156, -20, 184, 8), (170, -6), active=False),
        P("BelugaBubbles", "BelugaBody", bubbles, (-50, -240, 80, 50), (0, 0), False, at=(190, -130)),
    ]


def beluga():
    c = ArcticCreature("Beluga", "beluga", 200, beluga_parts(), art_scale=1.7)
    by = c.local("BelugaBubbles")[1]
    length = 2.0
    click = clip(length, [
        track(c, "BelugaBody", "localEulerAngles.z", [(0, 0), (0.3, 8), (0.6, -4), (0.9, 8), (1.3, 0)]),
        track(c, "BelugaMelon", "localScale.y", [(0, 1), (0.3, 1.35), (0.6, 1), (0.9, 1.35), (1.2, 1)]),
        track(c, "BelugaTail", "localEulerAngles.z", [(0, 0), (0.25, 25), (0.5, -25), (0.75, 25), (1.0, -25),
                                                      (1.3, 0)]),
        track(c, "BelugaBubbles", "active", [(0, 0), (0.4, 1), (1.8, 0)], "Constant"),
        track(c, "BelugaBubbles", "localPosition.y", [(0, by), (0.4, by), (1.8, by + 1.2)]),
        track(c, "BelugaBubbles", "localScale.x", [(0, 0.5), (0.4, 0.5), (1.8, 1.4)]),
        track(c, "BelugaBubbles", "localScale.y", [(0, 0.5), (0.4, 0.5), (1.8, 1.4)]),
        eyes_open(c, "BelugaLid"),
    ])
    idle = clip(4.0, rest_tracks(c, [("BelugaBody", "localEulerAngles.z"), ("BelugaMelon", "localScale.y"),
                                     ("BelugaBubbles", "active"), ("BelugaBubbles", "localPosition.y"),
                                     ("BelugaBubbles", "localScale.x"), ("BelugaBubbles", "localScale.y")]) + [
        track(c, "BelugaTail", "localEulerAngles.z", [(0, 0), (1.0, 10), (3.0, -10), (4.0, 0)]),
        blink(c, "BelugaLid", 3.1, 4.0)], loop=True)
    return design(c, click, idle, length, ((3.3, 1.3), (0.05, 0.0)), (1.3, 0.8), "song", "beluga")


# --- arctic cod: hovers by the rock; opens its mouth, grunts and darts ----------------------

def cod_parts():
    body = (s('path d="M-120 0 C-80 -44 40 -50 110 -20 C130 -10 130 10 110 20 C40 46 -80 40 -120 0 Z"', "#a9a27c")
            + s('path d="M-110 6 C-60 30 40 34 108 14 C60 22 -40 24 -110 6 Z"', "#e8e2c6", 0)
            + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#857e5c"/>'
                      for x, y in ((-60, -16), (-30, -24), (0, -26), (30, -22), (-40, -4), (-4, -8)))
            + s('path d="M-60 -30 C-40 -60 -10 -64 10 -40 Z"', "#948d68", 6)
            + s('path d="M-10 -42 C10 -62 40 -60 50 -36 Z"', "#948d68", 6)
            + line("M-20 -2 C-4 6 6 18 4 30", "#857e5c", 5)
            + eye(78, -8, 8) + line("M104 16 C104 26 100 32 96 36", cd.LINE, 4))
    jaw = s('path d="M0 0 L30 -4 C28 6 18 12 0 10 Z"', "#d8d1b0", 5)
    tail = s('path d="M0 0 L-60 -40 C-50 -14 -50 14 -60 40 Z"', "#948d68", 7)
    return [
        P("CodTail", "", tail, (-65, -45, 5, 45), (0, 0), at=(-116, 0)),
        Part("CodBody", "", body, (-125, -70, 135, 50), (0, 0)),
        P("CodJaw", "CodBody", jaw, (-5, -10, 36, 16), (0, 0), at=(100, 8)),
    ]


def cod():
    c = ArcticCreature("Cod", "cod", 200, cod_parts(), art_scale=1.3)
    bx = c.local("CodBody")[0]
    tx = c.local("CodTail")[0]
    length = 1.6
    dart = [(0, 0), (0.3, 0), (0.6, 0.6), (1.3, 0)]
    click = clip(length, [
        track(c, "CodJaw", "localEulerAngles.z", [(0, 0), (0.1, -30), (0.25, 0), (0.4, -30), (0.55, 0)]),
        track(c, "CodBody", "localPosition.x", [(t, bx + d) for t, d in dart]),
        track(c, "CodTail", "localPosition.x", [(t, tx + d) for t, d in dart]),
        track(c, "CodTail", "localEulerAngles.z", [(0, 0), (0.35, 30), (0.45, -30), (0.55, 30), (0.65, -30),
                                                   (0.8, 0)]),
    ])
    idle = clip(1.6, rest_tracks(c, [("CodJaw", "localEulerAngles.z"), ("CodBody", "localPosition.x"),
                                     ("CodTail", "localPosition.x")]) + [
        track(c, "CodTail", "localEulerAngles.z", [(0, 0), (0.4, 10), (1.2, -10), (1.6, 0)])], loop=True)
    return design(c, click, idle, length, ((2.1, 0.9), (0.0, 0.05)), (0.8, 0.5), "grunt", "cod")


# --- snow crab: on the seabed; lifts its claws, clacks them and scuttles sideways -----------

CRAB, CRAB_DARK = "#e0784a", "#b85a34"


def crab_parts():
    legs = "".join(line(f"M{side * 40} -40 L{side * (90 + 14 * k)} {-60 + 10 * k} L{side * (110 + 16 * k)} -2",
                        CRAB_DARK, 12) for side in (-1, 1) for k in range(4))
    body = (s('path d="M-80 -40 C-80 -100 80 -100 80 -40 C80 -20 -80 -20 -80 -40 Z"', CRAB)
            + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{CRAB_DARK}"/>' for x, y in ((-40, -60), (0, -72), (36, -58)))
            + line("M-14 -100 L-16 -124 M14 -100 L16 -124", CRAB_DARK, 6)
            + eye(-16, -128, 8) + eye(16, -128, 8) + line("M-14 -50 C-6 -44 6 -44 14 -50", cd.LINE, 5))

    def claw(side):
        return (line(f"M0 0 L{side * 40} -30", CRAB_DARK, 14)
                + s(f'path d="M{side * 36} -26 C{side * 50} -70 {side * 86} -76 {side * 90} -50 '
                    f'L{side * 62} -46 L{side * 84} -30 C{side * 70} -10 {side * 44} -10 {side * 36} -26 Z"', CRAB, 7))
    return [
        Part("CrabLegs", "", legs, (-180, -80, 180, 10), (0, -40)),
        Part("CrabBody", "", body, (-90, -145, 90, -15), (0, -40)),
        P("CrabClawLeft", "CrabBody", claw(-1), (-100, -85, 6, 6), (0, 0), at=(-60, -70)),
        P("CrabClawRight", "CrabBody", claw(1), (-6, -85, 100, 6), (0, 0), at=(60, -70)),
    ]


def crab():
    c = ArcticCreature("SnowCrab", "snow_crab", 200, crab_parts(), art_scale=1.3)
    length = 1.8
    side = [(0, 0), (0.5, 0), (0.8, 0.45), (1.1, 0.45), (1.5, 0)]
    bx = c.local("CrabBody")[0]
    lx = c.local("CrabLegs")[0]
    click = clip(length, [
        track(c, "CrabClawLeft", "localEulerAngles.z", [(0, 0), (0.2, -40), (0.3, -25), (0.4, -40), (0.5, -25),
                                                        (1.3, -25), (1.5, 0)]),
        track(c, "CrabClawRight", "localEulerAngles.z", [(0, 0), (0.2, 40), (0.3, 25), (0.4, 40), (0.5, 25),
                                                         (1.3, 25), (1.5, 0)]),
        track(c, "CrabBody", "localPosition.x", [(t, bx + d) for t, d in side]),
        track(c, "CrabLegs", "localPosition.x", [(t, lx + d) for t, d in side]),
        track(c, "CrabLegs", "localScale.x", [(0, 1), (0.6, 0.85), (0.7, 1), (0.8, 0.85), (0.9, 1), (1.2, 0.85),
                                              (1.35, 1)]),
    ])
    idle = clip(2.6, rest_tracks(c, [("CrabClawRight", "localEulerAngles.z"), ("CrabBody", "localPosition.x"),
                                     ("CrabLegs", "localPosition.x"), ("CrabLegs", "localScale.x")]) + [
        track(c, "CrabClawLeft", "localEulerAngles.z", [(0, 0), (1.2, 0), (1.4, -12), (1.6, 0), (2.6, 0)])],
        loop=True)
    return design(c, click, idle, length, ((1.9, 0.8), (0, 0.35)), (0.6, 0.9), "clack", "crab")


# --- kelp: a tall frond on the seabed; its blades sway wide and its floats swell ------------

def kelp_parts():
    stipe = line("M0 0 C-10 -200 12 -420 0 -640", "#6a5a2e", 14) + line("M0 0 C-10 -200 12 -420 0 -640", "#8c7a3e", 6)

    def blade(lean, length, fill):
        tip = lean * length
        return (s(f'path d="M0 0 C{tip * 0.4 - 70} {-length * 0.3} {tip - 50} {-length * 0.8} {tip} {-length} '
                  f'C{tip + 60} {-length * 0.7} {tip * 0.4 + 80} {-length * 0.3} 0 0 Z"', fill, 7)
                + line(f"M0 0 C{tip * 0.4} {-length * 0.3} {tip * 0.8} {-length * 0.7} {tip} {-length}", "#5f7f2e", 4))
    bubbles = "".join(s(f'circle cx="{x}" cy="{y}" r="{r}"', "#e9f8ff", 5, ' fill-opacity="0.5"')
                      for x, y, r in ((-14, 0, 30), (26, -70, 24), (-10, -130, 18), (18, -180, 12)))
    base = s('path d="M-50 0 C-40 -30 40 -30 50 0 Z"', "#6a5a2e", 7)
    return [
        Part("KelpHoldfast", "", base, (-60, -35, 60, 6), (0, 0)),
        Part("KelpStipe", "", stipe, (-20, -650, 20, 8), (0, 0)),
        P("KelpBladeLow", "KelpStipe", blade(-0.5, 260, "#7a9c3c"), (-210, -270, 80, 6), (0, 0), at=(0, -200)),
        P("KelpBladeMid", "KelpStipe", blade(0.55, 300, "#8aab44"), (-80, -310, 240, 6), (0, 0), at=(6, -400)),
        P("KelpBladeTop", "KelpStipe", blade(0.1, 320, "#7a9c3c"), (-100, -330, 130, 6), (0, 0), at=(0, -620)),
        P("KelpBubbles", "KelpStipe", bubbles, (-50, -200, 56, 36), (0, 0), False, at=(30, -520)),
    ]


def kelp():
    c = ArcticCreature("Kelp", "kelp", 200, kelp_parts(), art_scale=1.25)
    by = c.local("KelpBubbles")[1]
    length = 2.2
    wave = [(0, 0), (0.4, 1), (0.9, -1), (1.4, 1), (1.9, 0)]
    click = clip(length, [
        track(c, "KelpStipe", "localEulerAngles.z", [(t, 8 * v) for t, v in wave]),
        track(c, "KelpBladeLow", "localEulerAngles.z", [(t, -30 * v) for t, v in wave]),
        track(c, "KelpBladeMid", "localEulerAngles.z", [(t, 30 * v) for t, v in wave]),
        track(c, "KelpBladeTop", "localEulerAngles.z", [(t, -25 * v) for t, v in wave]),
        track(c, "KelpBubbles", "active", [(0, 0), (0.3, 1), (2.0, 0)], "Constant"),
        track(c, "KelpBubbles", "localPosition.y", [(0, by), (0.3, by), (2.0, by + 1.6)]),
    ])
    idle = clip(4.4, rest_tracks(c, [("KelpBubbles", "active"), ("KelpBubbles", "localPosition.y"),
                                     ("KelpBladeLow", "localEulerAngles.z")]) + [
        track(c, "KelpStipe", "localEulerAngles.z", [(0, 0), (1.1, 3), (3.3, -3), (4.4, 0)]),
        track(c, "KelpBladeMid", "localEulerAngles.z", [(0, 0), (1.1, -6), (3.3, 6), (4.4, 0)]),
        track(c, "KelpBladeTop", "localEulerAngles.z", [(0, 0), (1.1, 5), (3.3, -5), (4.4, 0)])], loop=True)
    return design(c, click, idle, length, ((1.4, 3.3), (0.1, 1.7)), (0.7, 3.0), "swish", "kelp")


# --- sea star: on the rock; it twirls and waves its arms (no card) ---------------------------

def star_points(r_out, r_in, n=5, start=-90):
    out = []
    for i in range(2 * n):
        a = math.radians(start + 180 * i / n)
        r = r_out if i % 2 == 0 else r_in
        out.append((r * math.cos(a), r * math.sin(a)))
    return out


def star_parts():
    body = (s(f'polygon points="{cd.pts(star_points(110, 44))}"', "#e8664f")
            + "".join(f'<circle cx="{x * 0.55:.1f}" cy="{y * 0.55:.1f}" r="7" fill="#f8b08a"/>'
                      for x, y in star_points(110, 44)[::2])
            + '<circle cx="0" cy="0" r="12" fill="#f8b08a"/>'
            + eye(-14, -6, 7) + eye(14, -6, 7) + line("M-10 12 C-4 18 4 18 10 12", cd.LINE, 4))
    return [Part("SeaStarBody", "", body, (-120, -120, 120, 120), (0, 0))]


def sea_star():
    c = ArcticCreature("SeaStar", "sea_star", 200, star_parts(), art_scale=1.0)
    length = 1.6
    click = clip(length, [
        track(c, "SeaStarBody", "localEulerAngles.z", [(0, 0), (1.2, -144), (1.5, -144)]),
        track(c, "SeaStarBody", "localScale.x", [(0, 1), (0.3, 1.25), (0.9, 1.25), (1.3, 1)]),
        track(c, "SeaStarBody", "localScale.y", [(0, 1), (0.3, 1.25), (0.9, 1.25), (1.3, 1)]),
    ])
    idle = clip(3.0, rest_tracks(c, [("SeaStarBody", "localEulerAngles.z"), ("SeaStarBody", "localScale.x")])
                + [breathe(c, "SeaStarBody", 3.0, 0.05)], loop=True)
    return design(c, click, idle, length, ((1.1, 1.1), (0, 0)), (0, 0), "twinkle", None)


ALL = [puffin, tern, walrus, cod, crab, beluga, kelp, sea_star]


# Parts the cards show although the creature rests without them.
CARD_SHOW = {"Puffin": ("PuffinFish",)}
