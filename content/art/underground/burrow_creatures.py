"""The underground's tap creatures and plants, drawn in creature space as the forest's are
(see content/art/forest/creatures/creature_kit.py): the mole on its heap, an earthworm in
the earth, the badger in its sett, a cicada's young on a root, a truffle under the oak, a
woodlouse in the top hall, and the rabbit and the fox cub on the meadow by their burrows.
Each entry gives its clips, state machine, collider and lens mark (drawing units), sound
and card; the woodlouse has no card.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "forest", "creatures"))
from creature_kit import LINE, Creature, Part, clip, rest_tracks, track  # noqa: E402
from creature_drawings import eye, line, one_shot, s  # noqa: E402


GEN = "by content/art/underground/make_underground.py (creature drawings in burrow_creatures.py)"


class Burrower(Creature):
    ART_DIR = os.path.join(HERE, "creatures")
    SPRITE_ROOT = "art/underground/creatures"
    ANIM_ROOT = "Animations/Underground"
    SOUND_ROOT = "sound/underground/creatures"


def design(c, click, idle, length, sound, tab, skip=()):
    """The entry of one creature; its collider is the box of the parts it shows at rest (less
    `skip`, such as a burrow drawn around it), its lens mark above that box's right end."""
    shown = [p for p in c.parts if p.active and p.name not in skip]
    x0, y0 = min(p.box[0] for p in shown) / c.ppu, -max(p.box[3] for p in shown) / c.ppu
    x1, y1 = max(p.box[2] for p in shown) / c.ppu, -min(p.box[1] for p in shown) / c.ppu
    collider = ((round(x1 - x0, 3), round(y1 - y0, 3)), (round((x0 + x1) / 2, 3), round((y0 + y1) / 2, 3)))
    controller = one_shot(c.name, "Click", "Idle", length, root=Burrower.ANIM_ROOT)
    for doc in (click, idle, controller):
        doc["_generated"] = GEN
    return {"creature": c, "clips": {"Click": click, "Idle": idle}, "controller": controller,
            "collider": collider, "marker": (round(x1 - 0.15, 3), round(y1 + 0.1, 3)), "sound": sound, "tab": tab}


def breathe(c, part, period, amount=0.03):
    return track(c, part, "localScale.y", [(0, 1), (period / 2, 1 + amount), (period, 1)])


def show(c, part, keys):
    return track(c, part, "active", keys, "Constant")


def lid(x, y, r, fur):
    """A closed eye drawn over an open one: shown for a blink."""
    return s(f'circle cx="{x}" cy="{y}" r="{r + 3}"', fur, 0) + line(f"M{x - r} {y} C{x - r / 2} {y + r / 2} {x + r / 2} {y + r / 2} {x + r} {y}", LINE, 4)


def blink(c, part, period, at):
    """Idle keys of a blink: the lid shown for a moment once a loop."""
    return show(c, part, [(0, 0), (at, 1), (at + 0.14, 0), (period, 0)])


# --- mole: digs with its big pink hands, earth flies, then it sniffs the air -----------------

