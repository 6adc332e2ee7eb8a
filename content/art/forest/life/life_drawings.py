"""The forest's ambient life, drawn once each (see life_kit): the trees and the bush cut
into a trunk and leaf clusters that sway, the bird, the butterfly, the beetle, the
woodpecker, seeds and fluff, the spinners, the colour flowers and the hollow log.
Outlines, palette and pixel scales follow the forest's own trees and creatures.
"""
import math
import os
import sys

from life_kit import LINE, Drawing, Part, blobs, circles_box, shape, stroke_path

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "creatures"))

BARK, BARK_DARK = "#9a6441", "#7e4f33"


def eye(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#2b1d18"/>'
            f'<circle cx="{cx + r * 0.35:.1f}" cy="{cy - r * 0.35:.1f}" r="{r * 0.4:.1f}" fill="#ffffff"/>')


def berries(cs, colour, width):
    return (f'<g fill="{colour}" stroke="{LINE}" stroke-width="{width}">'
            + "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in cs) + "</g>")


def cluster(name, base, light, high, dots, pivot, outline=6, colours=("#3f8f4f", "#58a95b", "#86c96d"),
            dot_colour="#e8584c", dot_width=4):
    svg = blobs(base, [(colours[0], base), (colours[1], light), (colours[2], high)], outline) + berries(
        dots, dot_colour, dot_width)
    return Part(name, svg, circles_box(base, outline + 2), pivot)


def merged(name, parts, pivot):
    """Parts drawn as one picture, in order: what stands still with the trunk."""
    boxes = [p.box for p in parts]
    box = (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))
    return Part(name, "".join(p.svg for p in parts), box, pivot)


# The software renderer fills a turned picture far slower than a straight one, so the big
# middle of each crown stands with the trunk and the outer clusters sway around it.

# --- trees (80 pixels per unit, root at the bottom middle, as the forest's tree pictures) ---

def oak():
    trunk = ('<g stroke="#4f3b2c" stroke-width="7" stroke-linejoin="round" stroke-linecap="round">'
             '<path d="M196 720 C222 690 232 640 228 560 C226 520 220 480 212 440 L300 440 C292 480 288 520 290 560 '
             'C288 640 300 690 330 720 Z" fill="#9a6441"/>'
             '<path d="M236 520 C200 492 168 478 124 462" fill="none" stroke-width="30"/>'
             '<path d="M236 520 C200 492 168 478 124 462" fill="none" stroke="#9a6441" stroke-width="18"/>'
             '<path d="M286 500 C322 470 354 458 398 450" fill="none" stroke-width="28"/>'
             '<path d="M286 500 C322 470 354 458 398 450" fill="none" stroke="#9a6441" stroke-width="16"/></g>'
             + stroke_path("M250 700 C258 640 256 580 252 520", BARK_DARK, 8)
             + stroke_path("M276 690 C280 650 278 610 276 580", BARK_DARK, 6)
             + shape('ellipse cx="262" cy="600" rx="17" ry="22"', "#4a2f22", 5)
             + '<ellipse cx="262" cy="604" rx="10" ry="13" fill="#2d1c14"/>')
    crown = cluster("crown", [(260, 220, 154), (260, 400, 112)], [(255, 190, 124)], [(210, 140, 52), (250, 300, 24)],
                    [(265, 310, 11), (300, 150, 10)], (258, 440))
    parts = [
        merged("trunk", [Part("trunk", trunk, (100, 400, 420, 720), (260, 720)), crown], (260, 720)),
        cluster("left", [(140, 330, 122), (110, 250, 74)], [(160, 300, 92), (125, 230, 52)], [(140, 262, 32)],
                [(180, 370, 12), (120, 310, 10)], (180, 450)),
        cluster("right", [(380, 330, 126), (410, 240, 80)], [(362, 300, 98), (400, 222, 56)],
                [(330, 220, 38), (395, 196, 26)], [(335, 390, 12), (392, 300, 11)], (345, 450)),
    ]
    return Drawing("oak", 80, (260, 720), parts)


