"""The meadow's tap creatures and plants, drawn in creature space (see the forest's
creature_kit: SVG pixels at 200 a unit, y down, the root where it stands), each with its
clips and state machine. Every press visibly changes the thing: the poppy's bud opens,
the daisy spreads its petals, bees pour out of the hive, the ant lifts its crumb over
its head, the ladybird opens its shell and spreads its wings, the grasshopper leaps, the
peacock butterfly shows its eye spots, the bumblebee lifts off its clover.
"""
import os

from creature_kit import LINE, Creature, Part, clip, rest_tracks, track
from creature_drawings import eye, line, one_shot, s

HERE = os.path.dirname(os.path.abspath(__file__))
ANIM_ROOT = "Animations/Meadow"


class MeadowCreature(Creature):
    ART_DIR = HERE
    SPRITE_ROOT = "art/meadow/creatures"
    ANIM_ROOT = ANIM_ROOT
    SOUND_ROOT = "sound/meadow/creatures"


def controller(name, length):
    return one_shot(name, "Click", "Idle", length, root=ANIM_ROOT)


def design(c, click, idle, length, collider, marker, sound, tab):
    return {"creature": c, "clips": {"Click": click, "Idle": idle}, "controller": controller(c.name, length),
            "collider": collider, "marker": marker, "sound": sound, "tab": tab}


def placed(name, parent, svg, box, anchor, pivot=(0, 0), active=True, flip=False):
    """A part drawn around its own origin (`box` and `pivot` in those local units) and set at
    `anchor` in creature space, mirrored left to right when `flip`."""
    ax, ay = anchor
    x0, y0, x1, y1 = box
    if flip:
        x0, x1 = -x1, -x0
    t = f"translate({ax} {ay})" + (" scale(-1 1)" if flip else "")
    return Part(name, parent, f'<g transform="{t}">{svg}</g>', (x0 + ax, y0 + ay, x1 + ax, y1 + ay),
                (ax + pivot[0], ay + pivot[1]), active)


def stem_path(x0, y0, x1, y1, bend, green="#4f8a36", width=14):
    d = f"M{x0} {y0} C{x0 + bend} {y0 + (y1 - y0) * 0.35} {x1 - bend} {y1 - (y1 - y0) * 0.35} {x1} {y1}"
    return line(d, LINE, width + 10) + line(d, green, width)


def blade_leaf(x, y, dx, dy, fill="#6eab47"):
    """A pointed leaf from (x, y) to its tip (x + dx, y + dy)."""
    mx, my = x + dx * 0.5, y + dy * 0.5
    nx, ny = -dy * 0.18, dx * 0.18
    return s(f'path d="M{x} {y} Q{mx + nx:.0f} {my + ny:.0f} {x + dx} {y + dy} Q{mx - nx:.0f} {my - ny:.0f} {x} {y} Z"',
             fill)


# --- poppy: a nodding bud that opens into a red flower ------------------------------------

def poppy():
    top = (6, -560)
    stem = (stem_path(0, 0, top[0], top[1], 40)
            + blade_leaf(2, -90, -120, -70) + blade_leaf(6, -160, 110, -90, "#7dbb52")
            + "".join(line(f"M{x} {y} l{d} -6", "#4f8a36", 3) for x, y, d in
                      ((-6, -220, -10), (12, -300, 10), (-2, -380, -10), (10, -460, 10))))
    bud = (s('ellipse cx="0" cy="44" rx="40" ry="56"', "#7dbb52")
           + line("M0 -8 C-10 20 -10 70 0 98", "#4f8a36", 5)
           + s('path d="M-14 96 C-8 110 8 110 14 96 Z"', "#e2412f", 5))
    petals = "".join(s(f'ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}"', col)
                     for x, y, rx, ry, col in ((-70, -10, 78, 64, "#d93a2b"), (70, -10, 78, 64, "#d93a2b"),
                                               (-40, -60, 70, 62, "#e8503a"), (40, -60, 70, 62, "#e8503a"),
                                               (0, -20, 74, 70, "#f0604a")))
    petals += (s('circle cx="0" cy="-26" r="30"', "#2b1d18", 7)
               + "".join(line(f"M{x} -26 l{dx} {dy}", "#2b1d18", 5) for x, dx, dy in
                         ((-10, -34, -20), (10, 34, -20), (0, 0, -44), (-6, -40, 10), (6, 40, 10)))
               + s('circle cx="0" cy="-30" r="14"', "#8fa85a", 5)
               + f'<ellipse cx="-60" cy="-50" rx="24" ry="10" fill="#ff9a82" opacity="0.6"/>')
    parts = [
        Part("PoppyStem", "", stem, (-140, -580, 140, 14), (0, 0)),
        placed("PoppyBud", "PoppyStem", bud, (-50, -20, 50, 118), top),
        placed("PoppyFlower", "PoppyStem", petals, (-160, -140, 160, 70), top, active=False),
    ]
    c = MeadowCreature("Poppy", "poppy", 200, parts, art_scale=1.3)
    length = 2.6
    click = clip(length, [
        track(c, "PoppyBud", "localEulerAngles.z", [(0, 0), (0.25, 160), (0.4, 180)]),
        track(c, "PoppyBud", "active", [(0, 1), (0.4, 0), (2.4, 1)], "Constant"),
        track(c, "PoppyFlower", "active", [(0, 0), (0.4, 1), (2.4, 0)], "Constant"),
        track(c, "PoppyFlower", "localScale.x", [(0, 0.3), (0.4, 0.3), (0.75, 1.1), (0.9, 1), (2.1, 1), (2.4, 0.4)]),
        track(c, "PoppyFlower", "localScale.y", [(0, 0.3), (0.4, 0.3), (0.7, 1.05), (0.9, 1), (2.1, 1), (2.4, 0.4)]),
        track(c, "PoppyStem", "localEulerAngles.z", [(0, 0), (0.4, -3), (0.8, 2.5), (1.3, -1.5), (1.8, 0)]),
    ])
    idle = clip(3.0, rest_tracks(c, [("PoppyBud", "active"), ("PoppyFlower", "active"),
                                     ("PoppyFlower", "localScale.x"), ("PoppyFlower", "localScale.y")]) + [
        track(c, "PoppyStem", "localEulerAngles.z", [(0, 0), (1.5, 2.0), (3.0, 0)]),
        track(c, "PoppyBud", "localEulerAngles.z", [(0, 0), (1.2, 6), (3.0, 0)]),
    ], loop=True)
    return design(c, click, idle, length, ((1.2, 3.3), (0.03, 1.75)), (0.45, 3.2), "poppy_pop", "poppy")


