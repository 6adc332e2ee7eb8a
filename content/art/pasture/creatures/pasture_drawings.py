"""The pasture's tap creatures and plants, drawn the forest's way (see creature_kit) at 100
pixels a unit, so the forest's 0.05-unit outline is 5 pixels. Each builder returns a design:
the creature, its clips, its state machine, its collider and lens mark (world units from the
root, before the art's scale), its sound and its card.

Every Click clip changes the creature in a way a child sees at once: the cow lifts her head
to moo and then grazes, the sheep hops, the horse tosses its head, the pig snuffles, the hen
lays an egg, the duck upends, the swallow's chicks pop up to be fed, the dandelion's seeds
blow away.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(CONTENT, "art", "forest", "creatures"))
from creature_kit import LINE, Creature, Part, clip, rest_tracks, track  # noqa: E402
import creature_drawings  # noqa: E402
from creature_drawings import one_shot  # noqa: E402

W = 5  # the forest's 0.05-unit outline at 100 pixels a unit
EYE = "#2b1d18"


class PastureCreature(Creature):
    ART_DIR = HERE
    SPRITE_ROOT = "art/pasture/creatures"
    ANIM_ROOT = "Animations/Pasture"
    SOUND_ROOT = "sound/pasture/creatures"


def s(tag, fill, width=W, extra=""):
    """The forest's outlined shape at this scale's outline width."""
    return creature_drawings.s(tag, fill, width, extra)


def line(d, color=LINE, width=W, extra=""):
    return creature_drawings.line(d, color, width, extra)


def ell(cx, cy, rx, ry, fill, width=W, rot=0):
    extra = f' transform="rotate({rot} {cx} {cy})"' if rot else ""
    return s(f'ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"', fill, width, extra)


def eye(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{EYE}"/>'
            f'<circle cx="{cx + r * 0.35:.1f}" cy="{cy - r * 0.35:.1f}" r="{r * 0.4:.1f}" fill="#ffffff"/>')


def cheek(cx, cy, r):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r * 0.65:.1f}" fill="#e07f7a" opacity="0.45"/>'


def leg(x, top, bottom, width, fill, hoof=None):
    out = s(f'rect x="{x - width / 2}" y="{top}" width="{width}" height="{bottom - top}" rx="{width / 3:.1f}"', fill)
    if hoof:
        out += s(f'rect x="{x - width / 2}" y="{bottom - 12}" width="{width}" height="12" rx="3"', hoof)
    return out


def fluff(circles, fill):
    """Merged woolly circles with one outline: dark circles a stroke larger under the fill."""
    return (f'<g fill="{LINE}">' + "".join(f'<circle cx="{x}" cy="{y}" r="{r + W}"/>' for x, y, r in circles) + "</g>"
            + f'<g fill="{fill}">' + "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in circles) + "</g>")


def idle_with(c, length, animated, tracks):
    """An idle clip holding every animated property at rest but those `tracks` move."""
    moved = {(t["path"], t["property"]) for t in tracks}
    rest = [a for a in animated if (c.path(a[0]), a[1]) not in moved]
    return clip(length, rest_tracks(c, rest) + tracks, loop=True)


def finish(c, length, click_tracks, idle, collider, marker, sound, tab):
    return {"creature": c, "clips": {"Click": clip(length, click_tracks), "Idle": idle},
            "controller": one_shot(c.name, "Click", "Idle", length, root=c.ANIM_ROOT),
            "collider": collider, "marker": marker, "sound": sound, "tab": tab}


def lid(name, parent, eyes, colour):
    """Closed eyelids over `eyes` [(cx, cy, r)]: hidden, shown for a blink by the idle clip."""
    svg = "".join(ell(x, y, r + 1.5, r + 1.5, colour, 0) + line(f"M{x - r - 1} {y + 1} Q{x} {y + r + 2} {x + r + 1} {y + 1}", LINE, 3)
                  for x, y, r in eyes)
    xs, ys = [x for x, _, _ in eyes], [y for _, y, _ in eyes]
    r = max(r for _, _, r in eyes) + 5
    return Part(name, parent, svg, (min(xs) - r, min(ys) - r, max(xs) + r, max(ys) + r), (xs[0], ys[0]), active=False)


def blink(c, part, at):
    """The lids shut for a moment at each time of `at` (the idle clip's blinks)."""
    keys = [(0, 0)]
    for t in at:
        keys += [(t, 1), (t + 0.14, 0)]
    return track(c, part, "active", keys, "Constant")


def breathe(c, part, period, amount):
    return track(c, part, "localScale.y", [(0, 1), (period / 2, 1 + amount), (period, 1)])


# --- cow: lifts her head and moos, then lowers it to graze; her tail swishes -----------------

def cow():
    tail = (line("M-118 -128 C-140 -110 -144 -78 -136 -48", LINE, 11) + line("M-118 -128 C-140 -110 -144 -78 -136 -48",
                                                                              "#f7f2e8", 5)
            + ell(-136, -40, 9, 15, "#5a3d2b"))
    legs = "".join(leg(x, -88, -2, 24, "#f7f2e8", "#5a3d2b") for x in (-98, -66, 56, 88))
    body = (legs + s('rect x="-130" y="-170" width="245" height="100" rx="46"', "#f7f2e8")
            + '<g fill="#5a3d2b">' + '<ellipse cx="-62" cy="-132" rx="36" ry="24"/>'
            + '<ellipse cx="28" cy="-104" rx="26" ry="18"/><ellipse cx="78" cy="-146" rx="18" ry="12"/></g>'
            + ell(18, -66, 24, 13, "#f2a7b0"))
    head = (s('path d="M80 -166 C110 -176 132 -162 136 -132 C138 -112 118 -96 92 -92 C78 -110 74 -146 80 -166 Z"', "#f7f2e8")
            + line("M126 -178 C122 -196 130 -206 140 -208", LINE, 11) + line("M126 -178 C122 -196 130 -206 140 -208", "#efe3c0", 5)
            + line("M172 -178 C178 -196 172 -206 162 -208", LINE, 11) + line("M172 -178 C178 -196 172 -206 162 -208", "#efe3c0", 5)
            + ell(112, -170, 20, 9, "#f7f2e8", rot=-25) + ell(188, -170, 20, 9, "#f7f2e8", rot=25)
            + ell(150, -142, 37, 42, "#f7f2e8") + '<ellipse cx="140" cy="-160" rx="16" ry="12" fill="#5a3d2b"/>'
            + ell(160, -108, 31, 21, "#f2b6b0") + '<ellipse cx="150" cy="-108" rx="4" ry="6" fill="#a2545e"/>'
            + '<ellipse cx="172" cy="-108" rx="4" ry="6" fill="#a2545e"/>' + eye(160, -148, 6) + eye(136, -146, 5))
    mouth = ell(162, -94, 13, 9, "#6b2f2f", 4)
    parts = [Part("CowTail", "", tail, (-160, -140, -110, -20), (-118, -128)),
             Part("CowBody", "", body, (-136, -176, 122, 2), (0, -60)),
             Part("CowHead", "", head, (70, -214, 200, -84), (96, -140)),
             Part("CowMouth", "CowHead", mouth, (146, -106, 178, -82), (162, -94), active=False),
             lid("CowBlink", "CowHead", [(160, -148, 6), (136, -146, 5)], "#f7f2e8")]
    c = PastureCreature("Cow", "cow", 100, parts)
    animated = [("CowHead", "localEulerAngles.z"), ("CowTail", "localEulerAngles.z"), ("CowMouth", "active"),
                ("CowBody", "localScale.y"), ("CowBlink", "active")]
    length = 2.4
    click = [track(c, "CowHead", "localEulerAngles.z", [(0, 0), (0.2, 12), (0.9, 12), (1.2, -42), (1.5, -37), (1.8, -42),
                                                         (2.1, -37), (2.4, 0)]),
             track(c, "CowMouth", "active", [(0, 0), (0.15, 1), (0.95, 0)], "Constant"),
             track(c, "CowTail", "localEulerAngles.z", [(0, 0), (0.3, 28), (0.6, -22), (0.9, 24), (1.2, 0)]),
             track(c, "CowBody", "localScale.y", [(0, 1)]), track(c, "CowBlink", "active", [(0, 0)], "Constant")]
    idle = idle_with(c, 3.2, animated, [breathe(c, "CowBody", 3.2, 0.015), blink(c, "CowBlink", [1.1, 2.9]),
                                        track(c, "CowTail", "localEulerAngles.z", [(0, 0), (0.8, 8), (1.6, 0), (3.2, 0)])])
    return finish(c, length, click, idle, ((2.7, 2.0), (0.3, 1.1)), (0.6, 2.2), "moo", "cow")


# --- sheep: hops for joy, lands with a squash, looks round ------------------------------------

def sheep():
    wool = [(-50, -92, 30), (-20, -108, 32), (14, -110, 32), (46, -96, 30), (40, -66, 28), (4, -62, 32), (-34, -64, 30),
            (-62, -72, 22)]
    body = ("".join(leg(x, -70, -2, 14, "#4a4040") for x in (-48, -24, 24, 46)) + fluff(wool, "#fbf8f0")
            + '<g fill="#ebe3d3"><circle cx="-10" cy="-84" r="10"/><circle cx="24" cy="-94" r="8"/>'
            + '<circle cx="-40" cy="-78" r="7"/></g>')
    head = (ell(60, -112, 16, 8, "#4a4040", rot=-20) + ell(104, -118, 14, 7, "#4a4040", rot=30)
            + ell(84, -92, 22, 32, "#4a4040", rot=-18) + fluff([(78, -122, 12), (92, -124, 11)], "#fbf8f0")
            + eye(92, -98, 5) + '<ellipse cx="98" cy="-66" rx="5" ry="3" fill="#2b2222"/>'
            + line("M88 -70 C92 -64 100 -64 104 -68", "#fbf8f0", 3))
    parts = [Part("SheepBody", "", body, (-90, -146, 80, 2), (0, -40)),
             Part("SheepHead", "SheepBody", head, (50, -140, 118, -56), (66, -96)),
             lid("SheepBlink", "SheepHead", [(92, -98, 5)], "#4a4040")]
    c = PastureCreature("Sheep", "sheep", 100, parts)
    animated = [("SheepBody", "localPosition.y"), ("SheepBody", "localScale.y"), ("SheepHead", "localEulerAngles.z"),
                ("SheepBlink", "active")]
    y = c.local("SheepBody")[1]
    length = 1.7
    click = [track(c, "SheepBody", "localPosition.y", [(0, y), (0.12, y - 0.03), (0.35, y + 0.45), (0.58, y), (0.75, y + 0.18),
                                                       (0.92, y), (1.7, y)]),
             track(c, "SheepBody", "localScale.y", [(0, 1), (0.12, 0.9), (0.3, 1.05), (0.58, 0.88), (0.7, 1), (0.92, 0.93),
                                                    (1.05, 1)]),
             track(c, "SheepHead", "localEulerAngles.z", [(0, 0), (0.3, 18), (0.9, 18), (1.2, -8), (1.5, 0)]),
             track(c, "SheepBlink", "active", [(0, 0)], "Constant")]
    idle = idle_with(c, 2.8, animated, [breathe(c, "SheepBody", 2.8, 0.03), blink(c, "SheepBlink", [0.6]),
                                        track(c, "SheepHead", "localEulerAngles.z",
                                              [(0, 0), (1.2, 0), (1.4, -10), (1.7, -10), (1.9, 0), (2.8, 0)])])
    return finish(c, length, click, idle, ((1.8, 1.5), (0.1, 0.8)), (0.5, 1.6), "baa", "sheep")


# --- horse: tosses its head and neighs, its tail flicking ------------------------------------

def horse():
    tail = (s('path d="M-122 -176 C-160 -160 -170 -110 -156 -60 C-146 -80 -140 -110 -118 -150 Z"', "#4a2e1f"))
    legs = "".join(leg(x, -138, -2, 24, "#a9683e", "#3a2418") for x in (-96, -68, 66, 94))
    body = (legs + s('path d="M-126 -150 C-126 -196 -60 -200 0 -196 C60 -200 126 -196 126 -150 C126 -112 60 -110 0 -112 '
                     'C-60 -110 -126 -112 -126 -150 Z"', "#a9683e")
            + '<ellipse cx="-40" cy="-170" rx="40" ry="12" fill="#c28457" opacity="0.7"/>')
    head = (s('path d="M84 -190 C100 -230 128 -268 150 -286 L180 -262 C160 -230 140 -200 130 -150 C110 -140 90 -150 84 -190 Z"',
              "#a9683e")
            + s('path d="M146 -292 C176 -306 236 -272 240 -244 C244 -226 226 -220 210 -226 C190 -232 164 -240 146 -252 Z"',
                "#a9683e")
            + ell(226, -236, 14, 10, "#8c5431", 4) + '<ellipse cx="230" cy="-238" rx="3" ry="4" fill="#3a2418"/>'
            + s('path d="M152 -292 L156 -322 L170 -298 Z"', "#8c5431")
            + s('path d="M150 -292 C130 -270 112 -240 96 -206 C90 -226 100 -262 128 -290 Z"', "#4a2e1f")
            + eye(184, -272, 6) + s('ellipse cx="200" cy="-284" rx="10" ry="4"', "#ffffff", 0, ' opacity="0.6"'))
    parts = [Part("HorseTail", "", tail, (-176, -184, -112, -52), (-122, -172)),
             Part("HorseBody", "", body, (-134, -204, 132, 2), (0, -120)),
             Part("HorseHead", "", head, (80, -330, 250, -140), (104, -176)),
             lid("HorseBlink", "HorseHead", [(184, -272, 6)], "#a9683e")]
    c = PastureCreature("Horse", "horse", 100, parts)
    animated = [("HorseHead", "localEulerAngles.z"), ("HorseTail", "localEulerAngles.z"), ("HorseBody", "localScale.y"),
                ("HorseBlink", "active")]
    length = 1.9
    click = [track(c, "HorseHead", "localEulerAngles.z", [(0, 0), (0.25, 16), (0.45, 6), (0.65, 16), (0.85, 6), (1.05, 16),
                                                           (1.5, -6), (1.9, 0)]),
             track(c, "HorseTail", "localEulerAngles.z", [(0, 0), (0.3, -30), (0.6, 12), (0.9, -26), (1.3, 0)]),
             track(c, "HorseBody", "localScale.y", [(0, 1), (0.25, 1.03), (0.5, 1)]),
             track(c, "HorseBlink", "active", [(0, 0)], "Constant")]
    idle = idle_with(c, 3.6, animated, [breathe(c, "HorseBody", 3.6, 0.012), blink(c, "HorseBlink", [0.9, 2.6]),
                                        track(c, "HorseHead", "localEulerAngles.z",
                                              [(0, 0), (1.6, 0), (1.9, -6), (2.2, 0), (3.6, 0)]),
                                        track(c, "HorseTail", "localEulerAngles.z", [(0, 0), (1.0, -8), (2.0, 0), (3.6, 0)])])
    return finish(c, length, click, idle, ((2.6, 2.9), (0.4, 1.5)), (0.8, 3.2), "neigh", "horse")


# --- pig: snuffles with its snout down, its curly tail wagging --------------------------------

def pig():
    pink, dark = "#f4b3b8", "#d98592"
    tail = line("M-88 -78 C-104 -86 -112 -72 -102 -66 C-94 -60 -96 -78 -108 -80", LINE, 9) + line(
        "M-88 -78 C-104 -86 -112 -72 -102 -66 C-94 -60 -96 -78 -108 -80", pink, 4)
    body = ("".join(leg(x, -40, -2, 18, pink, "#8c5a5a") for x in (-60, -36, 40, 62))
            + ell(0, -66, 94, 46, pink) + '<ellipse cx="-24" cy="-90" rx="40" ry="12" fill="#f9d1d4" opacity="0.8"/>')
    head = (ell(104, -68, 36, 34, pink) + s('path d="M86 -96 L80 -122 L106 -102 Z"', dark)
            + ell(140, -62, 14, 17, dark) + '<ellipse cx="137" cy="-67" rx="3" ry="5" fill="#8c4a58"/>'
            + '<ellipse cx="145" cy="-57" rx="3" ry="5" fill="#8c4a58"/>' + eye(114, -80, 5) + cheek(112, -56, 8))
    parts = [Part("PigTail", "", tail, (-118, -92, -82, -56), (-88, -78)),
             Part("PigBody", "", body, (-100, -118, 100, 2), (0, -40)),
             Part("PigHead", "", head, (64, -128, 160, -30), (74, -66)),
             lid("PigBlink", "PigHead", [(114, -80, 5)], "#f4b3b8")]
    c = PastureCreature("Pig", "pig", 100, parts)
    animated = [("PigHead", "localEulerAngles.z"), ("PigTail", "localEulerAngles.z"), ("PigBody", "localScale.y"),
                ("PigBlink", "active")]
    length = 1.8
    click = [track(c, "PigHead", "localEulerAngles.z", [(0, 0), (0.2, -20), (0.32, -12), (0.44, -20), (0.56, -12), (0.68, -20),
                                                         (0.8, -12), (0.92, -20), (1.4, 4), (1.8, 0)]),
             track(c, "PigTail", "localEulerAngles.z", [(0, 0), (0.2, 45), (0.4, -35), (0.6, 45), (0.8, -35), (1.0, 40),
                                                         (1.3, 0)]),
             track(c, "PigBody", "localScale.y", [(0, 1), (1.1, 1), (1.25, 1.06), (1.4, 1)]),
             track(c, "PigBlink", "active", [(0, 0)], "Constant")]
    idle = idle_with(c, 2.4, animated, [breathe(c, "PigBody", 2.4, 0.025), blink(c, "PigBlink", [1.5]),
                                        track(c, "PigTail", "localEulerAngles.z", [(0, 0), (0.6, 12), (1.2, 0), (2.4, 0)])])
    return finish(c, length, click, idle, ((2.0, 1.2), (0.2, 0.6)), (0.5, 1.3), "oink", "pig")


# --- hen: pecks twice, stands up and lays an egg ------------------------------------------------

def hen():
    tail = s('path d="M-30 -58 C-52 -90 -66 -96 -70 -84 C-70 -70 -56 -56 -34 -44 Z"', "#8c3a22") + s(
        'path d="M-32 -54 C-40 -84 -50 -92 -56 -86 C-58 -72 -50 -60 -36 -48 Z"', "#a84a2a")
    body = (line("M-8 -24 L-10 -2 M-16 -2 L-4 -2", "#e0a030", 5) + line("M10 -24 L12 -2 M6 -2 L18 -2", "#e0a030", 5)
            + ell(0, -50, 42, 32, "#c8643a") + ell(-6, -50, 24, 14, "#a84a2a", 4, -10)
            + line("M-18 -50 C-10 -44 0 -44 10 -50", "#8c3a22", 3))
    head = (s('path d="M34 -112 C36 -124 44 -124 46 -114 C50 -124 58 -122 56 -110 C62 -116 66 -108 60 -102 Z"', "#e0453a")
            + ell(44, -92, 18, 19, "#c8643a") + s('path d="M60 -94 L74 -88 L60 -82 Z"', "#f2c14e")
            + ell(58, -76, 5, 8, "#e0453a", 3) + eye(48, -96, 4))
    egg = ell(-46, -14, 12, 15, "#fbf1de", 4) + '<ellipse cx="-50" cy="-20" rx="3" ry="5" fill="#ffffff"/>'
    parts = [Part("HenEgg", "", egg, (-62, -34, -30, 4), (-46, -2), active=False),
             Part("HenTail", "", tail, (-76, -102, -26, -40), (-32, -50)),
             Part("HenBody", "", body, (-46, -86, 46, 4), (0, -24)),
             Part("HenHead", "HenBody", head, (22, -128, 80, -64), (30, -72))]
    c = PastureCreature("Hen", "hen", 100, parts)
    animated = [("HenHead", "localEulerAngles.z"), ("HenBody", "localPosition.y"), ("HenEgg", "active"),
                ("HenEgg", "localScale.x"), ("HenEgg", "localScale.y"), ("HenTail", "localEulerAngles.z")]
    y = c.local("HenBody")[1]
    length = 2.2
    click = [track(c, "HenHead", "localEulerAngles.z", [(0, 0), (0.15, -60), (0.3, 0), (0.45, -60), (0.6, 0), (1.7, 0),
                                                         (1.85, 14), (2.0, 0)]),
             track(c, "HenBody", "localPosition.y", [(0, y), (0.75, y), (0.95, y + 0.12), (1.5, y + 0.12), (1.7, y)]),
             track(c, "HenTail", "localEulerAngles.z", [(0, 0), (0.95, -10), (1.1, 8), (1.25, -6), (1.4, 0)]),
             track(c, "HenEgg", "active", [(0, 0), (1.0, 1)], "Constant"),
             track(c, "HenEgg", "localScale.x", [(0, 0.5), (1.0, 0.5), (1.15, 1.15), (1.3, 1)]),
             track(c, "HenEgg", "localScale.y", [(0, 0.5), (1.0, 0.5), (1.15, 1.15), (1.3, 1)])]
    idle = idle_with(c, 2.6, animated, [track(c, "HenHead", "localEulerAngles.z",
                                              [(0, 0), (0.8, 0), (0.9, 8), (1.0, 0), (1.8, 0), (1.9, -8), (2.0, 0), (2.6, 0)])])
    return finish(c, length, click, idle, ((1.2, 1.3), (0.0, 0.65)), (0.3, 1.35), "cluck", "hen")


# --- duck on the pond: upends to feed, tail up, and rights itself -----------------------------

WATER = "#7fc8e8"


def duck():
    body = (s('path d="M-50 -26 C-62 -40 -60 -52 -50 -50 C-44 -42 -40 -38 -30 -36 Z"', "#2b2b2b")
            + ell(0, -22, 48, 22, "#d9d2c4") + s('path d="M20 -38 C38 -34 46 -20 40 -6 C30 -2 22 -10 18 -20 Z"', "#8a5a3b", 4)
            + ell(-8, -26, 26, 11, "#b8ae9c", 4, -6)
            + s('rect x="-14" y="-30" width="12" height="6" rx="2"', "#4d6fbf", 3))
    head = (s('path d="M28 -34 C28 -46 30 -58 34 -66 L48 -64 C46 -54 44 -44 42 -34 Z"', "#2e7d4f")
            + ell(42, -70, 16, 15, "#2e7d4f") + s('path d="M54 -72 C66 -72 72 -66 70 -62 C64 -60 58 -62 54 -64 Z"', "#f2c14e")
            + line("M30 -44 L44 -44", "#ffffff", 4) + eye(46, -74, 3.5))
    water = (f'<rect x="-80" y="-4" width="160" height="50" fill="{WATER}"/>'
             + line("M-70 2 C-50 -4 -30 -4 -10 2 C10 8 30 8 50 2 C60 -1 66 -1 70 0", "#c3e9f7", 4))
    ripple = (line("M-66 6 C-40 0 40 0 66 6", "#c3e9f7", 4) + line("M-86 16 C-50 8 50 8 86 16", "#c3e9f7", 3))
    parts = [Part("DuckBody", "", body, (-66, -48, 54, 4), (0, -10)),
             Part("DuckHead", "DuckBody", head, (24, -90, 76, -28), (34, -36)),
             Part("DuckWater", "", water, (-80, -6, 80, 46), (0, 0)),
             Part("DuckRipple", "", ripple, (-90, -2, 90, 22), (0, 8), active=False)]
    c = PastureCreature("Duck", "duck", 100, parts)
    animated = [("DuckBody", "localEulerAngles.z"), ("DuckBody", "localPosition.y"), ("DuckHead", "localEulerAngles.z"),
                ("DuckRipple", "active"), ("DuckRipple", "localScale.x")]
    y = c.local("DuckBody")[1]
    length = 2.2
    click = [track(c, "DuckBody", "localEulerAngles.z", [(0, 0), (0.35, -95), (1.3, -95), (1.5, -88), (1.7, 0), (1.9, 6),
                                                          (2.1, 0)]),
             track(c, "DuckBody", "localPosition.y", [(0, y), (0.35, y + 0.25), (1.3, y + 0.25), (1.7, y)]),
             track(c, "DuckHead", "localEulerAngles.z", [(0, 0), (1.7, 0), (1.85, 10), (2.0, -4), (2.2, 0)]),
             track(c, "DuckRipple", "active", [(0, 0), (0.3, 1), (2.1, 0)], "Constant"),
             track(c, "DuckRipple", "localScale.x", [(0, 0.6), (0.3, 0.6), (1.0, 1.1), (1.7, 0.7), (2.1, 1.2)])]
    idle = idle_with(c, 2.0, animated, [track(c, "DuckBody", "localPosition.y", [(0, y), (1.0, y + 0.03), (2.0, y)]),
                                        track(c, "DuckBody", "localEulerAngles.z", [(0, 0), (1.0, 3), (2.0, 0)])])
    return finish(c, length, click, idle, ((1.3, 1.0), (0.0, 0.45)), (0.2, 0.95), "quack", "duck")


# --- swallow on its nest under the barn's eaves: the chicks pop up to be fed -----------------

def swallow():
    chicks = "".join(ell(x, -44, 14, 13, "#8a8a94") + s(f'path d="M{x - 8} -52 L{x} -76 L{x + 8} -52 Z"', "#f5c842", 3)
                     + eye(x - 6, -48, 2.5) for x in (-24, 0, 24))
    nest = (s('path d="M-46 -34 C-44 6 44 6 46 -34 C20 -28 -20 -28 -46 -34 Z"', "#9a7048")
            + '<g fill="#7a5232">' + "".join(f'<circle cx="{x}" cy="{y}" r="4"/>' for x, y in
                                             ((-30, -22), (-12, -12), (8, -20), (26, -12), (34, -26), (-2, -4))) + "</g>")
    bird = (s('path d="M20 -52 L4 -26 L14 -36 L10 -18 L26 -44 Z"', "#2c3e6b", 4)
            + ell(44, -58, 24, 14, "#2c3e6b", W, -20) + ell(50, -54, 14, 8, "#f6efe0", 0, -20)
            + ell(64, -72, 12, 11, "#2c3e6b") + ell(68, -64, 7, 5, "#c0392b", 0)
            + s('path d="M74 -74 L84 -72 L74 -69 Z"', "#3a2418", 2) + eye(66, -75, 2.5))
    wing = s('path d="M36 -66 C20 -62 8 -50 2 -36 C22 -42 40 -50 50 -60 Z"', "#22325a", 4)
    parts = [Part("SwallowChicks", "", chicks, (-42, -80, 42, -28), (0, -40)),
             Part("SwallowNest", "", nest, (-50, -40, 50, 6), (0, -20)),
             Part("SwallowBird", "", bird, (0, -86, 88, -14), (40, -40)),
             Part("SwallowWing", "SwallowBird", wing, (-2, -70, 54, -32), (44, -62))]
    c = PastureCreature("Swallow", "swallow", 100, parts)
    animated = [("SwallowChicks", "localPosition.y"), ("SwallowWing", "localEulerAngles.z"),
                ("SwallowBird", "localEulerAngles.z")]
    y = c.local("SwallowChicks")[1]
    low = y - 0.3
    length = 1.9
    click = [track(c, "SwallowChicks", "localPosition.y", [(0, low), (0.25, y + 0.06), (0.35, y), (1.45, y), (1.8, low)]),
             track(c, "SwallowWing", "localEulerAngles.z", [(0, 0), (0.1, 45), (0.2, 0), (0.3, 45), (0.4, 0), (0.5, 45),
                                                             (0.6, 0)]),
             track(c, "SwallowBird", "localEulerAngles.z", [(0, 0), (0.7, 0), (0.9, 22), (1.2, 22), (1.4, 0)])]
    idle = clip(2.4, [track(c, "SwallowChicks", "localPosition.y", [(0, low)]),
                      track(c, "SwallowWing", "localEulerAngles.z", [(0, 0)]),
                      track(c, "SwallowBird", "localEulerAngles.z", [(0, 0), (1.6, 0), (1.8, -8), (2.0, 0), (2.4, 0)])],
                loop=True)
    return finish(c, length, click, idle, ((1.5, 1.0), (0.2, 0.45)), (0.35, 1.05), "twitter", "swallow")


# --- dandelion clock: its seeds blow away and grow back ----------------------------------------

SEEDS = [(-14, -132, -1.0, 1.4), (10, -136, 1.2, 1.8), (20, -120, 1.8, 1.0), (-20, -116, -1.4, 0.9),
         (2, -140, 0.3, 2.2)]


def dandelion():
    stem = (line("M0 0 C-4 -40 6 -80 0 -110", LINE, 9) + line("M0 0 C-4 -40 6 -80 0 -110", "#6eab47", 4)
            + s('path d="M0 0 C-20 -6 -36 -20 -44 -36 L-34 -30 L-36 -40 L-24 -28 L-24 -38 L-12 -22 C-6 -14 -2 -6 0 0 Z"',
                "#6eab47", 4)
            + s('path d="M0 0 C20 -6 34 -18 40 -30 L30 -26 L32 -36 L20 -24 L20 -34 L10 -18 Z"', "#4f8a36", 4))
    rays = "".join(line(f"M{18 * math.cos(a):.1f} {-110 + 18 * math.sin(a):.1f} L{28 * math.cos(a):.1f} "
                        f"{-110 + 28 * math.sin(a):.1f}", "#c9c3b4", 2) for a in [k * math.pi / 8 for k in range(16)])
    head = (f'<circle cx="0" cy="-110" r="31" fill="#ffffff" opacity="0.85" stroke="{LINE}" stroke-width="3"/>'
            + rays + ell(0, -110, 7, 7, "#c8a85a", 3))

    def seed(x, y):
        return (line(f"M{x} {y + 14} L{x} {y}", "#c9c3b4", 2) + ell(x, y + 16, 2.5, 4, "#a0825a", 0)
                + "".join(line(f"M{x} {y} L{x + 8 * math.cos(a):.1f} {y - 8 * math.sin(a):.1f}", "#e8e2d2", 2)
                          for a in [math.pi * k / 6 for k in range(1, 6)]))
    parts = [Part("DandelionStem", "", stem, (-50, -116, 46, 4), (0, 0)),
             Part("DandelionHead", "", head, (-36, -146, 36, -74), (0, -110))]
    for k, (x, y, _, _) in enumerate(SEEDS):
        parts.append(Part(f"DandelionSeed_{k}", "", seed(x, y), (x - 10, y - 10, x + 10, y + 22), (x, y + 6)))
    c = PastureCreature("Dandelion", "dandelion", 100, parts, art_scale=1.3)
    animated = [("DandelionHead", "localScale.x"), ("DandelionHead", "localScale.y")]
    length = 3.0
    click = [track(c, "DandelionHead", "localScale.x", [(0, 1), (0.3, 0.45), (2.2, 0.45), (2.8, 1.0)]),
             track(c, "DandelionHead", "localScale.y", [(0, 1), (0.3, 0.45), (2.2, 0.45), (2.8, 1.0)])]
    for k, (x, y, dx, dy) in enumerate(SEEDS):
        bx, by = c.local(f"DandelionSeed_{k}")[:2]
        animated += [(f"DandelionSeed_{k}", "localPosition.x"), (f"DandelionSeed_{k}", "localPosition.y"),
                     (f"DandelionSeed_{k}", "active")]
        click += [track(c, f"DandelionSeed_{k}", "localPosition.x",
                        [(0, bx), (0.15, bx), (0.8, bx + dx * 0.5 + 0.4), (1.6, bx + dx + 1.2), (2.2, bx + dx * 1.4 + 1.8)]),
                  track(c, f"DandelionSeed_{k}", "localPosition.y",
                        [(0, by), (0.15, by), (0.8, by + dy * 0.4), (1.6, by + dy * 0.8 + 0.1), (2.2, by + dy + 0.3)]),
                  track(c, f"DandelionSeed_{k}", "active", [(0, 1), (2.2, 0), (2.8, 1)], "Constant")]
    idle = idle_with(c, 3.0, animated, [track(c, "DandelionHead", "localScale.x", [(0, 1), (1.5, 1.03), (3.0, 1)])])
    return finish(c, length, click, idle, ((0.9, 1.2), (0.0, 1.0)), (0.25, 1.75), "puff", None)


ALL = [cow, sheep, horse, pig, hen, duck, swallow, dandelion]