def pine():
    trunk = shape('path d="M160 780 L166 620 L194 620 L200 780 Z"', "#8a5a3b", 7)

    def tier(name, d, fill, high, extra, pivot, box):
        svg = (shape(f'path d="{d}"', fill, 7) + f'<path d="{high}" fill="#5cb477"/>' + extra)
        return Part(name, svg, box, pivot)
    cones = '<g fill="#a06a3e" stroke="#4f3b2c" stroke-width="4">{}</g>'
    low = tier("low", "M180 300 L330 640 Q180 672 30 640 Z", "#2f7a4f", "M180 330 L236 500 Q204 486 180 506 Z",
             '<g fill="#2a6a45" opacity="0.8"><path d="M100 604 q40 -14 76 2"/><path d="M196 600 q50 -16 96 8"/></g>'
             + cones.format('<ellipse cx="120" cy="600" rx="10" ry="15"/>'), (180, 650), (22, 292, 338, 680))
    mid = tier("mid", "M180 170 L300 470 Q180 498 60 470 Z", "#37895a", "M180 196 L222 330 Q196 316 178 336 Z",
               cones.format('<ellipse cx="250" cy="440" rx="10" ry="15"/>'), (180, 480), (52, 162, 308, 505))
    parts = [
        merged("trunk", [Part("trunk", trunk, (150, 610, 210, 780), (180, 780)), low, mid], (180, 780)),
        tier("top", "M180 40 L262 300 Q180 322 98 300 Z", "#419a63", "M180 60 L208 160 Q188 150 176 166 Z",
             cones.format('<ellipse cx="150" cy="280" rx="9" ry="13"/>'), (180, 308), (90, 32, 270, 330)),
    ]
    return Drawing("pine", 80, (180, 780), parts)


def birch():
    trunk = (shape('path d="M184 740 C190 600 190 470 192 330 L212 330 C214 470 214 600 222 740 Z"', "#f6f1e6", 7)
             + '<g fill="#3a3230"><path d="M188 690 l14 -5 l0 6 z"/><path d="M206 630 l12 4 l0 6 z"/>'
             '<path d="M190 560 l14 -4 l0 5 z"/><path d="M206 500 l10 3 l0 5 z"/><path d="M191 430 l12 -4 l0 5 z"/>'
             '<path d="M205 380 l9 3 l0 4 z"/></g>'
             + stroke_path("M200 440 C230 420 252 404 282 396", LINE, 18)
             + stroke_path("M200 440 C230 420 252 404 282 396", "#f6f1e6", 8))
    dots = '<g fill="#f3c94d" stroke="#4f3b2c" stroke-width="3">{}</g>'
    crown = ('<ellipse cx="200" cy="230" rx="150" ry="190" fill="#4f3b2c"/>'
             '<ellipse cx="200" cy="230" rx="144" ry="184" fill="#9bcf5e"/>'
             '<ellipse cx="170" cy="180" rx="92" ry="120" fill="#b7df7c"/>'
             '<ellipse cx="140" cy="130" rx="40" ry="52" fill="#d4ee9c"/><circle cx="240" cy="260" r="22" fill="#d4ee9c"/>'
             + dots.format('<circle cx="120" cy="280" r="8"/><circle cx="260" cy="160" r="8"/>'
                           '<circle cx="200" cy="340" r="7"/>'))
    side = ('<ellipse cx="290" cy="370" rx="62" ry="50" fill="#4f3b2c"/>'
            '<ellipse cx="290" cy="370" rx="56" ry="44" fill="#9bcf5e"/>'
            '<ellipse cx="280" cy="360" rx="34" ry="26" fill="#b7df7c"/>')
    parts = [
        merged("trunk", [Part("trunk", trunk, (175, 320, 295, 740), (200, 740)),
                         Part("crown", crown, (46, 36, 354, 424), (200, 410))], (200, 740)),
        Part("side", side, (224, 316, 356, 424), (262, 400)),
    ]
    return Drawing("birch", 80, (200, 740), parts)


