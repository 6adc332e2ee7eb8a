"""The forest's tap creatures and plants, each drawn once in creature space (see
creature_kit), with its clips and state machine. `ALL` lists them; each entry gives the
creature, its clips, its controller, its collider (box in world units from the root),
where its lens mark sits, and its sounds.
"""
import math

from creature_kit import LINE, Creature, Part, back_exit, clip, rest_tracks, to, track

W = 10  # outline width at 200 pixels per unit: the forest's 0.05 units


def s(tag, fill, width=W, extra=""):
    """A filled shape with the forest's outline: tag is the element without its paint."""
    stroke = f' stroke="{LINE}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"' if width else ""
    return f'<{tag} fill="{fill}"{stroke}{extra}/>'


def line(d, color=LINE, width=W, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"{extra}/>')


def spiky(cx, cy, rx, ry, a0, a1, n, spike):
    """Points along an elliptical arc (degrees, y up on screen) alternating with spike tips."""
    out = []
    for i in range(2 * n + 1):
        a = math.radians(a0 + (a1 - a0) * i / (2 * n))
        k = 1 + (spike if i % 2 else 0)
        out.append((cx + rx * k * math.cos(a), cy - ry * k * math.sin(a)))
    return out


def pts(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def eye(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#2b1d18"/>'
            f'<circle cx="{cx + r * 0.35:.1f}" cy="{cy - r * 0.35:.1f}" r="{r * 0.38:.1f}" fill="#ffffff"/>')


def sound(name):
    return {"asset": f"sound/forest/creatures/{name}"}


def one_shot(name, click_clip, idle_clip, length, root=Creature.ANIM_ROOT):
    """Idle, Click on "Click" (a short fade in), and home at the clip's end."""
    folder = f"{root}/{name}"
    return {
        "type": "AnimatorController", "_generated": "by content/art/forest/make_forest.py",
        "parameters": [{"name": "Click", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            {"name": "Idle", "clip": f"{folder}/{idle_clip}", "transitions": [to("Click", 0.1, "Click")]},
            {"name": "Click", "clip": f"{folder}/{click_clip}",
             "transitions": [to("Idle", 0.15, exit_time=back_exit(length))]},
        ]}],
    }


# --- hedgehog: rolls into a spiky ball, rocks, unrolls -------------------------------------

def hedgehog():
    body = pts(spiky(-20, -78, 150, 92, 185, -5, 17, 0.16))
    quills = "".join(line(f"M{-20 + 90 * math.cos(math.radians(a)):.0f} {-78 - 55 * math.sin(math.radians(a)):.0f} "
                          f"l{22 * math.cos(math.radians(a)):.0f} {-18 * math.sin(math.radians(a)):.0f}",
                          "#5e3f29", 6) for a in range(20, 170, 22))
    body_svg = (s(f'path d="M-160 -70 C-160 -20 -120 -14 -40 -14 L60 -14 C110 -14 130 -40 120 -80 Z"', "#c9a27a")
                + s(f'polygon points="{body}"', "#8a5f3e")
                + s('ellipse cx="-25" cy="-88" rx="108" ry="58"', "#a87a52", 0) + quills)
    face = (s('path d="M55 -128 C95 -140 150 -96 182 -64 C190 -52 176 -40 160 -40 C120 -34 80 -28 58 -36 '
              'C30 -60 30 -112 55 -128 Z"', "#e8c9a0")
            + s('ellipse cx="82" cy="-120" rx="16" ry="13"', "#c9a27a", 8)
            + eye(118, -94, 10) + s('circle cx="182" cy="-58" r="13"', "#3a2418", 7)
            + f'<circle cx="179" cy="-62" r="3.5" fill="#ffffff" opacity="0.8"/>'
            + f'<ellipse cx="110" cy="-66" rx="14" ry="9" fill="#e07f7a" opacity="0.45"/>'
            + line("M140 -48 C148 -44 156 -44 162 -48", LINE, 5))

    def leg(x):
        return s(f'path d="M{x - 14} -40 L{x + 14} -40 L{x + 12} -6 C{x + 24} -6 {x + 26} 6 {x + 12} 6 '
                 f'L{x - 12} 6 C{x - 16} 0 {x - 16} -6 {x - 12} -6 Z"', "#6f4a30", 8)
    ball = pts(spiky(0, -88, 86, 86, 0, 360, 22, 0.2))
    ball_svg = (s(f'polygon points="{ball}"', "#8a5f3e")
                + s('circle cx="0" cy="-88" r="62"', "#a87a52", 0)
                + "".join(line(f"M{40 * math.cos(math.radians(a)):.0f} {-88 - 40 * math.sin(math.radians(a)):.0f} "
                               f"l{20 * math.cos(math.radians(a)):.0f} {-20 * math.sin(math.radians(a)):.0f}",
                               "#5e3f29", 6) for a in range(0, 360, 40))
                + s('circle cx="70" cy="-40" r="11"', "#3a2418", 6))
    parts = [
        Part("HedgehogLegBack", "", leg(-70), (-95, -50, -45, 18), (-70, -36)),
        Part("HedgehogLegFront", "", leg(60), (35, -50, 85, 18), (60, -36)),
        Part("HedgehogBody", "", body_svg, (-200, -215, 150, 0), (-10, -40)),
        Part("HedgehogFace", "HedgehogBody", face, (20, -150, 205, -20), (60, -80)),
        Part("HedgehogBall", "", ball_svg, (-110, -200, 110, 22), (0, -88), active=False),
    ]
    c = Creature("Hedgehog", "hedgehog", 200, parts, art_scale=1.1)
    animated = [("HedgehogBody", "active"), ("HedgehogLegBack", "active"), ("HedgehogLegFront", "active"),
                ("HedgehogBall", "active"), ("HedgehogFace", "localEulerAngles.z"), ("HedgehogBody", "localScale.y"),
                ("HedgehogBall", "localEulerAngles.z"), ("HedgehogBall", "localScale.x"),
                ("HedgehogBall", "localScale.y"), ("HedgehogBall", "localPosition.y")]
    ball_y = c.local("HedgehogBall")[1]
    length = 1.5
    show = [(0, 1), (0.2, 0), (1.1, 1)]
    click = clip(length, [
        track(c, "HedgehogFace", "localEulerAngles.z", [(0, 0), (0.18, -38), (1.1, -38), (1.3, 6), (1.42, 0)]),
        track(c, "HedgehogBody", "localScale.y", [(0, 1), (0.18, 0.8), (1.1, 0.8), (1.25, 1.04), (1.4, 1)]),
        track(c, "HedgehogBody", "active", show, "Constant"),
        track(c, "HedgehogLegBack", "active", show, "Constant"),
        track(c, "HedgehogLegFront", "active", show, "Constant"),
        track(c, "HedgehogBall", "active", [(0, 0), (0.2, 1), (1.1, 0)], "Constant"),
        track(c, "HedgehogBall", "localScale.x", [(0, 0.8), (0.2, 0.8), (0.3, 1.1), (0.4, 1), (1.1, 1)]),
        track(c, "HedgehogBall", "localScale.y", [(0, 0.8), (0.2, 0.8), (0.3, 0.92), (0.4, 1), (1.1, 1)]),
        track(c, "HedgehogBall", "localEulerAngles.z", [(0, 0), (0.4, 0), (0.62, -28), (0.86, 22), (1.05, 0)]),
        track(c, "HedgehogBall", "localPosition.y", [(0, ball_y), (0.4, ball_y), (0.5, ball_y + 0.12),
                                                      (0.6, ball_y), (0.7, ball_y + 0.05), (0.78, ball_y)]),
    ])
    idle = clip(2.4, rest_tracks(c, animated[:4] + animated[6:]) + [
        track(c, "HedgehogFace", "localEulerAngles.z", [(0, 0), (0.3, 4), (0.45, 0), (0.6, 4), (0.75, 0), (2.4, 0)]),
        track(c, "HedgehogBody", "localScale.y", [(0, 1), (1.2, 1.03), (2.4, 1)]),
    ], loop=True)
    return {"creature": c, "clips": {"Click": click, "Idle": idle}, "controller": one_shot("Hedgehog", "Click", "Idle", length),
            "collider": ((1.75, 1.05), (-0.05, 0.52)), "marker": (0.55, 1.15), "sound": "sniff", "tab": "hedgehog"}


# --- owl: looks out of a hollow, turns its head, blinks, hoots twice -----------------------

def owl():
    hollow = (s('ellipse cx="0" cy="-135" rx="108" ry="138"', "#7e4f33", 24)
              + s('ellipse cx="0" cy="-135" rx="92" ry="122"', "#3a2418", 0))
    body = (s('ellipse cx="0" cy="-92" rx="74" ry="86"', "#a0785a")
            + s('ellipse cx="0" cy="-78" rx="48" ry="58"', "#ecd9b8", 0)
            + "".join(line(f"M{x - 9} {y} L{x} {y + 8} L{x + 9} {y}", "#a0785a", 5)
                      for x, y in ((-18, -100), (18, -100), (0, -80), (-22, -64), (22, -64), (0, -46))))

    def wing(side):
        x = 62 * side
        return s(f'path d="M{x} -150 C{x + 34 * side} -120 {x + 30 * side} -60 {x + 4 * side} -30 '
                 f'C{x - 12 * side} -60 {x - 16 * side} -110 {x} -150 Z"', "#8a6246")
    head = (s('path d="M-58 -232 L-44 -268 L-22 -240 Z"', "#8a6246", 8)
            + s('path d="M58 -232 L44 -268 L22 -240 Z"', "#8a6246", 8)
            + s('ellipse cx="0" cy="-186" rx="76" ry="66"', "#a0785a")
            + s('circle cx="-30" cy="-186" r="34"', "#f0dcc0", 0) + s('circle cx="30" cy="-186" r="34"', "#f0dcc0", 0)
            + line("M-52 -228 C-30 -214 -12 -214 0 -206 C12 -214 30 -214 52 -228", "#8a6246", 7))
    eyes = (s('circle cx="-30" cy="-190" r="21"', "#f6c544", 7) + s('circle cx="30" cy="-190" r="21"', "#f6c544", 7)
            + eye(-28, -190, 11) + eye(32, -190, 11)
            + s('path d="M-10 -170 L10 -170 L0 -146 Z"', "#e8953a", 6))
    lids = (s('circle cx="-30" cy="-190" r="24"', "#a0785a", 7) + s('circle cx="30" cy="-190" r="24"', "#a0785a", 7)
            + line("M-48 -188 C-38 -178 -22 -178 -12 -188", LINE, 5) + line("M12 -188 C22 -178 38 -178 48 -188", LINE, 5))
    lip = (s('path d="M-112 -70 C-100 -8 100 -8 112 -70 C112 -34 70 4 0 4 C-70 4 -112 -34 -112 -70 Z"', "#9a6441")
           + line("M-70 -14 C-30 -2 30 -2 70 -14", "#7e4f33", 7))
    parts = [
        Part("OwlHollow", "", hollow, (-130, -290, 130, 18), (0, -135)),
        Part("OwlBody", "", body, (-90, -190, 90, 0), (0, -40)),
        Part("OwlWingLeft", "OwlBody", wing(-1), (-110, -160, -20, -20), (-62, -145)),
        Part("OwlWingRight", "OwlBody", wing(1), (20, -160, 110, -20), (62, -145)),
        Part("OwlHead", "OwlBody", head, (-90, -278, 90, -112), (0, -140)),
        Part("OwlEyes", "OwlHead", eyes, (-60, -220, 60, -138), (0, -186)),
        Part("OwlEyelids", "OwlHead", lids, (-62, -222, 62, -158), (0, -186), active=False),
        Part("OwlHollowLip", "", lip, (-122, -80, 122, 14), (0, -40)),
    ]
    c = Creature("Owl", "owl", 200, parts, art_scale=1.25)
    eyes_x = c.local("OwlEyes")[0]
    length = 1.9
    click = clip(length, [
        track(c, "OwlHead", "localEulerAngles.z", [(0, 0), (0.3, 14), (0.75, 14), (1.05, -12), (1.45, -12), (1.7, 0)]),
        track(c, "OwlEyes", "localPosition.x", [(0, eyes_x), (0.3, eyes_x - 0.08), (0.75, eyes_x - 0.08),
                                                 (1.05, eyes_x + 0.08), (1.45, eyes_x + 0.08), (1.7, eyes_x)]),
        track(c, "OwlHead", "localScale.x", [(0, 1), (0.3, 0.93), (0.75, 0.93), (0.9, 1), (1.05, 0.93), (1.45, 0.93),
                                              (1.7, 1)]),
        track(c, "OwlBody", "localScale.y", [(0, 1), (0.35, 1), (0.45, 1.06), (0.6, 1), (0.95, 1), (1.05, 1.06),
                                              (1.2, 1)]),
        track(c, "OwlEyelids", "active", [(0, 0), (0.82, 1), (0.94, 0), (1.55, 1), (1.67, 0)], "Constant"),
        track(c, "OwlWingLeft", "localEulerAngles.z", [(0, 0), (1.2, 0), (1.3, -14), (1.4, 0), (1.5, -14), (1.6, 0)]),
        track(c, "OwlWingRight", "localEulerAngles.z", [(0, 0), (1.2, 0), (1.3, 14), (1.4, 0), (1.5, 14), (1.6, 0)]),
    ], events=[{"time": 0.4, "function": "PlayAudio", "arg": "OwlHoot1"},
               {"time": 1.0, "function": "PlayAudio", "arg": "OwlHoot2"}])
    idle = clip(3.2, rest_tracks(c, [("OwlEyes", "localPosition.x"), ("OwlHead", "localScale.x"),
                                     ("OwlWingLeft", "localEulerAngles.z"), ("OwlWingRight", "localEulerAngles.z")]) + [
        track(c, "OwlHead", "localEulerAngles.z", [(0, 0), (1.0, 5), (2.2, -4), (3.2, 0)]),
        track(c, "OwlBody", "localScale.y", [(0, 1), (1.6, 1.025), (3.2, 1)]),
        track(c, "OwlEyelids", "active", [(0, 0), (2.6, 1), (2.72, 0)], "Constant"),
    ], loop=True)
    return {"creature": c, "clips": {"Click": click, "Idle": idle}, "controller": one_shot("Owl", "Click", "Idle", length),
            "collider": ((1.3, 1.55), (0, 0.72)), "marker": (0.55, 1.45), "sound": None, "tab": "owl",
            "voices": [("OwlHoot1", "hoot_1"), ("OwlHoot2", "hoot_2")]}


# --- squirrel: sits on a branch with a nut, flicks its tail -------------------------------

def squirrel():
    tail_d = ("M30 -40 C110 -40 140 -120 110 -190 C90 -240 120 -280 160 -270 C200 -262 196 -200 168 -190 "
              "C210 -150 200 -40 120 -10 C80 4 40 -10 30 -40 Z")
    tail = (s(f'path d="{tail_d}"', "#c8652f")
            + line("M60 -36 C120 -50 150 -120 130 -180 C118 -220 140 -252 165 -246", "#e89a5a", 16)
            + line("M90 -24 C140 -40 170 -100 160 -150", "#a8502a", 6, ' opacity="0.6"'))
    body = (s('ellipse cx="0" cy="-72" rx="56" ry="72"', "#d0743c")
            + s('ellipse cx="-20" cy="-72" rx="30" ry="48"', "#f3dcb8", 0)
            + s('ellipse cx="22" cy="-30" rx="42" ry="28"', "#b85f2c")
            + s('path d="M-30 -6 C-30 -18 10 -18 14 -6 C14 2 -30 4 -30 -6 Z"', "#b85f2c", 8))
    head = (s('path d="M-12 -180 L-4 -222 L14 -176 Z"', "#c8652f", 8)
            + s('path d="M-4 -222 L-10 -236 L2 -226 Z"', "#a8502a", 5)
            + s('ellipse cx="-30" cy="-150" rx="44" ry="38"', "#d0743c")
            + s('ellipse cx="-70" cy="-140" rx="24" ry="18"', "#d0743c", 0)
            + s('ellipse cx="-50" cy="-128" rx="26" ry="14"', "#f3dcb8", 0)
            + s('path d="M-8 -182 L-2 -208 L6 -180 Z"', "#f2a7a0", 0)
            + eye(-42, -158, 10) + s('circle cx="-90" cy="-142" r="8"', "#3a2418", 5)
            + line("M-84 -128 C-78 -124 -72 -124 -68 -128", LINE, 4))
    paws = (s('ellipse cx="-58" cy="-96" rx="18" ry="20"', "#b07a42", 7)
            + s('path d="M-76 -104 C-74 -122 -42 -122 -40 -104 Z"', "#8a5a2c", 7)
            + s('ellipse cx="-44" cy="-88" rx="14" ry="10"', "#d0743c", 6)
            + s('ellipse cx="-70" cy="-84" rx="14" ry="10"', "#d0743c", 6))
    branch = (s('path d="M-120 -4 C-124 -24 -100 -30 -60 -26 L220 -30 L220 10 L-60 12 C-100 16 -118 10 -120 -4 Z"',
                "#9a6441", 8)
              + line("M-90 -6 C-20 -10 80 -12 200 -10", "#7e4f33", 6)
              + s('path d="M-70 10 C-90 40 -70 62 -52 60 C-46 40 -54 20 -70 10 Z"', "#58a95b", 7)
              + s('path d="M40 10 C30 44 56 60 70 54 C72 36 60 18 40 10 Z"', "#3f8f4f", 7)
              + s('ellipse cx="214" cy="-12" rx="46" ry="40"', "#3f8f4f", 8)
              + s('ellipse cx="206" cy="-20" rx="26" ry="20"', "#58a95b", 0))
    parts = [
        Part("SquirrelBranch", "", branch, (-132, -60, 266, 70), (0, 0)),
        Part("SquirrelTail", "", tail, (15, -285, 215, 12), (40, -36)),
        Part("SquirrelBody", "", body, (-70, -155, 75, 8), (0, -20)),
        Part("SquirrelHead", "SquirrelBody", head, (-110, -245, 25, -105), (-15, -125)),
        Part("SquirrelPaws", "SquirrelBody", paws, (-95, -130, -25, -70), (-40, -92)),
    ]
    c = Creature("Squirrel", "squirrel", 200, parts, art_scale=1.3)
    body_y = c.local("SquirrelBody")[1]
    length = 1.3
    click = clip(length, [
        track(c, "SquirrelTail", "localEulerAngles.z", [(0, 0), (0.12, 22), (0.26, -12), (0.4, 18), (0.55, -8),
                                                         (0.7, 10), (0.9, 0)]),
        track(c, "SquirrelTail", "localScale.y", [(0, 1), (0.12, 0.88), (0.26, 1.06), (0.4, 0.9), (0.55, 1.04),
                                                   (0.9, 1)]),
        track(c, "SquirrelBody", "localPosition.y", [(0, body_y), (0.14, body_y + 0.1), (0.28, body_y),
                                                      (0.42, body_y + 0.05), (0.52, body_y)]),
        track(c, "SquirrelHead", "localEulerAngles.z", [(0, 0), (0.2, 12), (0.45, -8), (0.7, 6), (1.0, 0)]),
        track(c, "SquirrelPaws", "localEulerAngles.z", [(0, 0), (0.7, 0), (0.8, 10), (0.9, 0), (1.0, 10), (1.1, 0)]),
    ])
    idle = clip(2.6, rest_tracks(c, [("SquirrelBody", "localPosition.y"), ("SquirrelPaws", "localEulerAngles.z"),
                                     ("SquirrelTail", "localScale.y")]) + [
        track(c, "SquirrelTail", "localEulerAngles.z", [(0, 0), (1.3, 5), (2.6, 0)]),
        track(c, "SquirrelHead", "localEulerAngles.z", [(0, 0), (0.8, 0), (1.0, 6), (1.6, 6), (1.8, 0), (2.6, 0)]),
    ], loop=True)
    return {"creature": c, "clips": {"Click": click, "Idle": idle},
            "controller": one_shot("Squirrel", "Click", "Idle", length),
            "collider": ((1.25, 1.45), (0.1, 0.7)), "marker": (0.75, 1.35), "sound": "chatter", "tab": "squirrel"}


# --- cockchafer: a beetle on a broad leaf, opens its wing cases and buzzes -----------------

def cockchafer():
    stem = (line("M0 10 C-6 -60 16 -140 10 -212", LINE, 26) + line("M0 10 C-6 -60 16 -140 10 -212", "#4f8a36", 14)
            + s('path d="M2 -70 C-40 -100 -80 -90 -96 -70 C-70 -54 -30 -52 2 -70 Z"', "#6eab47", 8))
    leaf = (s('path d="M10 -212 C-40 -260 -130 -262 -168 -226 C-120 -196 -40 -190 10 -212 Z"', "#6eab47")
            + s('path d="M10 -212 C60 -262 150 -262 182 -232 C140 -196 60 -188 10 -212 Z"', "#7dbb52")
            + line("M10 -212 C-40 -226 -100 -230 -150 -226", "#4f8a36", 6)
            + line("M10 -212 C60 -228 120 -232 166 -232", "#4f8a36", 6)
            + "".join(line(f"M{x} {y} l{dx} {dy}", "#4f8a36", 4) for x, y, dx, dy in
                      ((-40, -222, -18, -20), (-90, -226, -16, -16), (60, -224, 18, -20), (110, -229, 16, -14))))
    legs = "".join(line(f"M{x} -266 L{x + dx} -248 L{x + dx + ex} -236", LINE, 7) for x, dx, ex in
                   ((-48, -14, -8), (-10, -6, -4), (26, 12, 10)))
    beetle = (legs
              + s('path d="M-92 -272 C-96 -300 -20 -306 24 -292 L30 -268 C-10 -258 -70 -256 -92 -272 Z"', "#3a2a22", 8)
              + "".join(s(f'path d="M{x} -268 l10 -12 l10 12 Z"', "#f4efe6", 0) for x in (-80, -58, -36, -14))
              + s('ellipse cx="36" cy="-286" rx="28" ry="22"', "#3a2a22")
              + s('ellipse cx="66" cy="-276" rx="16" ry="14"', "#2b1d18", 8)
              + f'<circle cx="70" cy="-280" r="4" fill="#ffffff" opacity="0.8"/>')
    wing = (s('path d="M0 -296 C-40 -330 -150 -350 -190 -326 C-150 -300 -60 -290 0 -296 Z"', "#eef6f6", 7,
              ' fill-opacity="0.9"')
            + line("M-10 -300 C-60 -318 -120 -328 -170 -326", "#9fb8c0", 4))
    elytron = (s('path d="M12 -298 C-10 -330 -80 -332 -108 -300 C-112 -280 -100 -270 -88 -272 C-50 -276 -10 -284 12 -298 Z"',
                 "#b5683a")
               + line("M0 -304 C-30 -318 -70 -318 -96 -298", "#8a4a26", 5)
               + f'<ellipse cx="-50" cy="-314" rx="22" ry="6" fill="#d99466" opacity="0.7"/>')
    antenna = (line("M72 -284 C90 -300 100 -310 108 -314", LINE, 6)
               + "".join(s(f'ellipse cx="{108 + dx}" cy="{-318 + dy}" rx="5" ry="13"', "#6a4a36", 4,
                           f' transform="rotate({r} {108 + dx} {-318 + dy})"')
                         for dx, dy, r in ((0, 0, 20), (8, 4, 45), (14, 10, 70))))
    parts = [
        Part("CockchaferStem", "", stem, (-110, -230, 30, 24), (0, 0)),
        Part("CockchaferLeaf", "CockchaferStem", leaf, (-180, -272, 194, -180), (10, -212)),
        Part("CockchaferBeetle", "CockchaferLeaf", beetle, (-104, -316, 88, -226), (-20, -250)),
        Part("CockchaferWing", "CockchaferBeetle", wing, (-202, -356, 10, -284), (0, -296), active=False),
        Part("CockchaferElytron", "CockchaferBeetle", elytron, (-120, -338, 22, -262), (4, -296)),
        Part("CockchaferAntenna", "CockchaferBeetle", antenna, (62, -340, 134, -276), (72, -284)),
    ]
    c = Creature("Cockchafer", "cockchafer", 200, parts, art_scale=1.75)
    beetle_y = c.local("CockchaferBeetle")[1]
    length = 1.4
    flutter = [(0, -35)] + [(0.22 + 0.05 * i, -35 if i % 2 else -52) for i in range(18)] + [(1.15, -35)]
    click = clip(length, [
        track(c, "CockchaferElytron", "localEulerAngles.z", [(0, 0), (0.2, -32), (1.05, -32), (1.22, 0)]),
        track(c, "CockchaferWing", "active", [(0, 0), (0.16, 1), (1.12, 0)], "Constant"),
        track(c, "CockchaferWing", "localEulerAngles.z", flutter, "Linear"),
        track(c, "CockchaferWing", "localScale.x", [(0, 0.3), (0.16, 0.3), (0.3, 1), (1.0, 1), (1.12, 0.3)]),
        track(c, "CockchaferBeetle", "localPosition.y", [(0, beetle_y), (0.3, beetle_y + 0.07), (0.95, beetle_y + 0.07),
                                                          (1.15, beetle_y)]),
        track(c, "CockchaferLeaf", "localEulerAngles.z", [(0, 0), (0.3, -4), (0.6, 2.5), (0.9, -1.5), (1.2, 0)]),
        track(c, "CockchaferAntenna", "localEulerAngles.z", [(0, 0), (0.15, 14), (0.4, 8), (1.1, 8), (1.3, 0)]),
    ])
    idle = clip(2.2, rest_tracks(c, [("CockchaferElytron", "localEulerAngles.z"), ("CockchaferWing", "active"),
                                     ("CockchaferWing", "localEulerAngles.z"), ("CockchaferWing", "localScale.x"),
                                     ("CockchaferBeetle", "localPosition.y")]) + [
        track(c, "CockchaferLeaf", "localEulerAngles.z", [(0, 0), (1.1, 1.5), (2.2, 0)]),
        track(c, "CockchaferAntenna", "localEulerAngles.z", [(0, 0), (1.4, 0), (1.5, 12), (1.6, 0), (1.7, 10),
                                                              (1.8, 0), (2.2, 0)]),
    ], loop=True)
    return {"creature": c, "clips": {"Click": click, "Idle": idle},
            "controller": one_shot("Cockchafer", "Click", "Idle", length),
            "collider": ((1.85, 0.95), (0.02, 1.32)), "marker": (0.6, 1.75), "sound": "buzz", "tab": "cockchafer"}


# --- cep: a fat mushroom by a trunk, wobbles like jelly -----------------------------------

def cep():
    stem = (s('path d="M-58 0 C-80 -40 -80 -100 -46 -172 L46 -172 C80 -100 80 -40 58 0 C20 8 -20 8 -58 0 Z"', "#efe2c8")
            + "".join(line(f"M{x} {y} l10 -8 l10 8", "#d8c3a0", 4) for x, y in
                      ((-40, -40), (-10, -52), (20, -40), (-28, -80), (2, -92), (30, -78), (-14, -124), (14, -130)))
            + f'<ellipse cx="-30" cy="-100" rx="10" ry="46" fill="#ffffff" opacity="0.35"/>')
    cap = (s('path d="M-138 -166 C-140 -300 140 -300 138 -166 C120 -150 -120 -150 -138 -166 Z"', "#9a5a32")
           + s('path d="M-132 -166 C-100 -150 100 -150 132 -166 C110 -140 -110 -140 -132 -166 Z"', "#e8d49a", 7)
           + f'<ellipse cx="-50" cy="-246" rx="42" ry="18" fill="#b8774a" transform="rotate(-14 -50 -246)"/>'
           + f'<ellipse cx="-64" cy="-252" rx="14" ry="7" fill="#d69a6a"/>')
    baby = ('<g transform="translate(128 -14)">'
            + s('path d="M-20 0 C-28 -20 -26 -44 -14 -62 L14 -62 C26 -44 28 -20 20 0 Z"', "#efe2c8", 8)
            + s('path d="M-50 -58 C-50 -112 50 -112 50 -58 C30 -50 -30 -50 -50 -58 Z"', "#a8663a", 8) + '</g>')
    leaf = (s('path d="M-60 0 C-40 -30 20 -36 60 -10 C30 10 -30 14 -60 0 Z"', "#e8953a", 8)
            + line("M-52 0 C-20 -10 20 -14 54 -10", "#b86a26", 4))
    parts = [
        Part("CepBaby", "", baby, (70, -134, 186, -4), (128, -14)),
        Part("CepStem", "", stem, (-88, -182, 88, 14), (0, 0)),
        Part("CepCap", "CepStem", cap, (-150, -312, 150, -134), (0, -170)),
        Part("CepLeaf", "", leaf, (-70, -42, 70, 16), (0, 0)),
    ]
    c = Creature("Cep", "cep", 200, parts, art_scale=1.1)
    length = 1.1
    click = clip(length, [
        track(c, "CepStem", "localScale.y", [(0, 1), (0.1, 0.84), (0.24, 1.12), (0.38, 0.94), (0.52, 1.04),
                                             (0.66, 0.98), (0.8, 1)]),
        track(c, "CepStem", "localScale.x", [(0, 1), (0.1, 1.12), (0.24, 0.92), (0.38, 1.05), (0.52, 0.97),
                                             (0.66, 1.01), (0.8, 1)]),
        track(c, "CepCap", "localEulerAngles.z", [(0, 0), (0.2, 9), (0.36, -8), (0.52, 6), (0.68, -3), (0.85, 0)]),
        track(c, "CepBaby", "localEulerAngles.z", [(0, 0), (0.25, 0), (0.4, -10), (0.55, 7), (0.7, -4), (0.9, 0)]),
    ])
    idle = clip(3.0, rest_tracks(c, [("CepStem", "localScale.x"), ("CepBaby", "localEulerAngles.z")]) + [
        track(c, "CepStem", "localScale.y", [(0, 1), (1.5, 1.015), (3.0, 1)]),
        track(c, "CepCap", "localEulerAngles.z", [(0, 0), (1.5, 1.2), (3.0, 0)]),
    ], loop=True)
    return {"creature": c, "clips": {"Click": click, "Idle": idle}, "controller": one_shot("Cep", "Click", "Idle", length),
            "collider": ((1.45, 1.45), (0, 0.72)), "marker": (0.6, 1.45), "sound": "pop", "tab": "cep"}


# --- snail: pulls into its shell on one tap, comes out on the next -------------------------

def snail():
    body = (s('path d="M-120 0 C-130 -12 -110 -24 -80 -24 L80 -28 C104 -40 108 -70 122 -86 C140 -100 160 -84 156 '
              '-62 C150 -30 130 -4 100 0 Z"', "#d9c89e")
            + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#bba777"/>' for x, y in
                      ((-90, -10), (-40, -12), (10, -14), (60, -14), (110, -30), (130, -60)))
            + eye(142, -70, 6) + line("M134 -44 C140 -40 146 -40 150 -46", LINE, 4))

    def stalk(x, y, length, lean):
        tip = (x + lean, y - length)
        return (line(f"M{x} {y} Q{x + lean * 0.2} {y - length * 0.6} {tip[0]} {tip[1]}", LINE, 16)
                + line(f"M{x} {y} Q{x + lean * 0.2} {y - length * 0.6} {tip[0]} {tip[1]}", "#d9c89e", 8)
                + s(f'circle cx="{tip[0]}" cy="{tip[1]}" r="11"', "#d9c89e", 6)
                + f'<circle cx="{tip[0] + 3}" cy="{tip[1] - 1}" r="5" fill="#2b1d18"/>')
    spiral = " ".join(f"{-20 + r * math.cos(a):.1f},{-100 - r * math.sin(a):.1f}"
                      for a, r in ((i * 0.35, 70 - i * 1.9) for i in range(34)))
    shell = (s('circle cx="-20" cy="-100" r="84"', "#d98a4c")
             + f'<polyline points="{spiral}" fill="none" stroke="#a85e2f" stroke-width="9" stroke-linecap="round"/>'
             + f'<ellipse cx="-54" cy="-150" rx="22" ry="10" fill="#f2b67c" transform="rotate(-30 -54 -150)"/>')
    parts = [
        Part("SnailBody", "", body, (-140, -110, 170, 12), (-20, -16)),
        Part("SnailStalkBack", "SnailBody", stalk(124, -86, 70, -22), (80, -175, 150, -76), (124, -86)),
        Part("SnailStalkFront", "SnailBody", stalk(140, -84, 76, 8), (122, -176, 172, -74), (140, -84)),
        Part("SnailShell", "", shell, (-112, -192, 72, -8), (-20, -16)),
    ]
    c = Creature("Snail", "snail", 200, parts, art_scale=1.25)
    animated = [("SnailBody", "localScale.x"), ("SnailBody", "localScale.y"), ("SnailStalkBack", "localScale.y"),
                ("SnailStalkFront", "localScale.y"), ("SnailStalkBack", "localEulerAngles.z"),
                ("SnailStalkFront", "localEulerAngles.z"), ("SnailShell", "localEulerAngles.z")]
    hide_len, show_len = 0.9, 1.1
    hide = clip(hide_len, [
        track(c, "SnailStalkBack", "localScale.y", [(0, 1), (0.25, 0.15), (hide_len, 0.15)]),
        track(c, "SnailStalkFront", "localScale.y", [(0, 1), (0.22, 0.15), (hide_len, 0.15)]),
        track(c, "SnailStalkBack", "localEulerAngles.z", [(0, 0), (0.25, -30), (hide_len, -30)]),
        track(c, "SnailStalkFront", "localEulerAngles.z", [(0, 0), (0.22, -30), (hide_len, -30)]),
        track(c, "SnailBody", "localScale.x", [(0, 1), (0.15, 1), (0.5, 0.4), (hide_len, 0.4)]),
        track(c, "SnailBody", "localScale.y", [(0, 1), (0.15, 1), (0.5, 0.7), (hide_len, 0.7)]),
        track(c, "SnailShell", "localEulerAngles.z", [(0, 0), (0.5, 0), (0.6, -7), (0.72, 4), (0.84, 0)]),
    ])
    hidden = clip(2.0, [
        track(c, "SnailStalkBack", "localScale.y", [(0, 0.15)]), track(c, "SnailStalkFront", "localScale.y", [(0, 0.15)]),
        track(c, "SnailStalkBack", "localEulerAngles.z", [(0, -30)]),
        track(c, "SnailStalkFront", "localEulerAngles.z", [(0, -30)]),
        track(c, "SnailBody", "localScale.x", [(0, 0.4)]),
        track(c, "SnailBody", "localScale.y", [(0, 0.7), (1.0, 0.73), (2.0, 0.7)]),
        track(c, "SnailShell", "localEulerAngles.z", [(0, 0)]),
    ], loop=True)
    show = clip(show_len, [
        track(c, "SnailBody", "localScale.x", [(0, 0.4), (0.45, 1.06), (0.6, 1)]),
        track(c, "SnailBody", "localScale.y", [(0, 0.7), (0.45, 1), (0.6, 1)]),
        track(c, "SnailStalkBack", "localScale.y", [(0, 0.15), (0.45, 0.15), (0.7, 1.15), (0.85, 1)]),
        track(c, "SnailStalkFront", "localScale.y", [(0, 0.15), (0.4, 0.15), (0.65, 1.15), (0.8, 1)]),
        track(c, "SnailStalkBack", "localEulerAngles.z", [(0, -30), (0.45, -30), (0.7, 8), (0.85, -6), (1.0, 0)]),
        track(c, "SnailStalkFront", "localEulerAngles.z", [(0, -30), (0.4, -30), (0.65, 10), (0.8, -8), (0.95, 0)]),
        track(c, "SnailShell", "localEulerAngles.z", [(0, 0), (0.1, 3), (0.25, 0)]),
    ])
    out = clip(3.0, rest_tracks(c, animated[:4] + [animated[6]]) + [
        track(c, "SnailStalkBack", "localEulerAngles.z", [(0, 0), (1.0, 7), (2.0, -4), (3.0, 0)]),
        track(c, "SnailStalkFront", "localEulerAngles.z", [(0, 0), (1.2, -6), (2.2, 5), (3.0, 0)]),
    ], loop=True)
    rest = clip(0.1, rest_tracks(c, animated))
    folder = "Animations/Forest/Snail"
    controller = {
        "type": "AnimatorController", "_generated": "by content/art/forest/make_forest.py",
        "_note": "Click: in, then out again. Reset1 puts the snail in its resting pose, Reset2 starts its idle.",
        "parameters": [{"name": n, "type": "Trigger"} for n in ("Click", "Reset1", "Reset2")],
        "layers": [{"name": "Base Layer", "defaultState": "Out", "states": [
            {"name": "Out", "clip": f"{folder}/Out", "transitions": [to("Hide", 0.1, "Click")]},
            {"name": "Hide", "clip": f"{folder}/Hide", "transitions": [to("Hidden", 0.1, exit_time=back_exit(hide_len, 0.1))]},
            {"name": "Hidden", "clip": f"{folder}/Hidden", "transitions": [to("Show", 0.1, "Click")]},
            {"name": "Show", "clip": f"{folder}/Show", "transitions": [to("Out", 0.15, exit_time=back_exit(show_len))]},
            {"name": "Reset", "clip": f"{folder}/Rest", "transitions": [to("Out", 0.05, "Reset2")]},
        ], "anyStateTransitions": [to("Reset", 0, "Reset1")]}],
    }
    return {"creature": c, "clips": {"Hide": hide, "Hidden": hidden, "Show": show, "Out": out, "Rest": rest},
            "controller": controller, "collider": ((1.45, 1.0), (0.05, 0.48)), "marker": (0.55, 1.05),
            "sound": "slurp", "tab": "snail", "reset": True}