def mole():
    body = (s('ellipse cx="-10" cy="-80" rx="120" ry="80"', "#5b5560")
            + s('ellipse cx="-40" cy="-105" rx="60" ry="30"', "#6f6976", 0)
            + s('path d="M-128 -70 C-150 -66 -156 -50 -140 -44"', "none", 8))
    head = (s('path d="M0 -120 C60 -150 130 -110 150 -80 C130 -56 60 -40 0 -50 Z"', "#5b5560")
            + s('ellipse cx="150" cy="-82" rx="24" ry="17"', "#f0a0a8", 8)
            + '<circle cx="158" cy="-86" r="4" fill="#b85d6a"/>'
            + '<circle cx="78" cy="-100" r="6" fill="#2b1d18"/>'
            + line("M150 -70 l24 10 M150 -74 l26 -2 M148 -92 l22 -14", "#3a3540", 4))

    def hand(x):
        fingers = "".join(line(f"M{x + dx} -14 l{dx // 2} 14", LINE, 6) for dx in (-22, -8, 6, 20))
        return s(f'ellipse cx="{x}" cy="-22" rx="34" ry="24"', "#f0a0a8") + fingers
    clods = "".join(s(f'ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.8:.0f}"', "#9a6a44", 6)
                    for x, y, r in ((150, -120, 26), (196, -84, 20), (118, -172, 18), (212, -144, 22)))
    parts = [
        Part("MoleHandBack", "", hand(-70), (-110, -52, -30, 6), (-70, -40)),
        Part("MoleBody", "", body, (-165, -165, 115, 5), (-10, -40)),
        Part("MoleHead", "MoleBody", head, (-10, -160, 190, -36), (20, -80)),
        Part("MoleHandFront", "", hand(70), (30, -52, 110, 6), (70, -40)),
        Part("MoleClods", "", clods, (88, -196, 240, -58), (150, -90), active=False),
    ]
    c = Burrower("Mole", "mole", 200, parts, art_scale=1.5)
    length = 1.8
    dig = [(0, 0)] + [(0.12 + 0.12 * i, 35 if i % 2 == 0 else -15) for i in range(7)] + [(1.0, 0)]
    dig2 = [(0, 0)] + [(0.12 + 0.12 * i, -15 if i % 2 == 0 else 35) for i in range(7)] + [(1.0, 0)]
    cy = c.local("MoleClods")[1]
    click = clip(length, [
        track(c, "MoleHandFront", "localEulerAngles.z", dig),
        track(c, "MoleHandBack", "localEulerAngles.z", dig2),
        track(c, "MoleHead", "localEulerAngles.z", [(0, 0), (0.15, -12), (1.0, -12), (1.2, 18), (1.4, 14),
                                                   (1.5, 20), (1.7, 0)]),
        track(c, "MoleBody", "localScale.y", [(0, 1), (0.15, 0.9), (1.0, 0.9), (1.2, 1.06), (1.7, 1)]),
        show(c, "MoleClods", [(0, 0), (0.25, 1), (1.1, 0)]),
        track(c, "MoleClods", "localPosition.y", [(0, cy), (0.25, cy), (0.6, cy + 0.35), (1.1, cy + 0.1)]),
        track(c, "MoleClods", "localScale.x", [(0, 0.6), (0.25, 0.6), (0.6, 1.2), (1.1, 1.4)]),
    ])
    idle = clip(2.6, rest_tracks(c, [("MoleHandFront", "localEulerAngles.z"), ("MoleHandBack", "localEulerAngles.z"),
                                     ("MoleClods", "active"), ("MoleClods", "localPosition.y"),
                                     ("MoleClods", "localScale.x")]) + [
        track(c, "MoleHead", "localEulerAngles.z", [(0, 0), (0.3, 6), (0.45, 0), (0.6, 6), (0.75, 0), (2.6, 0)]),
        breathe(c, "MoleBody", 2.6)], loop=True)
    return design(c, click, idle, length, "dig", "mole")


# --- earthworm: stretches its head out of its burrow, then pulls back in --------------------

def earthworm():
    def seg(x0, x1, col):
        return s(f'rect x="{x0}" y="-22" width="{x1 - x0}" height="44" rx="22"', col, 8)
    rings = "".join(line(f"M{x} -18 L{x} 18", "#c96f6c", 4) for x in range(-70, 0, 18))
    tail = seg(-100, 10, "#e58f8a") + rings
    front = (seg(-20, 90, "#e58f8a") + s('rect x="14" y="-24" width="28" height="48" rx="12"', "#d4746f", 6)
             + line("M84 6 C80 12 72 12 68 8", LINE, 4))  # no eyes: earthworms have none
    hole = (s('ellipse cx="-110" cy="0" rx="40" ry="34"', "#5a3a26", 8)
            + s('ellipse cx="110" cy="0" rx="40" ry="34"', "#5a3a26", 8))
    parts = [
        Part("EarthwormBurrow", "", hole, (-155, -40, 155, 40), (0, 0)),
        Part("EarthwormTail", "", tail, (-106, -28, 16, 28), (0, 0)),
        Part("EarthwormFront", "EarthwormTail", front, (-26, -28, 96, 28), (0, 0)),
    ]
    c = Burrower("Earthworm", "earthworm", 200, parts, art_scale=1.5)
    fx = c.local("EarthwormFront")[0]
    length = 1.8
    click = clip(length, [
        track(c, "EarthwormFront", "localScale.x", [(0, 1), (0.4, 1.7), (1.0, 1.7), (1.4, 0.8), (1.7, 1)]),
        track(c, "EarthwormFront", "localEulerAngles.z", [(0, 0), (0.4, 28), (0.6, 18), (0.8, 30), (1.0, 22),
                                                         (1.4, 0)]),
        track(c, "EarthwormTail", "localScale.x", [(0, 1), (0.4, 0.75), (1.0, 0.75), (1.4, 1.1), (1.7, 1)]),
        track(c, "EarthwormFront", "localPosition.x", [(0, fx), (0.4, fx + 0.1), (1.0, fx + 0.1), (1.4, fx)]),
    ])
    idle = clip(3.0, rest_tracks(c, [("EarthwormFront", "localPosition.x")]) + [
        track(c, "EarthwormFront", "localScale.x", [(0, 1), (1.5, 1.12), (3.0, 1)]),
        track(c, "EarthwormTail", "localScale.x", [(0, 1), (1.5, 0.94), (3.0, 1)]),
        track(c, "EarthwormFront", "localEulerAngles.z", [(0, 0), (1.0, 6), (2.0, -4), (3.0, 0)])], loop=True)
    return design(c, click, idle, length, "squelch", "earthworm", skip=("EarthwormBurrow",))