def bush():
    """The bush (100 pixels per unit): a low base and three lobes that sway about their feet."""
    base = ('<rect x="10" y="120" width="280" height="70" rx="30" fill="#4f3b2c"/>'
            '<rect x="16" y="120" width="268" height="64" rx="26" fill="#4c9a4c"/>')
    blue = dict(dot_colour="#6d8fe0", dot_width=3, colours=("#4c9a4c", "#68b65a", "#8fd072"))
    parts = [
        Part("base", base, (6, 114, 294, 192), (150, 180.5)),
        cluster("left", [(70, 120, 60)], [(80, 108, 40)], [(70, 96, 14)], [(60, 130, 7), (100, 140, 8)], (78, 172), **blue),
        cluster("right", [(232, 118, 58)], [(224, 106, 38)], [(214, 92, 13)], [(188, 128, 8), (200, 138, 8)],
                (222, 172), **blue),
        cluster("middle", [(150, 90, 74)], [(150, 78, 52)], [(132, 56, 20)], [(158, 110, 8), (112, 148, 8)],
                (150, 172), **blue),
    ]
    return Drawing("bush", 100, (150, 180.5), parts)


# --- movers ---------------------------------------------------------------------------------

def bird():
    """A blue tit seen from the side, facing right (120 pixels per unit); its wing flaps."""
    body = (shape('path d="M-40 -6 L-78 -20 L-74 4 Z"', "#4d6fa8", 6)
            + shape('ellipse cx="-2" cy="-4" rx="44" ry="28"', "#6d9ad6", 6)
            + '<ellipse cx="10" cy="6" rx="30" ry="16" fill="#f3d66b"/>'
            + shape('circle cx="36" cy="-22" r="21"', "#f7f2e6", 6)
            + '<path d="M18 -36 C26 -46 48 -46 56 -32 C46 -36 30 -36 18 -30 Z" fill="#3b5f9a"/>'
            + shape('path d="M55 -24 L70 -19 L55 -14 Z"', "#4f3b2c", 3)
            + eye(42, -24, 4.5) + stroke_path("M-4 24 L-8 36 M8 24 L6 36", LINE, 4))
    wing = shape('path d="M0 0 C-14 -30 -44 -40 -62 -28 C-48 -12 -24 -2 0 0 Z"', "#4d6fa8", 6) + stroke_path(
        "M-20 -14 L-44 -26", "#3b5f9a", 4)
    parts = [Part("body", body, (-84, -52, 78, 42), (0, 0)), Part("wing", wing, (-70, -48, 6, 6), (-2, -10))]
    return Drawing("bird", 120, (0, 0), parts)


def butterfly():
    """A lemon-yellow butterfly in side view, facing right (200 pixels per unit); its wings
    fold down and open again."""
    body = (shape('ellipse cx="0" cy="0" rx="26" ry="6"', "#5b4034", 4) + shape('circle cx="28" cy="-2" r="7"',
                                                                               "#5b4034", 4)
            + stroke_path("M31 -8 C36 -22 40 -26 46 -28 M29 -8 C30 -20 32 -26 36 -30", LINE, 2.5))
    near = (shape('path d="M0 -2 C-10 -40 -42 -58 -46 -30 C-48 -16 -30 -6 0 -2 Z"', "#f6dd5c", 5)
            + shape('path d="M2 -2 C14 -46 40 -60 46 -34 C50 -18 30 -6 2 -2 Z"', "#f6dd5c", 5)
            + '<circle cx="22" cy="-30" r="5" fill="#f08a3a"/>')
    far = (shape('path d="M0 -2 C-4 -34 -26 -50 -32 -30 C-34 -16 -20 -6 0 -2 Z"', "#e3c24a", 4)
           + shape('path d="M4 -2 C14 -38 32 -50 36 -32 C38 -18 24 -6 4 -2 Z"', "#e3c24a", 4))
    parts = [Part("far", far, (-38, -54, 42, 4), (2, -3)), Part("body", body, (-30, -34, 50, 10), (0, 0)),
             Part("near", near, (-52, -64, 52, 4), (2, -3))]
    return Drawing("butterfly", 200, (0, 0), parts)


