#!/usr/bin/env python3
"""Writes the pictures of the pasture's cards into content/art/tabs/<link>/ (with each card's
card.json) and the habitat's icon content/art/tabs/scene_pasture.svg.

The big picture of each card is the creature as the scene draws it (its parts put together
in their rest pose), standing on a patch of grass; the two small pictures (220 x 220) show
what the second and third facts tell. Outlines keep the weight of the other cards: a drawing
scaled up has its strokes thinned back.

Run from anywhere, then content/art/tabs/make_tabs.py: python3 content/art/pasture/make_pasture_cards.py
"""
import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", ".."))
TABS = os.path.join(CONTENT, "art", "tabs")
sys.path.insert(0, os.path.join(HERE, "creatures"))
sys.path.insert(0, os.path.join(CONTENT, "..", "tools"))
import pasture_drawings as d  # noqa: E402
from pasture_drawings import LINE, ell, eye, line, s  # noqa: E402

SIDE = json.dumps({"pivot": [0.5, 0.5], "pixelsPerUnit": 100}) + "\n"
GRASS, GRASS_DARK, SKY = "#93c65d", "#6eab47", "#dff1f8"


def assembled(design, skip=()):
    """The creature's parts in their rest pose, in creature space (inactive parts left out)."""
    return "".join(p.svg for p in design["creature"].parts if p.active and p.name not in skip)


def at(svg, x, y, k=1.0, flip=False):
    if k > 1.3:  # the strokes of a drawing scaled up stay about 6.5 pixels wide
        svg = re.sub(r'stroke-width="([\d.]+)"', lambda m: f'stroke-width="{float(m.group(1)) * 1.3 / k:.2f}"', svg)
    sx = -k if flip else k
    return f'<g transform="translate({x} {y}) scale({sx} {k})">{svg}</g>'


def write(link, name, w, h, body):
    folder = os.path.join(TABS, link)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')
    with open(os.path.join(folder, name + ".sprite.json"), "w") as f:
        f.write(SIDE)


def grass_patch(cx, cy, rx, ry):
    blades = "".join(line(f"M{cx + rx * t:.0f} {cy} l{4 * (1 if k % 2 else -1)} -14", GRASS_DARK, 4)
                     for k, t in enumerate([-0.8, -0.55, -0.3, 0.35, 0.6, 0.85]))
    return ell(cx, cy, rx, ry, GRASS) + blades


def big(link, design, w, h, k, foot, extra=""):
    """The big picture: the creature at scale k, its feet at `foot`, on grass."""
    fx, fy = foot
    write(link, link, w, h, grass_patch(w / 2, fy, w / 2 - 14, 26) + extra + at(assembled(design), fx, fy, k))


def small(link, name, body):
    write(link, name, 220, 220, body)


# --- the small pictures ---------------------------------------------------------------------

def milk_can():
    return (s('path d="M70 80 L150 80 L160 196 L60 196 Z"', "#cfd8dc") + ell(110, 80, 40, 10, "#e8eef0")
            + s('rect x="88" y="40" width="44" height="34" rx="6"', "#cfd8dc") + ell(110, 40, 26, 8, "#ffffff")
            + line("M70 120 L150 120", "#9aa7ad", 5) + line("M66 160 L154 160", "#9aa7ad", 5)
            + s('path d="M164 150 L204 150 L198 204 L170 204 Z"', "#eaf6fb") + s('path d="M167 168 L201 168 L198 204 L170 204 Z"',
                                                                                   "#ffffff"))


def with_baby(design, k_big, k_small, offset):
    """A mother and her young: the young drawn smaller in front of her."""
    art = assembled(design)
    return grass_patch(110, 196, 100, 16) + at(art, 80, 190, k_big) + at(art, 110 + offset, 200, k_small)


def chick():
    return (grass_patch(110, 190, 96, 16) + ell(110, 140, 46, 42, "#f7d84a") + ell(150, 96, 28, 27, "#f7d84a")
            + s('path d="M174 92 L192 100 L174 106 Z"', "#f29a3a") + eye(156, 90, 6)
            + ell(96, 134, 22, 14, "#e9c23a", 4) + line("M96 182 L92 198 M122 182 L126 198", "#f29a3a", 5)
            + ell(52, 176, 28, 20, "#fbf1de") + line("M34 170 L44 160 L52 172 L62 158 L72 170", LINE, 4))


def nest_of_eggs():
    eggs = "".join(ell(x, 118, 20, 26, "#fbf1de") for x in (78, 110, 142))
    return (s('path d="M30 120 C30 200 190 200 190 120 C150 132 70 132 30 120 Z"', "#d8b66a") + eggs
            + s('path d="M24 124 C40 190 180 190 196 124 C170 150 50 150 24 124 Z"', "#c9a243")
            + "".join(line(f"M{x} {148 + (x % 3) * 6} l26 -8", "#a8843a", 4) for x in range(44, 170, 24)))