# --- badger: lifts its striped head, opens its mouth and grunts -----------------------------

def badger():
    body = (s('path d="M-170 -40 C-180 -120 -90 -160 0 -150 C80 -146 120 -110 120 -60 C120 -30 100 -20 60 -20 '
              'L-130 -20 C-160 -20 -170 -30 -170 -40 Z"', "#8d8a86")
            + line("M-140 -70 C-110 -118 -40 -134 30 -128", "#a8a5a0", 14)
            + s('path d="M-172 -70 C-200 -66 -206 -44 -188 -40"', "#8d8a86", 8))

    def leg(x):
        return s(f'rect x="{x - 20}" y="-50" width="40" height="56" rx="14"', "#3a3636", 8)
    head = (s('path d="M60 -130 C120 -150 200 -110 232 -70 C240 -56 226 -44 210 -44 C160 -40 100 -50 70 -60 Z"',
              "#f4f1ea")
            + '<path d="M70 -118 C120 -126 170 -100 205 -70 L196 -62 C160 -90 118 -104 72 -100 Z" fill="#2b2626"/>'
            + s('ellipse cx="84" cy="-134" rx="18" ry="14"', "#2b2626", 7)
            + s('circle cx="230" cy="-66" r="13"', "#2b2626", 7)
            + eye(140, -98, 8))
    mouth = s('path d="M178 -52 C196 -40 214 -36 226 -44 C218 -22 190 -20 176 -40 Z"', "#c4505a", 7)
    parts = [
        Part("BadgerLegBack", "", leg(-110), (-136, -56, -84, 12), (-110, -40)),
        Part("BadgerLegBack2", "", leg(-60), (-86, -56, -34, 12), (-60, -40)),
        Part("BadgerBody", "", body, (-215, -165, 130, -10), (-20, -30)),
        Part("BadgerHead", "BadgerBody", head, (50, -160, 250, -34), (80, -80)),
        Part("BadgerMouth", "BadgerHead", mouth, (168, -58, 234, -16), (190, -44), active=False),
        Part("BadgerLid", "BadgerHead", lid(140, -98, 8, "#6a6464"), (126, -112, 154, -84), (140, -98), active=False),
        Part("BadgerLegFront", "", leg(70), (44, -56, 96, 12), (70, -40)),
    ]
    c = Burrower("Badger", "badger", 200, parts, art_scale=1.6)
    length = 1.8
    click = clip(length, [
        track(c, "BadgerHead", "localEulerAngles.z", [(0, 0), (0.35, 24), (1.3, 24), (1.4, 20), (1.5, 24), (1.75, 0)]),
        track(c, "BadgerBody", "localEulerAngles.z", [(0, 0), (0.35, 6), (1.3, 6), (1.7, 0)]),
        show(c, "BadgerMouth", [(0, 0), (0.45, 1), (0.7, 0), (0.85, 1), (1.2, 0)]),
        show(c, "BadgerLid", [(0, 0)]),
        track(c, "BadgerBody", "localScale.y", [(0, 1), (0.45, 1.05), (0.6, 1), (0.85, 1.05), (1.0, 1)]),
    ])
    idle = clip(3.2, rest_tracks(c, [("BadgerBody", "localEulerAngles.z"), ("BadgerMouth", "active")]) + [
        track(c, "BadgerHead", "localEulerAngles.z", [(0, 0), (0.4, -8), (0.6, -4), (0.8, -8), (1.2, 0), (3.2, 0)]),
        breathe(c, "BadgerBody", 3.2), blink(c, "BadgerLid", 3.2, 2.4)], loop=True)
    return design(c, click, idle, length, "grunt", "badger")