# --- daisy: a closed head that spreads its white petals and looks up ----------------------

def daisy():
    top = (0, -320)
    stem = stem_path(0, 0, 0, top[1], 24) + blade_leaf(0, -10, -90, -40) + blade_leaf(0, -14, 80, -50, "#7dbb52")
    ring = "".join(s(f'ellipse cx="0" cy="-62" rx="16" ry="48" transform="rotate({a} 0 0)"', "#ffffff", 6)
                   for a in range(0, 360, 24))
    ring += "".join(f'<ellipse cx="0" cy="-66" rx="6" ry="28" fill="#f6d9e4" opacity="0.6" transform="rotate({a} 0 0)"/>'
                    for a in range(12, 360, 48))
    closed = (s('path d="M-34 10 C-40 -30 -20 -70 0 -74 C20 -70 40 -30 34 10 Z"', "#ffffff", 7)
              + line("M-14 6 C-16 -30 -8 -56 0 -66 M14 6 C16 -30 8 -56 0 -66", "#e6c8d4", 5)
              + s('path d="M-30 8 C-20 24 20 24 30 8 Z"', "#7dbb52", 6))
    centre = (s('circle cx="0" cy="0" r="34"', "#f6c544", 7)
              + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#d99a22"/>' for x, y in
                        ((-12, -8), (8, -14), (14, 6), (-4, 12), (-16, 8), (2, -2)))
              + eye(-12, -4, 6) + eye(12, -4, 6) + line("M-8 12 C-4 18 4 18 8 12", LINE, 4))
    parts = [
        Part("DaisyStem", "", stem, (-110, -340, 100, 10), (0, 0)),
        placed("DaisyClosed", "DaisyStem", closed, (-46, -86, 46, 30), top),
        placed("DaisyPetals", "DaisyStem", ring, (-130, -130, 130, 130), top, active=False),
        placed("DaisyCentre", "DaisyStem", centre, (-42, -42, 42, 42), top, active=False),
    ]
    c = MeadowCreature("Daisy", "daisy", 200, parts, art_scale=1.5)
    length = 2.4
    shown = [(0, 0), (0.2, 1), (2.2, 0)]
    click = clip(length, [
        track(c, "DaisyClosed", "active", [(0, 1), (0.2, 0), (2.2, 1)], "Constant"),
        track(c, "DaisyPetals", "active", shown, "Constant"),
        track(c, "DaisyCentre", "active", shown, "Constant"),
        track(c, "DaisyPetals", "localScale.x", [(0, 0.3), (0.2, 0.3), (0.6, 1.08), (0.8, 1), (1.9, 1), (2.2, 0.35)]),
        track(c, "DaisyPetals", "localScale.y", [(0, 0.3), (0.2, 0.3), (0.6, 1.08), (0.8, 1), (1.9, 1), (2.2, 0.35)]),
        track(c, "DaisyPetals", "localEulerAngles.z", [(0, -40), (0.2, -40), (0.8, 0), (1.9, 0), (2.2, 30)]),
        track(c, "DaisyCentre", "localEulerAngles.z", [(0, 0), (0.8, 0), (1.0, 10), (1.2, -10), (1.4, 6), (1.6, 0)]),
        track(c, "DaisyStem", "localScale.y", [(0, 1), (0.25, 0.95), (0.6, 1.06), (0.9, 1)]),
    ])
    idle = clip(2.8, rest_tracks(c, [("DaisyClosed", "active"), ("DaisyPetals", "active"), ("DaisyCentre", "active"),
                                     ("DaisyPetals", "localScale.x"), ("DaisyPetals", "localScale.y"),
                                     ("DaisyPetals", "localEulerAngles.z"), ("DaisyCentre", "localEulerAngles.z"),
                                     ("DaisyStem", "localScale.y")]) + [
        track(c, "DaisyStem", "localEulerAngles.z", [(0, 0), (1.4, -2.5), (2.8, 0)]),
    ], loop=True)
    return design(c, click, idle, length, ((1.0, 2.2), (0.0, 1.1)), (0.4, 2.2), "daisy_twinkle", "daisy")