def beetle():
    """A green ground beetle facing right (200 pixels per unit), standing on the point it walks
    along; its legs step."""
    def legs(dx):
        return stroke_path(f"M{-16 + dx} -8 L{-24 + dx} 6 M{4 + dx} -8 L{2 + dx} 6 M{22 + dx} -8 L{28 + dx} 6", LINE, 5)
    body = (shape('path d="M-34 -12 C-34 -40 24 -44 30 -12 Z"', "#3d8f6a", 5)
            + stroke_path("M-2 -38 L-2 -12", "#2d6b4f", 4) + '<path d="M-24 -26 C-18 -34 -8 -36 -4 -34" fill="none" '
            'stroke="#8fd0a8" stroke-width="5" stroke-linecap="round"/>'
            + shape('ellipse cx="38" cy="-16" rx="11" ry="9"', "#2b3a33", 4)
            + stroke_path("M44 -22 C52 -32 58 -34 62 -32 M46 -18 C56 -24 60 -22 64 -20", LINE, 2.5))
    parts = [Part("legs_far", legs(4), (-32, -14, 38, 10), (0, -8)), Part("body", body, (-40, -48, 68, -6), (0, 0)),
             Part("legs_near", legs(-4), (-34, -14, 34, 10), (0, -8))]
    return Drawing("beetle", 200, (0, 0), parts)


def woodpecker():
    """A spotted woodpecker clinging to a trunk on its left (160 pixels per unit): the root is
    where its feet grip; its head knocks."""
    tail = shape('path d="M6 20 L-2 64 L14 60 L18 22 Z"', "#2b2522", 5)
    body = (shape('path d="M-6 -60 C20 -70 34 -40 30 0 C28 22 14 34 2 30 C-10 20 -16 -30 -6 -60 Z"', "#2b2522", 6)
            + '<path d="M2 -52 C14 -54 20 -30 18 -4 C12 10 4 12 0 4 Z" fill="#f4efe6"/>'
            + '<path d="M20 -30 C26 -20 28 -6 26 6" fill="none" stroke="#f4efe6" stroke-width="5" '
              'stroke-dasharray="4 6"/>'
            + '<path d="M4 16 C10 24 18 24 22 16 Z" fill="#d8413a"/>'
            + stroke_path("M-4 0 L-12 4 M-4 12 L-12 16", LINE, 4))
    head = (shape('circle cx="0" cy="-14" r="20"', "#f4efe6", 6)
            + '<path d="M-6 -32 C6 -38 20 -30 20 -18 C10 -24 0 -24 -8 -20 Z" fill="#d8413a"/>'
            + '<path d="M4 -6 C10 -2 18 -4 20 -10" fill="none" stroke="#2b2522" stroke-width="5"/>'
            + shape('path d="M-14 -18 L-38 -13 L-14 -8 Z"', "#6b6258", 3) + eye(-4, -17, 4))
    parts = [Part("tail", tail, (-8, 14, 24, 70), (10, 22)), Part("body", body, (-22, -74, 38, 38), (0, 0)),
             Part("head", f'<g transform="translate(2 -58)">{head}</g>', (-40, -98, 26, -48), (2, -58), parent="body")]
    return Drawing("woodpecker", 160, (0, 0), parts)


# --- floaters and spinners ------------------------------------------------------------------

def fluff():
    """A dandelion seed: a thin stalk under a white tuft (200 pixels per unit)."""
    rays = "".join(stroke_path(f"M0 -30 L{22 * math.cos(math.radians(a)):.1f} {-30 - 22 * math.sin(math.radians(a)):.1f}",
                               "#f7f2e6", 3) for a in range(10, 180, 20))
    svg = (stroke_path("M0 -30 L0 6", "#c9b89a", 3) + shape('ellipse cx="0" cy="8" rx="3" ry="5"', "#a0784f", 2)
           + '<g opacity="0.9">' + rays + "</g>"
           + "".join(f'<circle cx="{22 * math.cos(math.radians(a)):.1f}" cy="{-30 - 22 * math.sin(math.radians(a)):.1f}" '
                     f'r="2.5" fill="#ffffff"/>' for a in range(10, 180, 20)))
    return Drawing("fluff", 200, (0, -14), [Part("seed", svg, (-28, -58, 28, 16), (0, -14))])


def tuft():
    """A round tuft of poplar cotton (200 pixels per unit)."""
    svg = (shape('circle cx="0" cy="0" r="16"', "#fbf8f0", 3) + '<circle cx="-8" cy="-6" r="9" fill="#ffffff"/>'
           + '<circle cx="7" cy="5" r="7" fill="#efe8da"/>')
    return Drawing("tuft", 200, (0, 0), [Part("tuft", svg, (-21, -21, 21, 21), (0, 0))])