# --- cicada: its young climbs up its root, waving its digging legs, then slides back --------

def cicada():
    body = (s('ellipse cx="0" cy="-70" rx="46" ry="72"', "#b8864c")
            + "".join(line(f"M-38 {y} C-12 {y + 8} 12 {y + 8} 38 {y}", "#8a5f32", 6) for y in (-60, -36, -12))
            + s('ellipse cx="-22" cy="-98" rx="20" ry="34"', "#d9b27a", 6)
            + s('ellipse cx="22" cy="-98" rx="20" ry="34"', "#d9b27a", 6))
    head = (s('ellipse cx="0" cy="-150" rx="38" ry="26"', "#c99658")
            + eye(-24, -156, 8) + eye(24, -156, 8))

    def claw(side):
        x = 40 * side
        return (s(f'path d="M{x} -120 C{x + 40 * side} -130 {x + 60 * side} -160 {x + 52 * side} -188 '
                  f'L{x + 38 * side} -180 C{x + 40 * side} -160 {x + 24 * side} -140 {x} -110 Z"', "#a87540", 7))
    root = s('path d="M-14 -330 C-22 -200 -10 -100 -18 60 L14 60 C20 -100 8 -200 16 -330 Z"', "#a8784a", 8)
    parts = [
        Part("CicadaRoot", "", root, (-30, -336, 30, 66), (0, 0)),
        Part("CicadaBody", "", body, (-54, -150, 54, 8), (0, -70)),
        Part("CicadaHead", "CicadaBody", head, (-44, -182, 44, -118), (0, -136)),
        Part("CicadaClawLeft", "CicadaBody", claw(-1), (-108, -196, -30, -102), (-40, -118)),
        Part("CicadaClawRight", "CicadaBody", claw(1), (30, -196, 108, -102), (40, -118)),
    ]
    c = Burrower("Cicada", "cicada", 200, parts, art_scale=1.5)
    by = c.local("CicadaBody")[1]
    length = 2.0
    click = clip(length, [
        track(c, "CicadaBody", "localPosition.y", [(0, by), (0.9, by + 0.55), (1.3, by + 0.55), (1.85, by)]),
        track(c, "CicadaClawLeft", "localEulerAngles.z", [(0, 0)] + [(0.15 + 0.15 * i, -30 if i % 2 else 10)
                                                                     for i in range(8)] + [(1.5, 0)]),
        track(c, "CicadaClawRight", "localEulerAngles.z", [(0, 0)] + [(0.15 + 0.15 * i, 30 if i % 2 else -10)
                                                                      for i in range(8)] + [(1.5, 0)]),
        track(c, "CicadaBody", "localEulerAngles.z", [(0, 0), (0.3, 6), (0.6, -6), (0.9, 4), (1.2, 0)]),
    ])
    idle = clip(3.0, rest_tracks(c, [("CicadaBody", "localPosition.y"), ("CicadaBody", "localEulerAngles.z")]) + [
        track(c, "CicadaClawLeft", "localEulerAngles.z", [(0, 0), (1.5, -8), (3.0, 0)]),
        track(c, "CicadaClawRight", "localEulerAngles.z", [(0, 0), (1.5, 8), (3.0, 0)]),
        breathe(c, "CicadaHead", 3.0, 0.05)], loop=True)
    return design(c, click, idle, length, "buzz", "cicada", skip=("CicadaRoot",))


# --- truffle: a knobbly lump among the oak's roots; pressed, it swells and its smell curls up --