# --- honeybee: a straw hive; a press sends its bees out in loops and home again -----------

def bee_svg(scale=1.0):
    k = scale
    return (s(f'ellipse cx="{-14 * k:.0f}" cy="{-30 * k:.0f}" rx="{16 * k:.0f}" ry="{22 * k:.0f}"', "#eef6f6", 5,
              ' fill-opacity="0.85"')
            + s(f'ellipse cx="0" cy="0" rx="{30 * k:.0f}" ry="{20 * k:.0f}"', "#f2b632", 6)
            + line(f"M{-8 * k:.0f} {-18 * k:.0f} L{-8 * k:.0f} {18 * k:.0f} M{8 * k:.0f} {-18 * k:.0f} "
                   f"L{8 * k:.0f} {18 * k:.0f}", "#3a2418", 7 * k)
            + s(f'circle cx="{30 * k:.0f}" cy="{-4 * k:.0f}" r="{13 * k:.0f}"', "#3a2418", 5)
            + f'<circle cx="{34 * k:.0f}" cy="{-8 * k:.0f}" r="{4 * k:.0f}" fill="#ffffff"/>')


def honeybee():
    hive = (s('path d="M-150 0 C-170 -120 -120 -300 0 -310 C120 -300 170 -120 150 0 Z"', "#e3b45a")
            + "".join(line(f"M{-150 + 12 * (k / 5) ** 2:.0f} {-52 * k} C-60 {-52 * k - 18} 60 {-52 * k - 18} "
                           f"{150 - 12 * (k / 5) ** 2:.0f} {-52 * k}", "#b8863a", 8) for k in range(1, 6))
            + f'<path d="M-90 -250 C-60 -280 -20 -290 10 -288" fill="none" stroke="#f6dc9a" stroke-width="14" '
              f'stroke-linecap="round" opacity="0.8"/>'
            + s('path d="M-36 -2 C-36 -44 36 -44 36 -2 Z"', "#3a2418", 7))
    stump = (s('path d="M-190 60 C-180 30 -170 10 -160 0 L160 0 C170 10 180 30 190 60 Z"', "#9a6441")
             + s('ellipse cx="0" cy="2" rx="162" ry="18"', "#d6a56a") + line("M-100 2 C-40 -4 40 -4 100 2", "#b5764a", 5))
    parts = [Part("HiveStump", "", stump, (-200, -24, 200, 70), (0, 0)),
             Part("HiveBody", "HiveStump", hive, (-170, -324, 170, 10), (0, 0))]
    for k in range(4):
        parts.append(Part(f"HiveBee{k}", "HiveBody", bee_svg(), (-46, -66, 52, 28), (0, -16), active=False))
    c = MeadowCreature("Beehive", "beehive", 200, parts, art_scale=1.35)
    length = 2.4
    bee_tracks = []
    arcs = [[(0, 0), (0.5, 0.4), (1.0, 1.2), (1.4, 0.9), (1.7, 0.2), (2.1, 0)],
            [(0, 0), (-0.6, 0.5), (-1.1, 1.4), (-0.6, 1.9), (-0.2, 0.9), (0, 0)],
            [(0, 0), (0.9, 0.2), (1.5, 0.8), (1.1, 1.6), (0.3, 0.6), (0, 0)],
            [(0, 0), (-0.9, 0.1), (-1.6, 0.6), (-1.4, 1.3), (-0.5, 0.4), (0, 0)]]
    for k, arc in enumerate(arcs):
        name = f"HiveBee{k}"
        base = c.local(name)
        t0 = 0.15 + 0.15 * k
        times = [t0 + (2.05 - t0) * i / (len(arc) - 1) for i in range(len(arc))]
        bee_tracks += [
            track(c, name, "active", [(0, 0), (t0, 1), (2.1, 0)], "Constant"),
            track(c, name, "localPosition.x", [(0, base[0])] + [(t, base[0] + x) for t, (x, _) in zip(times, arc)]),
            track(c, name, "localPosition.y", [(0, base[1])] + [(t, base[1] + y) for t, (_, y) in zip(times, arc)]),
        ]
    click = clip(length, bee_tracks + [
        track(c, "HiveBody", "localScale.y", [(0, 1), (0.1, 0.92), (0.22, 1.05), (0.34, 0.97), (0.46, 1.0)]),
        track(c, "HiveBody", "localScale.x", [(0, 1), (0.1, 1.06), (0.22, 0.96), (0.34, 1.02), (0.46, 1.0)]),
        track(c, "HiveBody", "localEulerAngles.z", [(0, 0), (0.5, 0), (0.6, 3), (0.7, -3), (0.8, 0)]),
    ])
    idle = clip(2.0, rest_tracks(c, [(f"HiveBee{k}", p) for k in range(4)
                                     for p in ("active", "localPosition.x", "localPosition.y")]
                                 + [("HiveBody", "localScale.x"), ("HiveBody", "localEulerAngles.z")]) + [
        track(c, "HiveBody", "localScale.y", [(0, 1), (1.0, 1.015), (2.0, 1)]),
    ], loop=True)
    return design(c, click, idle, length, ((1.6, 1.6), (0, 0.85)), (0.7, 1.6), "hive_buzz", "honeybee")