# --- poplar: a tall column of a tree whose leaves shiver ----------------------------------

def poplar():
    trunk = (s('path d="M-26 0 C-18 -200 -14 -500 -8 -760 L8 -760 C14 -500 18 -200 26 0 Z"', "#a89a82", 7)
             + "".join(s(f'path d="M{x - 6} {y} L{x} {y - 6} L{x + 6} {y} L{x} {y + 6} Z"', "#5f5446", 0)
                       for x, y in ((-6, -60), (8, -120), (-4, -190)))
             + line("M0 -300 L-40 -420", "#8a7c66", 9) + line("M0 -380 L44 -500", "#8a7c66", 9))

    clusters = [
        ("PoplarLeavesLow", [(-50, -250, 62, 90), (50, -270, 60, 92), (0, -220, 56, 70)], (0, -180)),
        ("PoplarLeavesMid", [(-56, -400, 58, 100), (52, -430, 58, 104), (0, -380, 54, 80)], (0, -320)),
        ("PoplarLeavesHigh", [(-44, -560, 52, 96), (44, -590, 50, 96), (0, -540, 50, 80)], (0, -480)),
        ("PoplarLeavesTop", [(-22, -700, 42, 90), (22, -730, 38, 80), (0, -660, 46, 80)], (0, -620)),
    ]
    lumps = [(0, -470, 100, 330)] + [lump for _, ls, _ in clusters for lump in ls]

    def ellipses(items, fill, grow=0):
        return "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx + grow}" ry="{ry + grow}" fill="{fill}"/>'
                       for x, y, rx, ry in items)
    # One silhouette for the whole column (an outline pass under a fill pass, as the oak is
    # drawn); the leaf clusters that shiver are lighter fills inside it.
    back = ellipses(lumps, LINE, 6) + ellipses(lumps, "#3f8f4f")
    parts = [Part("PoplarTrunk", "", trunk, (-34, -770, 34, 6), (0, 0)),
             Part("PoplarCrown", "PoplarTrunk", back, (-120, -832, 120, -122), (0, -140))]
    for name, ls, pivot in clusters:
        svg = ellipses([(x, y - 6, rx - 14, ry - 16) for x, y, rx, ry in ls], "#58a95b")
        svg += "".join(f'<ellipse cx="{x - rx * 0.25:.0f}" cy="{y - ry * 0.32:.0f}" rx="{rx * 0.4:.0f}" '
                       f'ry="{ry * 0.3:.0f}" fill="#86c96d"/>' for x, y, rx, ry in ls)
        svg += "".join(f'<path d="M{x + rx * 0.3:.0f} {y + ry * 0.2:.0f} q8 -10 16 0" fill="none" stroke="#3f8f4f" '
                       f'stroke-width="5" stroke-linecap="round"/>' for x, y, rx, ry in ls)
        x0 = min(x - rx for x, _, rx, _ in ls) - 6
        x1 = max(x + rx for x, _, rx, _ in ls) + 6
        y0 = min(y - ry for _, y, _, ry in ls) - 6
        y1 = max(y + ry for _, y, _, ry in ls) + 6
        parts.append(Part(name, "PoplarCrown", svg, (x0, y0, x1, y1), pivot))
    c = Creature("Poplar", "poplar", 80, parts)
    length = 1.5
    tracks = [track(c, "PoplarCrown", "localEulerAngles.z", [(0, 0), (0.3, 1.6), (0.7, -1.2), (1.1, 0.6), (1.4, 0)])]
    for k, (name, _, _) in enumerate(clusters):
        keys = [(0, 0)] + [(0.06 + 0.09 * i + 0.02 * k, (3 - 0.15 * i) * (1 if (i + k) % 2 else -1)) for i in range(14)]
        tracks.append(track(c, name, "localEulerAngles.z", keys + [(length - 0.05, 0)]))
        tracks.append(track(c, name, "localScale.x", [(0, 1), (0.2 + 0.05 * k, 0.95), (0.5 + 0.05 * k, 1.03),
                                                       (0.8 + 0.05 * k, 0.97), (1.2, 1)]))
    click = clip(length, tracks)
    idle_tracks = [track(c, "PoplarCrown", "localEulerAngles.z", [(0, 0), (2.0, 0.8), (4.0, 0)])]
    for k, (name, _, _) in enumerate(clusters):
        idle_tracks.append(track(c, name, "localEulerAngles.z", [(0, 0), (1.0 + 0.3 * k, 0.8), (2.6, -0.6), (4.0, 0)]))
        idle_tracks.append(track(c, name, "localScale.x", [(0, 1)]))
    idle = clip(4.0, idle_tracks, loop=True)
    return {"creature": c, "clips": {"Click": click, "Idle": idle}, "controller": one_shot("Poplar", "Click", "Idle", length),
            "collider": ((2.6, 8.6), (0, 5.9)), "marker": (1.0, 6.0), "sound": "rustle", "tab": "poplar"}