def truffle():
    lumps = [(-30, -50, 46), (26, -56, 44), (0, -84, 40), (-4, -40, 50)]
    knobs = "".join(s(f'circle cx="{x}" cy="{y}" r="{r}"', "#7a5440", 8) for x, y, r in lumps)
    warts = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#9a7258"/>'
                    for x, y in ((-40, -70), (-10, -100), (20, -80), (40, -50), (-20, -30), (10, -44), (-50, -40)))
    cut = s('path d="M10 -30 C30 -20 56 -34 60 -60 C44 -50 22 -48 10 -30 Z"', "#e7d2b0", 6)
    smell = "".join(line(f"M{x} -130 C{x - 22} -160 {x + 22} -190 {x} -220 C{x - 22} -250 {x + 10} -270 {x} -290",
                         "#b7d36b", 9) for x in (-40, 0, 40))
    roots = (line("M-160 -160 C-110 -120 -70 -120 -40 -80", "#a8784a", 14)
             + line("M170 -180 C120 -140 90 -100 60 -70", "#a8784a", 12))
    parts = [
        Part("TruffleRoots", "", roots, (-170, -190, 180, -60), (0, 0)),
        Part("TruffleBody", "", knobs + warts + cut, (-82, -130, 76, 6), (0, -10)),
        Part("TruffleSmell", "", smell, (-70, -300, 70, -120), (0, -130), active=False),
    ]
    c = Burrower("Truffle", "truffle", 200, parts, art_scale=1.7)
    length = 1.8
    click = clip(length, [
        track(c, "TruffleBody", "localScale.x", [(0, 1), (0.2, 1.15), (0.35, 0.95), (0.5, 1.05), (0.7, 1)]),
        track(c, "TruffleBody", "localScale.y", [(0, 1), (0.2, 0.85), (0.35, 1.1), (0.5, 0.97), (0.7, 1)]),
        show(c, "TruffleSmell", [(0, 0), (0.3, 1), (1.65, 0)]),
        track(c, "TruffleSmell", "localScale.y", [(0, 0.3), (0.3, 0.3), (1.0, 1.0), (1.6, 1.25)]),
        track(c, "TruffleSmell", "localEulerAngles.z", [(0, 0), (0.6, 5), (1.0, -5), (1.4, 4), (1.6, 0)]),
    ])
    idle = clip(3.0, rest_tracks(c, [("TruffleBody", "localScale.x"), ("TruffleSmell", "active"),
                                     ("TruffleSmell", "localScale.y"), ("TruffleSmell", "localEulerAngles.z")]) + [
        breathe(c, "TruffleBody", 3.0, 0.02)], loop=True)
    return design(c, click, idle, length, "whiff", "truffle", skip=("TruffleRoots",))


# --- woodlouse: rolls into a little grey ball and unrolls (no card) ------------------------

def woodlouse():
    plates = "".join(s(f'path d="M{x - 16} -6 C{x - 16} -70 {x + 16} -70 {x + 16} -6 Z"', "#8b8f9a", 6)
                     for x in range(-60, 70, 24))
    body = (s('path d="M-90 -6 C-90 -80 90 -80 96 -6 Z"', "#7b7f8a") + plates
            + s('ellipse cx="92" cy="-24" rx="20" ry="18"', "#6a6e78", 7) + eye(98, -28, 5)
            + line("M104 -38 C124 -56 138 -58 150 -50 M-88 -14 C-108 -20 -116 -10 -120 0", LINE, 5))
    legs = "".join(line(f"M{x} -6 l-6 12", LINE, 5) for x in range(-70, 90, 18))
    ball = (s('circle cx="0" cy="-52" r="52"', "#7b7f8a")
            + "".join(line(f"M{-44 + 12 * k} {-80 + 4 * k} C{-10} {-100 + 20 * k} 20 {-98 + 20 * k} {46 - 3 * k} {-70 + 6 * k}",
                           "#5d616b", 5) for k in range(4)))
    parts = [
        Part("WoodlouseLegs", "", legs, (-84, -12, 92, 14), (0, -6)),
        Part("WoodlouseBody", "", body, (-126, -70, 156, 4), (0, -6)),
        Part("WoodlouseBall", "", ball, (-58, -110, 58, 6), (0, -52), active=False),
    ]
    c = Burrower("Woodlouse", "woodlouse", 200, parts, art_scale=1.2)
    by = c.local("WoodlouseBall")[1]
    length = 1.8
    out = [(0, 1), (0.2, 0), (1.45, 1)]
    click = clip(length, [
        show(c, "WoodlouseBody", out), show(c, "WoodlouseLegs", out),
        show(c, "WoodlouseBall", [(0, 0), (0.2, 1), (1.45, 0)]),
        track(c, "WoodlouseBall", "localEulerAngles.z", [(0, 0), (0.2, 0), (0.6, -120), (1.0, -60), (1.4, 0)]),
        track(c, "WoodlouseBall", "localPosition.y", [(0, by), (0.6, by), (0.7, by + 0.12), (0.8, by)]),
    ])
    idle = clip(2.4, rest_tracks(c, [("WoodlouseBody", "active"), ("WoodlouseLegs", "active"),
                                     ("WoodlouseBall", "active"), ("WoodlouseBall", "localEulerAngles.z"),
                                     ("WoodlouseBall", "localPosition.y")]) + [
        track(c, "WoodlouseLegs", "localScale.x", [(0, 1), (0.6, 0.92), (1.2, 1), (2.4, 1)])], loop=True)
    return design(c, click, idle, length, "roll", "")