def wool_ball():
    return (ell(110, 120, 70, 70, "#fbf8f0") + "".join(line(f"M{110 + 66 * math.cos(a):.0f} {120 + 66 * math.sin(a):.0f} "
                                                          f"C110 {60 + 40 * k} 110 {90 + 30 * k} "
                                                          f"{110 - 66 * math.cos(a):.0f} {120 - 66 * math.sin(a):.0f}",
                                                          "#d9d0bd", 5)
                                                     for k, a in enumerate([0.4, 1.1, 1.9, 2.6]))
            + line("M170 160 C190 180 196 196 208 204", "#d9d0bd", 6))


def hay_and_oats():
    bale = (s('rect x="26" y="100" width="120" height="86" rx="18"', "#efcf6a")
            + "".join(line(f"M{x} 106 L{x} 180", "#c9a243", 5) for x in (60, 86, 112)))
    oats = "".join(line(f"M{160 + 10 * j} 196 C{160 + 10 * j} 150 {170 + 12 * j} 110 {176 + 14 * j} 80", "#c9a243", 4)
                   + "".join(ell(176 + 14 * j + 4 * (i % 2), 80 + 16 * i, 5, 9, "#efcf6a", 3) for i in range(3))
                   for j in range(3))
    return bale + oats


def sleeping_horse(design):
    moon = s('path d="M170 26 C140 30 132 70 160 86 C134 88 116 62 124 40 C132 20 154 14 170 26 Z"', "#fff3a8")
    stars = "".join(s(f'path d="M{x} {y - 9} L{x + 3} {y - 3} L{x + 9} {y} L{x + 3} {y + 3} L{x} {y + 9} L{x - 3} {y + 3} '
                      f'L{x - 9} {y} L{x - 3} {y - 3} Z"', "#fff3a8", 3) for x, y in ((40, 30), (84, 52), (196, 96)))
    return (f'<rect x="0" y="0" width="220" height="220" rx="22" fill="#48557e"/>' + moon + stars
            + grass_patch(110, 200, 100, 14) + at(assembled(design), 90, 198, 0.45))


def mud(design):
    return (ell(110, 176, 100, 26, "#8a6040") + ell(90, 170, 40, 10, "#a57a52", 0)
            + at(assembled(design, skip=("PigTail",)), 100, 186, 0.7)
            + ell(110, 192, 104, 16, "#8a6040", 0)
            + "".join(ell(x, y, 7, 6, "#8a6040", 3) for x, y in ((30, 140), (190, 132), (176, 112))))


def upended(design):
    c = design["creature"]
    body = "".join(p.svg for p in c.parts if p.name in ("DuckBody", "DuckHead"))
    return (ell(110, 150, 104, 40, "#7fc8e8") + f'<g transform="translate(110 150) rotate(80) scale(1.4)">{body}</g>'
            + f'<rect x="0" y="150" width="220" height="70" fill="#7fc8e8"/>'
            + line("M6 150 C60 138 160 138 214 150", "#c3e9f7", 5) + line("M40 172 C80 164 140 164 180 172", "#c3e9f7", 4))


def ducklings(design):
    duckling = (ell(0, -16, 20, 14, "#f7d84a") + ell(16, -30, 11, 10, "#f7d84a") + s('path d="M25 -32 L35 -29 L25 -26 Z"',
                                                                                     "#f29a3a", 3) + eye(19, -32, 3))
    water = f'<rect x="0" y="150" width="220" height="70" rx="0" fill="#7fc8e8"/>'
    mother = at("".join(p.svg for p in design["creature"].parts if p.name in ("DuckBody", "DuckHead")), 140, 160, 1.0)
    return (water + mother + at(duckling, 84, 164, 1.0) + at(duckling, 42, 168, 0.95)
            + line("M6 162 C60 156 160 156 214 162", "#c3e9f7", 4))


def nest_with_chicks(design):
    c = design["creature"]
    parts = {p.name: p.svg for p in c.parts}
    wall = f'<rect x="0" y="0" width="220" height="220" rx="22" fill="#c2523c"/>' + "".join(
        line(f"M{x} 0 L{x} 220", "#9a3b2c", 3) for x in range(20, 220, 36))
    eave = s('path d="M-10 20 L230 20 L230 50 L-10 50 Z"', "#7a5a48")
    inner = parts["SwallowChicks"] + parts["SwallowNest"]
    return wall + eave + at(inner, 100, 150, 1.6)


def migrating():
    body = (s('path d="M-30 2 L-62 -12 L-44 4 L-62 18 Z"', "#2c3e6b", 4) + ell(0, 0, 32, 12, "#2c3e6b")
            + ell(4, 4, 20, 6, "#f6efe0", 0) + ell(30, -4, 11, 10, "#2c3e6b") + ell(36, 2, 6, 4, "#c0392b", 0)
            + eye(32, -6, 2.5) + s('path d="M6 -6 C-6 -40 -20 -56 -36 -60 C-24 -40 -14 -20 -6 -4 Z"', "#22325a", 4))
    sun = ell(170, 70, 30, 30, "#fff3a8") + "".join(
        line(f"M{170 + 40 * math.cos(a):.0f} {70 + 40 * math.sin(a):.0f} L{170 + 52 * math.cos(a):.0f} "
             f"{70 + 52 * math.sin(a):.0f}", "#f2c14e", 5) for a in [k * math.pi / 4 for k in range(8)])
    hills = s('path d="M0 180 C50 150 100 160 140 176 C170 188 200 170 220 166 L220 220 L0 220 Z"', GRASS)
    return (f'<rect x="0" y="0" width="220" height="220" rx="22" fill="{SKY}"/>' + sun + hills
            + at(body, 70, 120, 1.2) + at(body, 120, 150, 0.7))