# --- frog: puffs its throat twice as it croaks, then hops on the spot ---------------------

def frog():
    green, dark, belly = "#8cc653", "#5f9c3e", "#e2ee9e"
    body = (s('path d="M-96 -30 C-104 -92 -40 -140 30 -132 C82 -126 112 -92 108 -52 C104 -20 70 -4 20 -4 '
              'C-40 -4 -90 -6 -96 -30 Z"', green)
            + f'<path d="M-70 -16 C-30 -2 40 -2 84 -22 C70 -6 20 0 -20 -2 C-50 -4 -66 -8 -70 -16 Z" fill="{belly}"/>'
            + "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.75:.1f}" fill="{dark}"/>'
                      for x, y, r in ((-40, -92, 13), (-8, -110, 9), (-62, -60, 10), (10, -82, 7)))
            + s('circle cx="8" cy="-128" r="22"', green, 8) + eye(12, -130, 10)
            + s('circle cx="56" cy="-124" r="26"', green) + eye(62, -127, 13)
            + line("M74 -84 C88 -80 100 -86 106 -96", LINE, 6)
            + f'<ellipse cx="84" cy="-100" rx="10" ry="6" fill="#e07f7a" opacity="0.4"/>')
    thigh = (s('path d="M-96 -36 C-100 -80 -40 -90 -20 -58 C-8 -36 -30 -14 -60 -12 C-80 -12 -94 -20 -96 -36 Z"', green)
             + s('path d="M-70 -12 L6 -12 C22 -12 28 0 16 4 L-64 4 C-76 2 -78 -8 -70 -12 Z"', green, 8)
             + line("M16 4 L30 6 M14 -4 L30 -8", LINE, 6))
    leg = (s('path d="M56 -44 C64 -30 66 -16 64 -4 C76 -2 86 2 80 6 L50 6 C44 2 46 -4 52 -6 C52 -20 48 -32 44 -42 Z"',
             green, 8))
    throat = s('ellipse cx="86" cy="-60" rx="24" ry="18"', "#eef3c0", 7)
    parts = [
        Part("FrogBody", "", body, (-112, -166, 124, 8), (0, 0)),
        Part("FrogThroat", "FrogBody", throat, (54, -86, 118, -34), (86, -60)),
        Part("FrogLegFront", "FrogBody", leg, (36, -52, 92, 14), (54, -40)),
        Part("FrogThigh", "FrogBody", thigh, (-108, -92, 40, 14), (-60, -40)),
    ]
    c = Creature("Frog", "frog", 200, parts, art_scale=1.3)
    base_y = c.local("FrogBody")[1]
    length = 1.6
    puff = [(0, 0.35), (0.08, 0.35), (0.22, 1.25), (0.36, 0.35), (0.46, 0.35), (0.6, 1.35), (0.76, 0.35), (length, 0.35)]
    click = clip(length, [
        track(c, "FrogThroat", "localScale.x", puff),
        track(c, "FrogThroat", "localScale.y", puff),
        track(c, "FrogBody", "localScale.y", [(0, 1), (0.85, 1), (0.95, 0.82), (1.05, 1.1), (1.3, 1.04),
                                              (1.38, 0.86), (1.48, 1.03), (1.56, 1)]),
        track(c, "FrogBody", "localScale.x", [(0, 1), (0.85, 1), (0.95, 1.1), (1.05, 0.94), (1.3, 0.98),
                                              (1.38, 1.08), (1.48, 0.99), (1.56, 1)]),
        track(c, "FrogBody", "localPosition.y", [(0, base_y), (0.95, base_y), (1.16, base_y + 0.42),
                                                 (1.36, base_y), (length, base_y)]),
        track(c, "FrogThigh", "localEulerAngles.z", [(0, 0), (0.95, 0), (1.06, -24), (1.3, -6), (1.38, 0)]),
        track(c, "FrogLegFront", "localEulerAngles.z", [(0, 0), (0.95, 0), (1.06, 18), (1.3, 6), (1.38, 0)]),
    ])
    breathe = [(0, 0.35), (0.8, 0.5), (1.6, 0.35), (2.8, 0.35)]
    idle = clip(2.8, rest_tracks(c, [("FrogBody", "localScale.x"), ("FrogBody", "localPosition.y"),
                                     ("FrogThigh", "localEulerAngles.z"), ("FrogLegFront", "localEulerAngles.z")]) + [
        track(c, "FrogThroat", "localScale.x", breathe),
        track(c, "FrogThroat", "localScale.y", breathe),
        track(c, "FrogBody", "localScale.y", [(0, 1), (1.4, 1.025), (2.8, 1)]),
    ], loop=True)
    return {"creature": c, "clips": {"Click": click, "Idle": idle}, "controller": one_shot("Frog", "Click", "Idle", length),
            "collider": ((1.25, 0.95), (0.02, 0.5)), "marker": (0.5, 1.0), "sound": "croak", "tab": ""}