# --- rabbit: pricks up its ears, hops and thumps a hind foot -------------------------------

def rabbit():
    body = (s('ellipse cx="-20" cy="-70" rx="90" ry="66"', "#b89a7a")
            + s('ellipse cx="-40" cy="-40" rx="46" ry="30"', "#a8876a", 0)
            + s('circle cx="-108" cy="-86" r="24"', "#fbf7ef", 8))
    head = (s('ellipse cx="70" cy="-120" rx="54" ry="46"', "#c4a686")
            + eye(92, -130, 8) + s('circle cx="122" cy="-110" r="8"', "#e88a9a", 5)
            + line("M122 -100 C118 -92 110 -92 106 -96", LINE, 4)
            + f'<ellipse cx="78" cy="-100" rx="12" ry="8" fill="#e07f7a" opacity="0.4"/>')
    ears = (s('path d="M40 -150 C20 -240 40 -290 60 -290 C76 -280 74 -220 66 -152 Z"', "#c4a686")
            + s('path d="M46 -170 C38 -230 50 -268 58 -268 C64 -250 62 -210 58 -170 Z"', "#f0b9b5", 0)
            + s('path d="M64 -152 C70 -236 100 -280 118 -272 C130 -258 110 -210 84 -148 Z"', "#c4a686"))
    foot = s('path d="M-80 -20 C-60 -30 20 -20 30 -4 C20 6 -70 8 -90 0 Z"', "#a8876a", 8)
    parts = [
        Part("RabbitFoot", "", foot, (-96, -36, 38, 10), (-60, -10)),
        Part("RabbitBody", "", body, (-140, -142, 76, 0), (-20, -20)),
        Part("RabbitEars", "RabbitBody", ears, (12, -300, 136, -140), (60, -150)),
        Part("RabbitHead", "RabbitBody", head, (10, -172, 136, -68), (60, -110)),
        Part("RabbitLid", "RabbitHead", lid(92, -130, 8, "#c4a686"), (78, -144, 106, -116), (92, -130), active=False),
    ]
    c = Burrower("Rabbit", "rabbit", 200, parts, art_scale=1.5)
    by = c.local("RabbitBody")[1]
    length = 1.7
    click = clip(length, [
        track(c, "RabbitEars", "localEulerAngles.z", [(0, 0), (0.15, -12), (0.3, 8), (1.4, 8), (1.6, 0)]),
        track(c, "RabbitEars", "localScale.y", [(0, 1), (0.2, 1.15), (1.4, 1.15), (1.6, 1)]),
        track(c, "RabbitBody", "localPosition.y", [(0, by), (0.35, by), (0.55, by + 0.4), (0.75, by), (0.85, by + 0.1),
                                                    (0.95, by)]),
        track(c, "RabbitBody", "localEulerAngles.z", [(0, 0), (0.35, 0), (0.55, 10), (0.75, 0)]),
        track(c, "RabbitFoot", "localEulerAngles.z", [(0, 0), (1.05, 0), (1.12, 25), (1.2, 0), (1.28, 25), (1.36, 0)]),
        show(c, "RabbitLid", [(0, 0)]),
    ])
    idle = clip(2.8, rest_tracks(c, [("RabbitBody", "localPosition.y"), ("RabbitBody", "localEulerAngles.z"),
                                     ("RabbitFoot", "localEulerAngles.z"), ("RabbitEars", "localScale.y")]) + [
        track(c, "RabbitHead", "localScale.y", [(0, 1), (0.1, 1.03), (0.2, 1), (0.3, 1.03), (0.4, 1), (2.8, 1)]),
        track(c, "RabbitEars", "localEulerAngles.z", [(0, 0), (1.4, -5), (2.8, 0)]),
        breathe(c, "RabbitBody", 2.8), blink(c, "RabbitLid", 2.8, 1.9)], loop=True)
    return design(c, click, idle, length, "thump", "rabbit")