def scene_icon():
    barn = (s('path d="M86 104 L106 70 L138 58 L170 70 L190 104 Z"', "#7a5a48", 4)
            + s('path d="M92 160 L92 104 L110 80 L138 70 L166 80 L184 104 L184 160 Z"', "#c2523c", 4)
            + s('rect x="118" y="118" width="40" height="42"', "#c2523c", 4) + line("M120 120 L156 158 M156 120 L120 158", "#f6efe0", 4))
    fence = "".join(s(f'rect x="{x}" y="132" width="8" height="36"', "#b5764a", 3) for x in (16, 44, 72)) + line(
        "M12 142 L84 142 M12 156 L84 156", "#b5764a", 5)
    return (f'<defs><clipPath id="c"><rect x="4" y="4" width="248" height="184" rx="22"/></clipPath></defs>'
            f'<g clip-path="url(#c)"><rect width="256" height="192" fill="#c4e8f4"/>'
            f'<circle cx="212" cy="40" r="20" fill="#fff3a8"/>'
            f'<path d="M0 128 C60 110 140 116 190 124 C220 130 240 122 256 120 L256 192 L0 192 Z" fill="#a9d36f"/>'
            + barn + fence + ell(214, 164, 34, 10, "#7fc8e8", 4) + '</g>')


def main():
    designs = {f.__name__: f() for f in d.ALL}
    cards = {
        "cow": ("cow", "milk", "calf"), "sheep": ("sheep", "wool", "lamb"), "horse": ("horse", "hay", "sleep"),
        "pig": ("pig", "mud", "piglet"), "hen": ("hen", "eggs", "chick"), "duck": ("duck", "dabbling", "ducklings"),
        "swallow": ("swallow", "nest", "flight"),
    }
    big("cow", designs["cow"], 540, 420, 1.4, (242, 380))
    big("sheep", designs["sheep"], 460, 400, 1.6, (212, 350))
    big("horse", designs["horse"], 520, 460, 1.15, (217, 420))
    big("pig", designs["pig"], 460, 320, 1.5, (198, 280))
    big("hen", designs["hen"], 480, 440, 2.6, (235, 390))
    duck_body = "".join(p.svg for p in designs["duck"]["creature"].parts if p.name in ("DuckBody", "DuckHead"))
    write("duck", "duck", 380, 320, ell(190, 236, 176, 50, "#7fc8e8") + at(duck_body, 180, 226, 1.6)
          + f'<path d="M14 236 C14 300 366 300 366 236 Z" fill="#7fc8e8"/>' + line("M40 250 C120 238 260 238 340 250",
                                                                                     "#c3e9f7", 6))
    sw = designs["swallow"]["creature"]
    write("swallow", "swallow", 420, 360, f'<rect x="0" y="0" width="420" height="360" rx="30" fill="{SKY}"/>'
          + s('rect x="30" y="250" width="360" height="18" rx="6"', "#b5764a")
          + at("".join(p.svg for p in sw.parts if p.name in ("SwallowBird", "SwallowWing")), 70, 320, 3.2))
    small("cow", "milk", milk_can())
    small("cow", "calf", with_baby(designs["cow"], 0.5, 0.32, 10))
    small("sheep", "wool", wool_ball())
    small("sheep", "lamb", with_baby(designs["sheep"], 0.7, 0.45, 10))
    small("horse", "hay", hay_and_oats())
    small("horse", "sleep", sleeping_horse(designs["horse"]))
    small("pig", "mud", mud(designs["pig"]))
    small("pig", "piglet", with_baby(designs["pig"], 0.7, 0.42, 14))
    small("hen", "eggs", nest_of_eggs())
    small("hen", "chick", chick())
    small("duck", "dabbling", upended(designs["duck"]))
    small("duck", "ducklings", ducklings(designs["duck"]))
    small("swallow", "nest", nest_with_chicks(designs["swallow"]))
    small("swallow", "flight", migrating())
    for link, pictures in cards.items():
        with open(os.path.join(TABS, link, "card.json"), "w") as f:
            f.write(json.dumps({"habitat": "pasture", "pictures": list(pictures)}) + "\n")
    with open(os.path.join(TABS, "scene_pasture.svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="192" viewBox="0 0 256 192">\n{scene_icon()}\n</svg>\n')
    with open(os.path.join(TABS, "scene_pasture.sprite.json"), "w") as f:
        f.write(SIDE)


if __name__ == "__main__":
    main()
