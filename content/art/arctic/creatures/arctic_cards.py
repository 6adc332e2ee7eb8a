"""The arctic bay's card pictures, written into content/art/tabs/<link>/ with each card's
card.json: the subject large, drawn from its tap creature at rest on what it lives on, and
two round pictures beside the second and third facts, in the cards' style (220 pixels, a
ring in the forest's outline colour).
"""
import json
import os

import arctic_creatures as ac

LINE = ac.cd.LINE
TABS = os.path.normpath(os.path.join(ac.HERE, "..", "..", "tabs"))
BIG_W, BIG_H = 520, 620  # the largest big picture
WATER, DEEP, ICE, SAND, SKY = "#9fd8ee", "#4f9cc4", "#f5fcff", "#d9cfa8", "#dff2fa"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{body}\n</svg>\n')


def badge(fill, body):
    """A round picture: a coloured disc, its drawing, the ring."""
    return svg(220, 220, f'<circle cx="110" cy="110" r="104" fill="{fill}"/>'
               f'<clipPath id="b"><circle cx="110" cy="110" r="102"/></clipPath><g clip-path="url(#b)">{body}</g>'
               f'<circle cx="110" cy="110" r="104" fill="none" stroke="{LINE}" stroke-width="5"/>')


def p(d, fill, w=5, extra="", stroke=LINE):
    return (f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{w}" stroke-linejoin="round" '
            f'stroke-linecap="round"{extra}/>')


def c(cx, cy, r, fill, w=5, extra=""):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{LINE}" stroke-width="{w}"{extra}/>'


def fish(x, y, k=1.0, fill="#c9d7de"):
    return (f'<g transform="translate({x} {y}) scale({k})">{p("M-30 0 C-14 -16 16 -16 26 0 C16 16 -14 16 -30 0 Z", fill)}'
            f'{p("M-28 0 L-46 -12 L-46 12 Z", fill)}<circle cx="14" cy="-3" r="3.5" fill="{LINE}"/></g>')


def snowflake(cx, cy, r, colour="#ffffff"):
    arms = "".join(f'<g transform="rotate({a} {cx} {cy})"><path d="M{cx} {cy} L{cx} {cy - r} M{cx} {cy - r * 0.6} '
                   f'L{cx - r * 0.25} {cy - r * 0.85} M{cx} {cy - r * 0.6} L{cx + r * 0.25} {cy - r * 0.85}" '
                   f'stroke="{colour}" stroke-width="9" stroke-linecap="round" fill="none"/></g>' for a in range(0, 360, 60))
    return arms


def big(design, ground, below=130):
    """The creature at rest, as large as the big picture allows, on its ground: `ground(top)`
    draws what it stands on with its top at picture y `top` (or, for a swimmer, `ground(None,
    height)` the water around it). The picture is only as tall as what it shows, so a long
    animal is not lost in empty paper."""
    creature = design["creature"]
    parts = [q for q in creature.parts if q.active or q.name in ac.CARD_SHOW.get(creature.name, ())]
    x0 = min(q.box[0] for q in parts)
    x1 = max(q.box[2] for q in parts)
    y0 = min(q.box[1] for q in parts)
    y1 = max(q.box[3] for q in parts)
    standing = ground is not water_ground
    room = BIG_H - 40 - (below if standing else 80)
    k = min((BIG_W - 40) / (x1 - x0), room / (-y0 if standing else y1 - y0), 1.15)
    dx = BIG_W / 2 - k * (x0 + x1) / 2
    if standing:
        top = round(k * -y0 + 40)
        height, body, dy = top + below, ground(top), top
    else:
        height = round(k * (y1 - y0) + 120)
        body, dy = ground(height), height / 2 - k * (y0 + y1) / 2
    art = "".join(q.svg for q in parts)
    return svg(BIG_W, height, f'{body}<g transform="translate({dx:.1f} {dy:.1f}) scale({k:.3f})">{art}</g>')


def floe_ground(top):
    return (p(f"M10 {top + 40} L40 {top} L480 {top - 6} L512 {top + 30} L470 {top + 110} L60 {top + 118} Z", ICE)
            + p(f"M30 {top + 46} L490 {top + 40}", "none", 4, ' stroke-opacity="0.3"'))


def water_ground(height):
    """Open water around a swimmer: a soft round patch of sea behind it, a few bubbles."""
    h = height
    return (f'<ellipse cx="260" cy="{h / 2}" rx="256" ry="{h / 2 - 4}" fill="{WATER}" opacity="0.8"/>'
            + "".join(c(x, y * h, r, "#eefaff", 4, ' fill-opacity="0.6"') for x, y, r in ((80, 0.25, 12), (110, 0.15, 8),
                                                                                           (430, 0.8, 10))))


def sand_ground(top):
    return (p(f"M0 {top + 20} C120 {top - 10} 400 {top - 10} 520 {top + 20} L520 {top + 90} L0 {top + 90} Z", SAND)
            + "".join(f'<ellipse cx="{x}" cy="{top + 40}" rx="14" ry="8" fill="#b9ae88"/>' for x in (90, 300, 440)))


def pier_ground(top):
    return (p(f"M0 {top} L520 {top} L520 {top + 30} L0 {top + 30} Z", "#b5764a")
            + p(f"M60 {top + 30} L60 {top + 100} L84 {top + 100} L84 {top + 30} Z M420 {top + 30} L420 {top + 100} "
                f"L444 {top + 100} L444 {top + 30} Z", "#8a5a3a"))