# --- fox cub: sits up, yips with its mouth wide open, and wags its tail --------------------

def fox():
    tail = (s('path d="M-70 -40 C-150 -40 -200 -90 -190 -140 C-160 -110 -120 -90 -60 -80 Z"', "#e07a34")
            + s('path d="M-190 -140 C-196 -116 -184 -100 -170 -96 C-176 -112 -182 -126 -190 -140 Z"', "#fbf3e6", 6))
    body = (s('ellipse cx="0" cy="-60" rx="80" ry="58"', "#e8843a")
            + s('ellipse cx="30" cy="-50" rx="36" ry="34"', "#fbf3e6", 0)
            + s('rect x="30" y="-40" width="30" height="46" rx="12"', "#3a2a24", 7))
    head = (s('path d="M20 -190 L30 -240 L64 -196 Z"', "#e8843a", 8) + s('path d="M90 -196 L120 -238 L124 -186 Z"', "#e8843a", 8)
            + s('path d="M0 -150 C10 -200 110 -210 130 -160 C150 -140 170 -130 180 -120 C170 -100 120 -96 60 -104 '
                'C20 -110 -4 -130 0 -150 Z"', "#e8843a")
            + s('path d="M60 -104 C100 -100 150 -100 180 -120 C160 -90 100 -84 60 -104 Z"', "#fbf3e6", 6)
            + s('circle cx="182" cy="-122" r="10"', "#2b1d18", 6) + eye(86, -160, 9))
    mouth = s('path d="M120 -108 C140 -90 168 -86 178 -104 C170 -70 130 -70 118 -100 Z"', "#c4505a", 7)
    parts = [
        Part("FoxTail", "", tail, (-200, -150, -50, -30), (-70, -60)),
        Part("FoxBody", "", body, (-88, -126, 88, 10), (0, -30)),
        Part("FoxHead", "FoxBody", head, (-10, -248, 194, -80), (50, -110)),
        Part("FoxMouth", "FoxHead", mouth, (110, -116, 186, -70), (140, -100), active=False),
        Part("FoxLid", "FoxHead", lid(86, -160, 9, "#e8843a"), (71, -175, 101, -145), (86, -160), active=False),
    ]
    c = Burrower("Fox", "fox", 200, parts, art_scale=1.6)
    length = 1.8
    wag = [(0, 0)] + [(0.9 + 0.12 * i, 22 if i % 2 == 0 else -14) for i in range(6)] + [(1.7, 0)]
    click = clip(length, [
        track(c, "FoxBody", "localScale.y", [(0, 1), (0.3, 1.12), (1.4, 1.12), (1.7, 1)]),
        track(c, "FoxHead", "localEulerAngles.z", [(0, 0), (0.3, 18), (0.5, 22), (0.7, 18), (0.9, 22), (1.5, 0)]),
        show(c, "FoxMouth", [(0, 0), (0.35, 1), (0.55, 0), (0.7, 1), (0.95, 0)]),
        track(c, "FoxTail", "localEulerAngles.z", wag),
        show(c, "FoxLid", [(0, 0)]),
    ])
    idle = clip(3.0, rest_tracks(c, [("FoxMouth", "active")]) + [
        track(c, "FoxTail", "localEulerAngles.z", [(0, 0), (1.5, 8), (3.0, 0)]),
        track(c, "FoxHead", "localEulerAngles.z", [(0, 0), (1.2, -5), (2.2, 3), (3.0, 0)]),
        breathe(c, "FoxBody", 3.0), blink(c, "FoxLid", 3.0, 2.2)], loop=True)
    return design(c, click, idle, length, "yip", "fox")


ALL = [mole, earthworm, badger, cicada, truffle, woodlouse, rabbit, fox]