def maple_seed():
    """A winged maple seed pair that spins about its middle (200 pixels per unit)."""
    wing = 'path d="M0 0 C10 -10 34 -26 58 -22 C60 -10 40 2 0 0 Z"'
    svg = (shape(wing, "#d9b25e", 4, ' transform="rotate(0)"') + shape(wing, "#d9b25e", 4, ' transform="rotate(180)"')
           + shape('ellipse cx="-6" cy="2" rx="9" ry="7"', "#9a6a3c", 4)
           + shape('ellipse cx="6" cy="-2" rx="9" ry="7"', "#9a6a3c", 4))
    return Drawing("maple_seed", 200, (0, 0), [Part("seed", svg, (-64, -30, 64, 30), (0, 0))])


def pinwheel():
    """A pinwheel flower: a stem and a head of swirled petals that turns (100 pixels per unit)."""
    stem = (stroke_path("M0 0 C2 -30 -4 -60 0 -92", "#4f8a36", 6)
            + shape('path d="M0 -30 q-22 -6 -28 -22 q20 0 28 22z"', "#6eab47", 3))
    petals = "".join(shape(f'path d="M0 0 C10 -8 24 -24 14 -34 C4 -30 -2 -14 0 0 Z" transform="rotate({a})"',
                           "#ff9f5a" if k % 2 else "#ffc45c", 3) for k, a in enumerate(range(0, 360, 60)))
    head = petals + shape('circle cx="0" cy="0" r="8"', "#b5543a", 3)
    return Drawing("pinwheel", 100, (0, 0), [Part("stem", stem, (-32, -96, 10, 4), (0, 0)),
                                             Part("head", f'<g transform="translate(0 -92)">{head}</g>', (-42, -134, 42, -50),
                                                  (0, -92))])


def colour_flower():
    """A flower whose petals are drawn white, to be tinted by its state machine (100 pixels per
    unit); the head nods on the stem."""
    stem = (stroke_path("M0 0 C2 -24 -2 -48 0 -66", "#4f8a36", 6)
            + shape('path d="M0 -22 q22 -8 28 -24 q-22 2 -28 24z"', "#6eab47", 3))
    petals = "".join(f'<circle cx="{14 * math.sin(math.radians(a)):.1f}" cy="{-14 * math.cos(math.radians(a)):.1f}" r="11"/>'
                     for a in range(0, 360, 72))
    head = f'<g fill="#ffffff" stroke="{LINE}" stroke-width="3">{petals}</g>'
    centre = shape('circle cx="0" cy="0" r="8"', "#ffc93c", 3)
    return Drawing("colour_flower", 100, (0, 0), [Part("stem", stem, (-6, -72, 32, 4), (0, 0)),
                                                  Part("head", f'<g transform="translate(0 -66)">{head}</g>', (-30, -96, 30, -36),
                                                       (0, -66)),
                                                  Part("centre", f'<g transform="translate(0 -66)">{centre}</g>',
                                                       (-12, -78, 12, -54), (0, -66), parent="head")])


# --- the hollow log ---------------------------------------------------------------------------

LOG_HALF, LOG_BOTTOM, LOG_TOP = 260, 32, -262  # drawing space: 100 px per unit, root on the path