# --- jay: looks up from its acorn, flaps its blue-barred wings and screeches ---------------

def jay():
    body_c, dark = "#c9a08a", "#2e2a2a"
    tail = s('path d="M56 -96 C96 -92 138 -72 156 -54 C150 -40 136 -36 126 -42 C104 -56 76 -66 52 -70 Z"', dark)
    body = (s('ellipse cx="10" cy="-80" rx="64" ry="46"', body_c)
            + '<ellipse cx="-4" cy="-60" rx="42" ry="22" fill="#efe0d2"/>'
            + '<ellipse cx="62" cy="-76" rx="14" ry="11" fill="#f8f4f0"/>'
            + line("M-6 -36 L-10 -2 M-24 0 L4 0 M20 -36 L18 -2 M6 0 L32 0", "#7a5a4a", 8))
    bars = "".join(line(f"M{x} -100 L{x + 4} -80", dark, 4) for x in (-2, 10, 22))
    wing = (s('path d="M-12 -102 C30 -122 84 -112 100 -86 C84 -66 30 -60 -6 -70 C-18 -80 -20 -94 -12 -102 Z"', "#b08a74")
            + s('path d="M-8 -100 C4 -106 22 -108 34 -106 L36 -80 C20 -78 4 -78 -6 -78 Z"', "#4d8fe0", 5) + bars
            + '<ellipse cx="52" cy="-84" rx="12" ry="8" fill="#ffffff"/>'
            + s('path d="M66 -100 C84 -100 98 -92 100 -86 C90 -74 74 -70 64 -72 Z"', dark, 0))
    head = (s('path d="M-72 -140 C-70 -168 -40 -176 -26 -150 C-36 -146 -56 -142 -72 -140 Z"', "#eadbd2")
            + "".join(line(f"M{x} -160 l4 10", dark, 4) for x in (-60, -50, -40))
            + s('circle cx="-50" cy="-120" r="34"', "#d7b3a0")
            + s('polygon points="-80,-126 -112,-117 -80,-108"', "#4a4444", 7)
            + '<circle cx="-58" cy="-128" r="10" fill="#bfe0f0"/><circle cx="-60" cy="-128" r="5" fill="#1f1a1a"/>'
            + '<circle cx="-57" cy="-131" r="2.5" fill="#ffffff"/>'
            + line("M-80 -104 C-70 -100 -60 -102 -52 -96", dark, 9))
    acorn = (s('ellipse cx="-126" cy="-22" rx="16" ry="20"', "#b7792f", 7)
             + s('path d="M-144 -30 C-144 -50 -108 -50 -108 -30 Z"', "#7d5a36", 7)
             + line("M-126 -46 L-122 -56", LINE, 6))
    parts = [
        Part("JayAcorn", "", acorn, (-150, -62, -102, 8), (-126, -2)),
        Part("JayTail", "", tail, (44, -104, 164, -30), (60, -80)),
        Part("JayBody", "", body, (-60, -132, 84, 8), (0, 0)),
        Part("JayHead", "JayBody", head, (-120, -182, -10, -88), (-28, -100)),
        Part("JayWing", "JayBody", wing, (-28, -126, 108, -58), (-4, -92)),
    ]
    c = Creature("Jay", "jay", 200, parts, art_scale=1.5)
    base_y = c.local("JayBody")[1]
    length = 1.5
    flap = [(0, 0), (0.25, 0), (0.35, -48), (0.45, 0), (0.55, -48), (0.65, 0), (0.75, -48), (0.85, 0), (length, 0)]
    click = clip(length, [
        track(c, "JayHead", "localEulerAngles.z", [(0, 0), (0.1, -18), (0.25, 12), (0.9, 12), (1.05, -6), (1.2, 0)]),
        track(c, "JayWing", "localEulerAngles.z", flap),
        track(c, "JayBody", "localPosition.y", [(0, base_y), (0.3, base_y), (0.5, base_y + 0.16), (0.8, base_y + 0.16),
                                                (0.95, base_y), (length, base_y)]),
        track(c, "JayTail", "localEulerAngles.z", [(0, 0), (0.3, 0), (0.45, 14), (0.6, -6), (0.8, 10), (1.0, 0)]),
    ])
    idle = clip(3.2, rest_tracks(c, [("JayWing", "localEulerAngles.z"), ("JayBody", "localPosition.y")]) + [
        track(c, "JayHead", "localEulerAngles.z", [(0, 0), (1.4, 0), (1.6, -14), (1.8, 0), (2.0, -14), (2.2, 0), (3.2, 0)]),
        track(c, "JayTail", "localEulerAngles.z", [(0, 0), (1.6, 3), (3.2, 0)]),
    ], loop=True)
    return {"creature": c, "clips": {"Click": click, "Idle": idle}, "controller": one_shot("Jay", "Click", "Idle", length),
            "collider": ((2.2, 1.6), (-0.05, 0.8)), "marker": (0.3, 1.9), "sound": "screech", "tab": ""}