# --- ant: carries a crumb; a press lifts it high over its head ----------------------------

def ant():
    legs = "".join(line(f"M{x} -40 L{x + dx} -18 L{x + dx + ex} 0", LINE, 7) for x, dx, ex in
                   ((-30, -26, -12), (-6, -4, -6), (16, 20, 16)))
    body = (legs
            + s('ellipse cx="-78" cy="-52" rx="48" ry="34"', "#5a3424")
            + s('ellipse cx="-4" cy="-48" rx="28" ry="18"', "#6e4030")
            + s('ellipse cx="-90" cy="-62" rx="18" ry="8"', "#8a5a44", 0)
            + line("M-34 -50 L-26 -48", LINE, 8))
    head = (s('ellipse cx="0" cy="0" rx="28" ry="24"', "#6e4030")
            + eye(10, -6, 7)
            + line("M6 -20 C16 -50 40 -62 56 -58", LINE, 5) + line("M-6 -20 C-4 -54 18 -72 34 -72", LINE, 5)
            + line("M26 8 L38 14", LINE, 5))
    crumb = (s('path d="M-36 0 C-40 -30 -10 -44 20 -36 C44 -28 44 0 26 8 C6 16 -30 14 -36 0 Z"', "#f0d28a")
             + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#c99a4a"/>' for x, y in ((-14, -16), (10, -22), (18, -2))))
    parts = [
        Part("AntBody", "", body, (-132, -92, 44, 6), (-10, -46)),
        placed("AntHead", "AntBody", head, (-34, -80, 64, 30), (44, -58), (-12, 4)),
        placed("AntCrumb", "AntHead", crumb, (-46, -48, 50, 22), (80, -54), (-30, 0)),
    ]
    c = MeadowCreature("Ant", "ant", 200, parts, art_scale=1.5)
    crumb_y = c.local("AntCrumb")[1]
    crumb_x = c.local("AntCrumb")[0]
    length = 1.8
    click = clip(length, [
        track(c, "AntBody", "localEulerAngles.z", [(0, 0), (0.25, 18), (1.3, 18), (1.6, 0)]),
        track(c, "AntHead", "localEulerAngles.z", [(0, 0), (0.3, 14), (0.5, 8), (0.7, 14), (1.3, 14), (1.6, 0)]),
        track(c, "AntCrumb", "localPosition.y", [(0, crumb_y), (0.35, crumb_y + 0.45), (0.55, crumb_y + 0.38),
                                                 (0.75, crumb_y + 0.45), (1.3, crumb_y + 0.45), (1.6, crumb_y)]),
        track(c, "AntCrumb", "localPosition.x", [(0, crumb_x), (0.35, crumb_x - 0.12), (1.3, crumb_x - 0.12),
                                                 (1.6, crumb_x)]),
        track(c, "AntCrumb", "localEulerAngles.z", [(0, 0), (0.5, 0), (0.7, 12), (0.9, -12), (1.1, 0)]),
    ])
    idle = clip(1.6, rest_tracks(c, [("AntBody", "localEulerAngles.z"), ("AntCrumb", "localPosition.x"),
                                     ("AntCrumb", "localPosition.y"), ("AntCrumb", "localEulerAngles.z")]) + [
        track(c, "AntHead", "localEulerAngles.z", [(0, 0), (0.3, 6), (0.5, 0), (0.8, 6), (1.0, 0), (1.6, 0)]),
    ], loop=True)
    return design(c, click, idle, length, ((1.5, 1.0), (-0.2, 0.5)), (0.3, 1.2), "ant_tick", "ant")


# --- ladybird: sits on a leaf; a press opens its shell and spreads its wings --------------

def ladybird():
    stem = (stem_path(0, 0, 10, -200, 30)
            + s('path d="M10 -200 C-60 -260 -170 -250 -200 -206 C-150 -176 -50 -178 10 -200 Z"', "#6eab47")
            + s('path d="M10 -200 C70 -256 170 -250 206 -210 C160 -176 60 -176 10 -200 Z"', "#7dbb52")
            + line("M10 -200 C-50 -214 -120 -216 -184 -208 M10 -200 C70 -216 140 -218 190 -210", "#4f8a36", 6))
    wings = (s('path d="M0 0 C-60 -30 -150 -10 -170 40 C-120 50 -40 30 0 0 Z"', "#eef6f6", 6, ' fill-opacity="0.85"')
             + s('path d="M0 0 C60 -30 150 -10 170 40 C120 50 40 30 0 0 Z"', "#eef6f6", 6, ' fill-opacity="0.85"')
             + line("M-10 2 C-60 -6 -120 6 -156 34 M10 2 C60 -6 120 6 156 34", "#9fb8c0", 4))
    body = s('ellipse cx="0" cy="-40" rx="58" ry="46"', "#2b1d18") + "".join(
        line(f"M{x} -10 l{dx} 16", LINE, 6) for x, dx in ((-40, -14), (-14, -6), (14, 6), (40, 14)))
    head = (s('path d="M-34 0 C-34 -30 34 -30 34 0 Z"', "#2b1d18")
            + s('circle cx="-16" cy="-12" r="7"', "#ffffff", 0) + s('circle cx="16" cy="-12" r="7"', "#ffffff", 0)
            + line("M-10 -24 C-14 -40 -26 -48 -34 -50 M10 -24 C14 -40 26 -48 34 -50", LINE, 5))

    def shell(side):
        d = ("M0 0 C-70 0 -78 -70 -56 -96 C-40 -112 -14 -110 0 -104 Z" if side < 0 else
             "M0 0 C70 0 78 -70 56 -96 C40 -112 14 -110 0 -104 Z")
        spots = "".join(s(f'circle cx="{x * side}" cy="{y}" r="{r}"', "#2b1d18", 0)
                        for x, y, r in ((30, -30, 13), (44, -70, 11), (16, -86, 9)))
        return (s(f'path d="{d}"', "#e23a2c") + spots
                + f'<ellipse cx="{-30 * side}" cy="-78" rx="12" ry="7" fill="#ff8a78" opacity="0.7"/>')
    parts = [
        Part("LadybirdLeaf", "", stem, (-216, -270, 222, 14), (0, 0)),
        placed("LadybirdBody", "LadybirdLeaf", body, (-72, -100, 72, 14), (10, -212)),
        placed("LadybirdWings", "LadybirdBody", wings, (-182, -40, 182, 56), (10, -290), active=False),
        placed("LadybirdHead", "LadybirdBody", head, (-44, -58, 44, 6), (10, -296)),
        placed("LadybirdShellLeft", "LadybirdBody", shell(-1), (-84, -118, 6, 8), (10, -208), (0, -100)),
        placed("LadybirdShellRight", "LadybirdBody", shell(1), (-6, -118, 84, 8), (10, -208), (0, -100)),
    ]
    c = MeadowCreature("Ladybird", "ladybird", 200, parts, art_scale=1.6)
    body_y = c.local("LadybirdBody")[1]
    length = 1.8
    flap = [(0, 0.4)] + [(0.3 + 0.06 * i, 1.0 if i % 2 else 0.55) for i in range(18)] + [(1.5, 0.4)]
    click = clip(length, [
        track(c, "LadybirdShellLeft", "localEulerAngles.z", [(0, 0), (0.25, -40), (1.35, -40), (1.55, 0)]),
        track(c, "LadybirdShellRight", "localEulerAngles.z", [(0, 0), (0.25, 40), (1.35, 40), (1.55, 0)]),
        track(c, "LadybirdWings", "active", [(0, 0), (0.22, 1), (1.45, 0)], "Constant"),
        track(c, "LadybirdWings", "localScale.y", flap, "Linear"),
        track(c, "LadybirdBody", "localPosition.y", [(0, body_y), (0.35, body_y + 0.22), (1.2, body_y + 0.22),
                                                     (1.5, body_y)]),
        track(c, "LadybirdLeaf", "localEulerAngles.z", [(0, 0), (0.35, 3), (0.7, -2), (1.5, 2), (1.8, 0)]),
    ])
    idle = clip(2.4, rest_tracks(c, [("LadybirdShellLeft", "localEulerAngles.z"),
                                     ("LadybirdShellRight", "localEulerAngles.z"), ("LadybirdWings", "active"),
                                     ("LadybirdWings", "localScale.y"), ("LadybirdBody", "localPosition.y")]) + [
        track(c, "LadybirdLeaf", "localEulerAngles.z", [(0, 0), (1.2, -1.5), (2.4, 0)]),
        track(c, "LadybirdHead", "localEulerAngles.z", [(0, 0), (1.0, 0), (1.2, 8), (1.5, -6), (1.7, 0), (2.4, 0)]),
    ], loop=True)
    return design(c, click, idle, length, ((1.6, 1.2), (0.05, 1.9)), (0.6, 2.4), "ladybird_whirr", "ladybird")


# --- grasshopper: leaps high with its long back legs --------------------------------------

def grasshopper():
    body = (s('path d="M-150 -40 C-140 -80 -40 -96 40 -86 C70 -82 84 -60 70 -40 C20 -26 -100 -20 -150 -40 Z"', "#7dbb52")
            + line("M-130 -50 C-80 -64 -20 -70 40 -66", "#5f9a3e", 6)
            + s('path d="M-120 -70 C-80 -110 10 -116 50 -92 C0 -84 -70 -80 -120 -70 Z"', "#9fd06a", 7)
            + "".join(line(f"M{x} -40 L{x + dx} -8 L{x + dx + 12} 0", LINE, 6) for x, dx in ((20, 10), (44, 24)))
            + s('path d="M40 -96 C60 -130 120 -128 130 -90 C136 -56 100 -40 70 -44 Z"', "#8cc45a")
            + eye(96, -96, 12)
            + line("M62 -120 C40 -190 -20 -220 -80 -230", LINE, 5) + line("M74 -122 C70 -180 30 -220 -10 -240", LINE, 5)
            + line("M118 -64 C124 -58 128 -56 134 -58", LINE, 5))
    leg = (s('path d="M0 0 C40 -60 90 -70 100 -50 C104 -40 60 0 10 20 C-6 24 -10 10 0 0 Z"', "#6eab47")
           + line("M96 -44 L-40 40 L-60 40", LINE, 18) + line("M96 -44 L-40 40 L-60 40", "#5f9a3e", 9)
           + "".join(line(f"M{x} {y} l6 10", LINE, 4) for x, y in ((40, -4), (10, 14), (-16, 30))))
    shadow = '<ellipse cx="0" cy="0" rx="170" ry="18" fill="#3a5a22" opacity="0.25"/>'
    parts = [
        Part("GrasshopperShadow", "", shadow, (-180, -20, 180, 20), (0, 0)),
        Part("GrasshopperBody", "", body, (-160, -250, 145, 10), (0, -40)),
        placed("GrasshopperLeg", "GrasshopperBody", leg, (-70, -80, 110, 54), (-10, -52), flip=True),
        Part("GrasshopperLid", "GrasshopperBody", s('circle cx="96" cy="-96" r="13"', "#8cc45a", 6)
             + line("M84 -94 C90 -88 102 -88 108 -94", LINE, 4), (78, -114, 114, -78), (96, -96), active=False),
    ]
    c = MeadowCreature("Grasshopper", "grasshopper", 200, parts, art_scale=1.3)
    bx, by = c.local("GrasshopperBody")[:2]
    length = 1.5
    click = clip(length, [
        track(c, "GrasshopperLid", "active", [(0, 0)], "Constant"),
        track(c, "GrasshopperLeg", "localEulerAngles.z", [(0, 0), (0.15, -14), (0.28, 34), (0.8, 20), (1.1, 0)]),
        track(c, "GrasshopperBody", "localPosition.y", [(0, by), (0.18, by - 0.05), (0.55, by + 1.5), (0.95, by + 0.1),
                                                        (1.05, by), (1.15, by + 0.06), (1.25, by)]),
        track(c, "GrasshopperBody", "localPosition.x", [(0, bx), (0.2, bx), (0.55, bx + 0.35), (0.95, bx)]),
        track(c, "GrasshopperBody", "localEulerAngles.z", [(0, 0), (0.2, -6), (0.5, 12), (0.8, -6), (1.05, 0)]),
        track(c, "GrasshopperShadow", "localScale.x", [(0, 1), (0.55, 0.55), (1.0, 1)]),
    ])
    idle = clip(2.0, rest_tracks(c, [("GrasshopperBody", "localPosition.x"), ("GrasshopperBody", "localPosition.y"),
                                     ("GrasshopperBody", "localEulerAngles.z"), ("GrasshopperShadow", "localScale.x")]) + [
        track(c, "GrasshopperLid", "active", [(0, 0), (1.55, 1), (1.67, 0)], "Constant"),
        track(c, "GrasshopperLeg", "localEulerAngles.z", [(0, 0), (0.9, 0), (1.0, 8), (1.1, 0), (1.2, 8), (1.3, 0),
                                                           (2.0, 0)]),
    ], loop=True)
    return design(c, click, idle, length, ((1.5, 1.0), (0.0, 0.5)), (0.4, 1.1), "grasshopper_chirp", "grasshopper")


# --- peacock butterfly: on a thistle, opens its wings to show its eye spots ---------------

def butterfly():
    stem = (stem_path(0, 0, 0, -380, 20)
            + blade_leaf(0, -120, -110, -40) + blade_leaf(0, -220, 100, -60, "#7dbb52")
            + s('path d="M-40 -360 C-40 -400 40 -400 40 -360 C30 -340 -30 -340 -40 -360 Z"', "#6eab47")
            + "".join(line(f"M{x} -388 L{x * 1.4:.0f} -440", "#b063b8", 10) for x in (-30, -18, -6, 6, 18, 30)))
    closed = (line("M-4 -4 C-20 -40 -36 -60 -52 -66 M4 -6 C-4 -46 -14 -70 -26 -82", LINE, 4)
              + s('path d="M0 0 C-10 -60 10 -150 70 -170 C90 -120 60 -40 0 0 Z"', "#5a4438")
              + line("M8 -20 C20 -80 40 -130 62 -156", "#7a6050", 5) + line("M0 0 C20 -30 50 -60 80 -70", "#7a6050", 4)
              + s('circle cx="40" cy="-96" r="9"', "#8a7060", 4)
              + s('ellipse cx="0" cy="-4" rx="10" ry="12"', "#3e2e2a", 4))

    def wing(side):
        k = side
        return (s(f'path d="M0 0 C{60 * k} -120 {190 * k} -150 {200 * k} -80 C{196 * k} -40 {120 * k} -10 0 0 Z"',
                  "#b8322a")
                + s(f'path d="M0 0 C{100 * k} 10 {150 * k} 60 {120 * k} 100 C{80 * k} 120 {30 * k} 60 0 0 Z"', "#a02a26")
                + s(f'circle cx="{140 * k}" cy="-86" r="34"', "#f3dc8a", 5) + s(f'circle cx="{140 * k}" cy="-86" r="22"', "#3e5fa8", 4)
                + s(f'circle cx="{140 * k}" cy="-86" r="10"', "#2b1d18", 0)
                + s(f'circle cx="{90 * k}" cy="68" r="20"', "#3e5fa8", 4) + s(f'circle cx="{90 * k}" cy="68" r="9"', "#2b1d18", 0)
                + line(f"M{40 * k} -40 C{80 * k} -60 {120 * k} -60 {170 * k} -40", "#7a1e1a", 5))
    body = (s('ellipse cx="0" cy="0" rx="14" ry="60"', "#3e2e2a")
            + line("M-4 -56 C-10 -90 -24 -110 -34 -116 M4 -56 C10 -90 24 -110 34 -116", LINE, 5))
    parts = [
        Part("ButterflyThistle", "", stem, (-120, -460, 110, 10), (0, 0)),
        placed("ButterflyClosed", "ButterflyThistle", closed, (-60, -182, 90, 20), (0, -436)),
        placed("ButterflyWingLeft", "ButterflyThistle", wing(-1), (-210, -166, 6, 130), (0, -530), active=False),
        placed("ButterflyWingRight", "ButterflyThistle", wing(1), (-6, -166, 210, 130), (0, -530), active=False),
        placed("ButterflyBody", "ButterflyThistle", body, (-40, -122, 40, 64), (0, -530), active=False),
    ]
    c = MeadowCreature("Butterfly", "butterfly", 200, parts, art_scale=1.6)
    length = 2.2
    shown = [(0, 0), (0.15, 1), (2.0, 0)]
    beat = [(0, 0.2)] + [(0.15 + 0.1 * i, 1.0 if i % 2 == 0 else 0.35) for i in range(10)] + [(1.3, 1.0), (1.85, 1.0),
                                                                                              (2.0, 0.2)]
    click = clip(length, [
        track(c, "ButterflyClosed", "active", [(0, 1), (0.15, 0), (2.0, 1)], "Constant"),
        track(c, "ButterflyWingLeft", "active", shown, "Constant"),
        track(c, "ButterflyWingRight", "active", shown, "Constant"),
        track(c, "ButterflyBody", "active", shown, "Constant"),
        track(c, "ButterflyWingLeft", "localScale.x", beat),
        track(c, "ButterflyWingRight", "localScale.x", beat),
        track(c, "ButterflyThistle", "localEulerAngles.z", [(0, 0), (0.3, -3), (0.8, 2), (1.4, -1), (2.0, 0)]),
    ])
    idle = clip(3.0, rest_tracks(c, [(p, "active") for p in ("ButterflyClosed", "ButterflyWingLeft", "ButterflyWingRight",
                                                             "ButterflyBody")]
                                 + [("ButterflyWingLeft", "localScale.x"), ("ButterflyWingRight", "localScale.x")]) + [
        track(c, "ButterflyThistle", "localEulerAngles.z", [(0, 0), (1.5, 2), (3.0, 0)]),
        track(c, "ButterflyClosed", "localScale.x", [(0, 1), (2.0, 1), (2.15, 0.7), (2.3, 1), (3.0, 1)]),
    ], loop=True)
    return design(c, click, idle, length, ((1.2, 2.9), (0.0, 1.45)), (0.5, 2.9), "butterfly_flutter", "butterfly")


# --- bumblebee: on a clover head; a press lifts it off to hover, and down again ------------

def bumblebee():
    top = (0, -280)
    stem = (stem_path(0, 0, 0, top[1], 20)
            + "".join(s(f'ellipse cx="{x}" cy="{y}" rx="34" ry="24" transform="rotate({r} {x} {y})"', "#6eab47")
                      for x, y, r in ((-40, -50, -20), (0, -70, 0), (40, -50, 20)))
            + line("M-52 -56 l20 4 M-12 -72 l24 0 M28 -52 l20 -4", "#cfe6c6", 5))
    clover = (s('ellipse cx="0" cy="-40" rx="56" ry="62"', "#e487b8")
              + "".join(line(f"M{x} {y} l{d} -14", "#c25a94", 5) for x, y, d in
                        ((-30, -20, -6), (-10, -40, -4), (12, -60, 4), (30, -30, 6), (-24, -70, -4), (20, -8, 4),
                         (0, -84, 0))))
    bee = (s('ellipse cx="-56" cy="-10" rx="40" ry="44"', "#f4efe6")
           + s('ellipse cx="0" cy="0" rx="70" ry="58"', "#f2c230")
           + s('path d="M-40 -48 C-20 -60 20 -60 30 -50 L30 50 C10 60 -30 56 -40 46 Z"', "#2b1d18", 0)
           + s('ellipse cx="66" cy="-6" rx="34" ry="32"', "#2b1d18") + eye(74, -14, 9)
           + line("M80 -34 C90 -56 100 -62 110 -64", LINE, 5)
           + "".join(line(f"M{x} 44 l{d} 26", LINE, 7) for x, d in ((-20, -8), (10, 0), (40, 8))))
    wings = (s('ellipse cx="-30" cy="-40" rx="50" ry="26" transform="rotate(-20 -30 -40)"', "#eef6f6", 6,
               ' fill-opacity="0.85"')
             + s('ellipse cx="10" cy="-44" rx="40" ry="22" transform="rotate(-35 10 -44)"', "#eef6f6", 6,
                 ' fill-opacity="0.85"'))
    parts = [
        Part("BumblebeeClover", "", stem + '<g transform="translate(0 -280)">' + clover + "</g>",
             (-90, -400, 90, 10), (0, 0)),
        placed("BumblebeeBody", "BumblebeeClover", bee, (-110, -80, 124, 80), (0, -440)),
        placed("BumblebeeWings", "BumblebeeBody", wings, (-90, -80, 60, -10), (0, -440), (-10, -40)),
        placed("BumblebeeLid", "BumblebeeBody", s('circle cx="74" cy="-14" r="11"', "#3a2a22", 5)
               + line("M64 -12 C70 -6 78 -6 84 -12", "#8a7060", 4), (60, -28, 88, 0), (0, -440), (74, -14),
               active=False),
    ]
    c = MeadowCreature("Bumblebee", "bumblebee", 200, parts, art_scale=1.3)
    bx, by = c.local("BumblebeeBody")[:2]
    length = 2.4
    hover = [(0, by), (0.3, by + 0.7), (0.6, by + 1.0)] + [(0.6 + 0.25 * i, by + (1.15 if i % 2 else 0.95))
                                                             for i in range(1, 6)] + [(2.0, by + 0.4), (2.2, by)]
    buzz = [(0, 1)] + [(0.1 + 0.05 * i, 0.3 if i % 2 else 1.0) for i in range(40)] + [(2.2, 1)]
    click = clip(length, [
        track(c, "BumblebeeBody", "localPosition.y", hover),
        track(c, "BumblebeeBody", "localPosition.x", [(0, bx), (0.6, bx + 0.3), (1.2, bx - 0.3), (1.7, bx + 0.2),
                                                      (2.2, bx)]),
        track(c, "BumblebeeBody", "localEulerAngles.z", [(0, 0), (0.3, 10), (1.0, -6), (1.6, 6), (2.2, 0)]),
        track(c, "BumblebeeWings", "localScale.y", buzz, "Linear"),
        track(c, "BumblebeeLid", "active", [(0, 0)], "Constant"),
        track(c, "BumblebeeClover", "localEulerAngles.z", [(0, 0), (0.3, 4), (0.6, -3), (0.9, 1.5), (1.2, 0),
                                                           (2.15, 0), (2.25, -3), (2.4, 0)]),
    ])
    idle = clip(2.6, rest_tracks(c, [("BumblebeeBody", "localPosition.x"), ("BumblebeeBody", "localPosition.y"),
                                     ("BumblebeeBody", "localEulerAngles.z"), ("BumblebeeWings", "localScale.y")]) + [
        track(c, "BumblebeeClover", "localEulerAngles.z", [(0, 0), (1.3, -2.5), (2.6, 0)]),
        track(c, "BumblebeeLid", "active", [(0, 0), (0.7, 1), (0.82, 0), (2.3, 1), (2.42, 0)], "Constant"),
        track(c, "BumblebeeWings", "localEulerAngles.z", [(0, 0), (1.6, 0), (1.7, 12), (1.8, 0), (1.9, 12), (2.0, 0),
                                                           (2.6, 0)]),
    ], loop=True)
    return design(c, click, idle, length, ((1.3, 2.0), (0.0, 1.15)), (0.55, 2.1), "bumblebee_hum", "bumblebee")


ALL = [poppy, daisy, honeybee, ant, ladybird, grasshopper, butterfly, bumblebee]