def hollow_log():
    """A big hollow log lying along the path: the mouse walks in at one end and out at the
    other. The back (its dark inside, drawn behind the mouse) and the front (the bark, over it)
    are separate pictures; the front's ends are open, so the mouse is seen going in."""
    cy, ry, rx = (LOG_BOTTOM + LOG_TOP) / 2, (LOG_BOTTOM - LOG_TOP) / 2, 44
    h_ry, h_rx = ry - 20, rx - 12
    back = (f'<rect x="{-LOG_HALF}" y="{LOG_TOP + 10}" width="{2 * LOG_HALF}" height="{LOG_BOTTOM - LOG_TOP - 20}" '
            f'fill="#3a2418"/>'
            + "".join(f'<ellipse cx="{x}" cy="{cy}" rx="{h_rx}" ry="{h_ry}" fill="#2d1c14"/>' for x in (-LOG_HALF, LOG_HALF)))
    # the bark body between the two end rings, with the end holes cut out (even-odd)
    x0, x1 = -LOG_HALF, LOG_HALF
    body = (f'<path fill-rule="evenodd" fill="{BARK}" stroke="{LINE}" stroke-width="6" stroke-linejoin="round" d="'
            f'M{x0} {LOG_TOP} L{x1} {LOG_TOP} A{rx} {ry} 0 0 1 {x1} {LOG_BOTTOM} L{x0} {LOG_BOTTOM} '
            f'A{rx} {ry} 0 0 1 {x0} {LOG_TOP} Z"/>')
    grain = "".join(stroke_path(f"M{a} {b} L{c} {b}", "#7a4a2e", 6) for a, b, c in
                    ((-190, -200, -40), (-120, -130, 90), (30, -70, 200), (-200, -40, -60), (-80, 0, 150)))
    ring = (f'<ellipse cx="{x1}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#e2b27a" stroke="{LINE}" stroke-width="6"/>'
            f'<ellipse cx="{x1}" cy="{cy}" rx="{h_rx + 4}" ry="{h_ry + 4}" fill="none" stroke="#c08a55" stroke-width="4"/>')
    left_rim = (f'<path d="M{x0} {LOG_TOP} A{rx} {ry} 0 0 0 {x0} {LOG_BOTTOM}" fill="none" stroke="{LINE}" '
                f'stroke-width="6"/>')
    moss = (shape(f'path d="M-150 {LOG_TOP + 4} C-120 {LOG_TOP - 26} -60 {LOG_TOP - 24} -30 {LOG_TOP + 4} Z"', "#7dbb5a", 4)
            + shape(f'path d="M90 {LOG_TOP + 4} C110 {LOG_TOP - 16} 150 {LOG_TOP - 14} 170 {LOG_TOP + 4} Z"', "#6eab47", 4)
            + shape(f'path d="M-92 {LOG_TOP - 16} C-94 {LOG_TOP - 30} -92 {LOG_TOP - 42} -88 {LOG_TOP - 50} L-78 '
                    f'{LOG_TOP - 50} C-74 {LOG_TOP - 42} -74 {LOG_TOP - 30} -76 {LOG_TOP - 16} Z"', "#f7ecd8", 3)
            + shape(f'path d="M-104 {LOG_TOP - 46} C-104 {LOG_TOP - 64} -60 {LOG_TOP - 64} -60 {LOG_TOP - 46} Z"',
                    "#e4493f", 3))
    # the open ends: the hole cut out of the ring, so the inside (behind) shows through
    holes = "".join(f'<ellipse cx="{x}" cy="{cy}" rx="{h_rx}" ry="{h_ry}"/>' for x in (x0, x1))
    front = (f'<defs><mask id="open" maskUnits="userSpaceOnUse" x="-400" y="-400" width="800" height="600">'
             f'<rect x="-400" y="-400" width="800" height="600" fill="#ffffff"/><g fill="#000000">{holes}</g></mask></defs>'
             f'<g mask="url(#open)">{body}{grain}{ring}{left_rim}</g>{moss}'
             f'<ellipse cx="{x0}" cy="{cy}" rx="{h_rx}" ry="{h_ry}" fill="none" stroke="{LINE}" stroke-width="5"/>'
             f'<ellipse cx="{x1}" cy="{cy}" rx="{h_rx}" ry="{h_ry}" fill="none" stroke="{LINE}" stroke-width="5"/>')
    pad = rx + 10
    parts = [Part("back", back, (x0 - pad, LOG_TOP - 4, x1 + pad, LOG_BOTTOM + 4), (0, 0)),
             Part("front", front, (x0 - pad, LOG_TOP - 70, x1 + pad, LOG_BOTTOM + 6), (0, 0))]
    return Drawing("hollow_log", 100, (0, 0), parts)


def trotting_hedgehog():
    """The tap hedgehog's drawing, reused for a second, smaller one that trots."""
    import creature_drawings
    return creature_drawings.hedgehog()["creature"]


ALL = [oak, pine, birch, bush, bird, butterfly, beetle, woodpecker, fluff, tuft, maple_seed, pinwheel, colour_flower,
       hollow_log]