def fallen_leaf():
    """A leaf lying on the path: a tap object with no state machine (presses walk through it)."""
    leaf = (s('path d="M-80 0 C-60 -40 20 -56 80 -22 C50 10 -20 24 -80 0 Z"', "#f0a13a", 8)
            + s('path d="M-20 -26 C0 -60 50 -66 70 -40 C40 -22 0 -18 -20 -26 Z"', "#e4673a", 6)
            + line("M-90 4 C-40 -6 20 -16 76 -22", "#b86a26", 5)
            + line("M-20 -6 L-4 -28 M20 -12 L38 -34", "#b86a26", 4))
    return Creature("FallenLeaf", "fallen_leaf", 200, [Part("FallenLeafArt", "", leaf, (-100, -64, 92, 26), (0, 0))],
                    art_scale=1.3)


def lens_mark():
    """The small sparkle the lens reveals beside each creature: a light disc in a thick dark ring
    with a golden star inside, so it stands out by lightness and shape on dark leaves, light grass
    and sky alike, whatever colours an eye tells apart."""
    star = " ".join(f"{(27 if i % 2 == 0 else 10) * math.sin(i * math.pi / 4):.1f},"
                    f"{-(27 if i % 2 == 0 else 10) * math.cos(i * math.pi / 4):.1f}" for i in range(8))
    svg = (s('circle cx="0" cy="0" r="46"', "#fffef8", 20)
           + f'<polygon points="{star}" fill="#ffe38a" stroke="#f5c842" stroke-width="3" stroke-linejoin="round"/>'
           + s('circle cx="52" cy="-50" r="10"', "#fffef8", 8) + s('circle cx="-52" cy="48" r="8"', "#fffef8", 8))
    return Creature("LensMark", "lens_mark", 200, [Part("LensMark", "", svg, (-66, -66, 66, 64), (0, 0))])


ALL = [hedgehog, owl, squirrel, cockchafer, cep, snail, poplar]