SMALL = {
    "clams": badge(DEEP, p("M0 170 C60 150 160 150 220 170 L220 220 L0 220 Z", SAND)
                   + p("M60 170 C60 130 110 120 120 170 Z", "#e8d9c0") + p("M120 176 C130 140 180 140 176 176 Z", "#cfe0e6")
                   + p("M70 166 L90 140 M90 168 L100 138", "none", 4)),
    "cold": badge("#bfe2f1", snowflake(110, 110, 70)
                  + snowflake(110, 110, 70, "#5b8fc2").replace('stroke-width="9"', 'stroke-width="4"')),
    "fish": badge(WATER, fish(70, 80) + fish(140, 110, 1.2) + fish(80, 150, 0.9)),
    "burrow": badge(SKY, p("M0 120 C60 100 160 100 220 120 L220 220 L0 220 Z", "#8ea96a")
                    + p("M60 200 C60 140 160 140 160 200 Z", "#4a3a2c") + c(110, 180, 26, "#fbf8ee")),
    "journey": badge("#9fd8ee", c(110, 110, 70, "#7aa65a") + p("M60 62 C40 110 60 160 100 178", "none", 8)
                     + p("M92 168 L102 182 L84 184 Z", "#c9563c") + c(110, 46, 14, "#ffffff", 4)
                     + c(110, 174, 14, "#ffffff", 4)),
    "dive": badge(WATER, f'<rect x="0" y="0" width="220" height="80" fill="{SKY}"/>'
                  + p("M0 80 L220 80", "none", 5) + p("M100 40 L120 40 L112 96 Z", "#f4f6f8") + fish(110, 150, 1.1)
                  + p("M86 80 L78 64 M134 80 L142 64", "none", 5)),
    "song": badge("#bfe2f1", p("M70 150 L70 60 L150 44 L150 134", "none", 7)
                  + c(56, 150, 16, "#5b8fc2") + c(136, 134, 16, "#5b8fc2")),
    "under_ice": badge(WATER, p("M-10 -10 L230 -10 L230 70 L150 80 L70 66 L-10 74 Z", ICE)
                       + p("M40 140 C60 110 150 110 180 134 C160 160 70 166 40 140 Z", "#eef3f5")
                       + p("M40 140 L20 124 L22 156 Z", "#e3ebee") + '<circle cx="158" cy="132" r="5" fill="#2b1d18"/>'),
    "antifreeze": badge("#5b8fc2", snowflake(110, 110, 70)
                        + p("M150 150 C170 130 190 140 200 160", "#f2d060", 0) + c(110, 110, 20, "#e07a8a")),
    "seal": badge(WATER, p("M20 220 C30 130 190 130 200 220 Z", "#8e9aa3") + c(110, 120, 54, "#8e9aa3")
                  + '<circle cx="90" cy="110" r="8" fill="#2b1d18"/><circle cx="130" cy="110" r="8" fill="#2b1d18"/>'
                  + c(110, 132, 9, "#4f3b2c", 0)),
    "claw": badge(DEEP, p("M40 190 L90 120 C70 70 110 30 160 40 L150 80 L180 88 C170 130 130 150 90 130", ac.CRAB)),
    "moult": badge(DEEP, p("M0 176 L220 176 L220 220 L0 220 Z", SAND)
                   + p("M40 150 C40 100 120 100 120 150 Z", ac.CRAB, 5, ' fill-opacity="0.45"')
                   + p("M110 156 C110 110 190 110 190 156 Z", ac.CRAB)),
    "sunlight": badge("#bfe2f1", c(110, 56, 28, "#fff1a8") + f'<rect x="0" y="110" width="220" height="110" fill="{WATER}"/>'
                      + p("M0 110 L220 110", "none", 5) + p("M80 220 C70 180 100 150 90 120", "none", 10, stroke="#7a9c3c")),
    "shelter": badge(WATER, p("M60 220 C40 160 80 90 60 30", "none", 14, stroke="#7a9c3c")
                     + p("M150 220 C170 150 130 100 160 40", "none", 14, stroke="#8aab44") + fish(110, 110, 1.0, "#f0a050")),
}

# link: (tap creature, ground of its big picture, the two small pictures)
CARDS = {
    "walrus": (ac.walrus, floe_ground, ("clams", "cold")),
    "puffin": (ac.puffin, pier_ground, ("fish", "burrow")),
    "tern": (ac.tern, pier_ground, ("journey", "dive")),
    "beluga": (ac.beluga, water_ground, ("song", "under_ice")),
    "cod": (ac.cod, water_ground, ("antifreeze", "seal")),
    "crab": (ac.crab, sand_ground, ("claw", "moult")),
    "kelp": (ac.kelp, sand_ground, ("sunlight", "shelter")),
}
SIDE = json.dumps({"pivot": [0.5, 0.5], "pixelsPerUnit": 100}) + "\n"


def write_cards():
    for link, (build, ground, smalls) in CARDS.items():
        folder = os.path.join(TABS, link)
        os.makedirs(folder, exist_ok=True)
        files = {link: big(build(), ground), smalls[0]: SMALL[smalls[0]], smalls[1]: SMALL[smalls[1]]}
        for name, text in files.items():
            with open(os.path.join(folder, name + ".svg"), "w") as f:
                f.write(text)
            with open(os.path.join(folder, name + ".sprite.json"), "w") as f:
                f.write(SIDE)
        with open(os.path.join(folder, "card.json"), "w") as f:
            f.write(json.dumps({"habitat": "arctic", "pictures": [link, smalls[0], smalls[1]]}) + "\n")
