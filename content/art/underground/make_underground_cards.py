#!/usr/bin/env python3
"""Writes the pictures of the underground's cards into content/art/tabs/<link>/ and the
habitat's icon art/tabs/scene_underground: the big picture is the creature as the scene
draws it, standing in its burrow or on the meadow; the two small ones show what the second
and third facts tell. Then run content/art/tabs/make_tabs.py to write the cards.

Run from anywhere: python3 content/art/underground/make_underground_cards.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TABS = os.path.normpath(os.path.join(HERE, "..", "tabs"))
sys.path.insert(0, HERE)
import burrow_creatures as bc  # noqa: E402
from creature_kit import LINE  # noqa: E402

EARTH, CAVE, GRASS, SKY = "#8a5a3b", "#e9cf9f", "#7cc25a", "#c4e8f4"
BIG = 520  # the longer side of a big picture, in pixels


def sidecar(path):
    with open(path + ".sprite.json", "w") as f:
        f.write(json.dumps({"pivot": [0.5, 0.5], "pixelsPerUnit": 100}) + "\n")


def write(link, name, svg):
    folder = os.path.join(TABS, link)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(svg)
    sidecar(os.path.join(folder, name))


def big(link, build, outside):
    """The creature's resting parts on a patch of earth (or grass, for those of the meadow)."""
    c = build()["creature"]
    parts = [p for p in c.parts if p.active]
    x0 = min(p.box[0] for p in parts) - 40
    y0 = min(p.box[1] for p in parts) - 40
    x1 = max(p.box[2] for p in parts) + 40
    y1 = max(p.box[3] for p in parts) + 70
    w, h = x1 - x0, y1 - y0
    k = BIG / max(w, h)
    ground = (f'<ellipse cx="{(x0 + x1) / 2}" cy="10" rx="{w * 0.5}" ry="46" fill="{GRASS if outside else "#c99c62"}" '
              f'stroke="{LINE}" stroke-width="8"/>')
    back = (f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" rx="60" fill="{SKY if outside else CAVE}" '
            f'stroke="{LINE}" stroke-width="8"/>')
    body = "".join(p.svg for p in parts)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(w * k)}" height="{round(h * k)}" '
           f'viewBox="{x0} {y0} {w} {h}">\n{back}{ground}{body}\n</svg>\n')
    write(link, link, svg)


def disc(inner, fill=CAVE):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="220" height="220" viewBox="0 0 220 220">\n'
            f'<defs><clipPath id="d"><circle cx="110" cy="110" r="104"/></clipPath></defs>\n'
            f'<circle cx="110" cy="110" r="104" fill="{fill}"/>\n<g clip-path="url(#d)">{inner}</g>\n'
            f'<circle cx="110" cy="110" r="104" fill="none" stroke="{LINE}" stroke-width="5"/>\n</svg>\n')


def p(d, fill, w=5, extra=""):
    """A path with the book's outline, or with the stroke `extra` gives (a band of colour)."""
    stroke = "" if "stroke=" in extra else f' stroke="{LINE}"'
    return f'<path d="{d}" fill="{fill}"{stroke} stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"{extra}/>'


def c(x, y, r, fill, w=5):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}" stroke="{LINE}" stroke-width="{w}"/>'


def soil(top=60):
    return f'<rect x="0" y="{top}" width="220" height="{220 - top}" fill="{EARTH}"/>' + p(
        f"M0 {top} C60 {top - 10} 160 {top + 10} 220 {top - 4}", "none", 5)


def smalls():
    grass = p("M0 70 C60 56 160 74 220 60 L220 0 L0 0 Z", SKY, 0) + p("M0 70 C60 56 160 74 220 60", "none", 12,
                                                                     ' stroke="#7cc25a"')
    tunnels = (p("M20 120 C60 100 100 150 150 120 C170 108 190 120 210 110", "none", 26, ' stroke="#e9cf9f"')
               + p("M60 170 C90 150 130 190 180 160", "none", 22, ' stroke="#e9cf9f"'))
    pics = {
        "mole": {
            "hands": disc(soil(0) + p("M40 150 C40 90 100 70 130 110 C150 140 130 180 90 180 C60 180 40 170 40 150 Z",
                                      "#f0a0a8")
                          + "".join(p(f"M{x} 96 l{dx} -40", "none", 10, ' stroke="#f0a0a8"') for x, dx in
                                    ((60, -10), (82, -2), (104, 8), (124, 18)))
                          + "".join(p(f"M{x} 96 l{dx} -40", "none", 4) for x, dx in
                                    ((60, -10), (82, -2), (104, 8), (124, 18)))),
            "molehill": disc(grass + soil(150) + p("M30 150 C60 70 160 70 190 150 Z", "#9a6a44")
                             + c(80, 120, 8, "#b7a28a", 3) + c(140, 110, 6, "#b7a28a", 3), SKY)},
        "earthworm": {
            "leaf": disc(soil(0) + p("M40 160 C40 80 130 40 190 50 C180 120 120 170 40 160 Z", "#d98a3a")
                         + p("M40 160 C90 120 140 80 190 50", "none", 5)
                         + p("M60 190 C80 170 110 180 130 160 C150 140 175 150 190 140", "none", 24, ' stroke="#e58f8a"')),
            "rain": disc(grass + soil(130) + "".join(
                p(f"M{x} {y} C{x + 10} {y + 14} {x + 10} {y + 24} {x} {y + 24} C{x - 10} {y + 24} {x - 10} {y + 14} {x} {y} Z",
                  "#9fd4ee", 4) for x, y in ((50, 30), (110, 20), (170, 40), (80, 80), (150, 86)))
                + p("M40 140 C70 120 100 150 130 130 C150 118 170 130 190 120", "none", 22, ' stroke="#e58f8a"'), SKY)},
        "badger": {
            "sett": disc(grass + soil(64) + tunnels + c(60, 120, 26, CAVE) + c(170, 150, 24, CAVE)
                         + c(110, 190, 22, CAVE), SKY),
            "food": disc(soil(150) + p("M20 180 C50 160 80 190 110 170 C130 156 150 170 170 160", "none", 18,
                                       ' stroke="#e58f8a"')
                         + "".join(c(x, y, 16, "#5a3a7a") for x, y in ((90, 80), (120, 70), (110, 104), (140, 96)))
                         + p("M120 54 C126 40 140 34 156 36", "none", 5), "#f3e6c6")},
        "cicada": {
            "root": disc(soil(0) + p("M100 0 C96 60 120 120 108 220 L128 220 C138 120 118 60 122 0 Z", "#a8784a")
                         + p("M110 110 C70 100 60 150 86 170 C110 190 140 170 136 140 C134 120 124 112 110 110 Z",
                             "#b8864c")),
            "song": disc(p("M0 150 C60 140 160 160 220 146 L220 220 L0 220 Z", "#7cc25a")
                         + p("M80 80 C80 50 140 50 140 80 L134 150 C130 170 90 170 86 150 Z", "#5f7a3a")
                         + p("M110 70 C60 80 40 150 70 176 C90 150 100 110 110 70 Z", "#d8ecf4", 4, ' opacity="0.9"')
                         + p("M110 70 C160 80 180 150 150 176 C130 150 120 110 110 70 Z", "#d8ecf4", 4, ' opacity="0.9"')
                         + c(96, 62, 8, "#2b1d18", 3) + c(124, 62, 8, "#2b1d18", 3)
                         + p("M168 40 l0 -26 l14 6", "none", 5) + c(164, 42, 6, LINE, 0)
                         + p("M40 60 l0 -26 l14 6", "none", 5) + c(36, 62, 6, LINE, 0), SKY)},
        "truffle": {
            "oak": disc(grass + soil(110) + p("M100 110 C96 150 70 170 40 200 M112 110 C118 150 150 170 180 200",
                                              "none", 10, ' stroke="#a8784a"')
                        + p("M90 110 L96 30 L116 30 L122 110 Z", "#8a5a3a")
                        + c(70, 40, 36, "#5a9a48") + c(140, 40, 36, "#5a9a48") + c(106, 14, 34, "#6aaa54")
                        + c(60, 186, 14, "#4a3426") + c(164, 188, 12, "#4a3426"), SKY),
            "sniff": disc(soil(150) + p("M20 110 C20 70 90 60 140 80 L170 96 C184 104 184 124 170 130 L120 140 "
                                        "C80 146 20 140 20 110 Z", "#e0b27a")
                          + c(176, 112, 10, "#2b1d18", 4)
                          + "".join(c(x, y, 14, "#4a3426", 4) for x, y in ((150, 180), (176, 190)))
                          + p("M190 150 C200 136 190 126 200 112", "none", 5, ' stroke="#7a9a3a"'), "#f3e6c6")},
        "rabbit": {
            "warren": disc(grass + soil(70) + tunnels + p("M60 70 C60 50 100 50 100 70", "#4a3020") + c(150, 150, 22, CAVE),
                           SKY),
            "clover": disc(p("M0 110 L220 110 L220 220 L0 220 Z", "#7cc25a", 0)
                           + "".join(c(x, y, 22, "#5aa848") for x, y in ((90, 80), (130, 80), (110, 112)))
                           + p("M110 120 C112 160 108 190 100 220", "none", 6) + c(60, 170, 14, "#f3f0f6")
                           + c(170, 160, 14, "#f3f0f6"), SKY)},
        "fox": {
            "den": disc(grass + soil(70) + p("M40 110 C40 80 90 80 90 110 Z", "#4a3020")
                        + p("M90 110 C120 130 150 150 170 180", "none", 24, ' stroke="#e9cf9f"')
                        + c(170, 180, 30, CAVE) + c(160, 182, 12, "#e8843a") + c(182, 178, 12, "#e8843a"), SKY),
            "ears": disc(p("M0 150 C60 140 160 160 220 146 L220 220 L0 220 Z", "#eef6fa", 0)
                         + p("M60 120 L76 40 L110 100 Z", "#e8843a") + p("M160 120 L144 40 L110 100 Z", "#e8843a")
                         + p("M70 100 L80 56 L98 92 Z", "#fbf3e6", 3) + p("M150 100 L140 56 L122 92 Z", "#fbf3e6", 3)
                         + p("M80 190 C80 170 100 164 110 176 C120 164 140 170 140 190 Z", "#b5b0aa"), "#3e5382")},
    }
    return pics


def icon():
    """The underground on the index's scene button: grass, earth, a lit tunnel and a hall."""
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="192" viewBox="0 0 256 192">\n'
           '<defs><clipPath id="c"><rect x="4" y="4" width="248" height="184" rx="22"/></clipPath></defs>\n'
           '<g clip-path="url(#c)">\n'
           f'<rect width="256" height="192" fill="{SKY}"/>\n'
           f'<path d="M0 54 C70 44 180 60 256 48 L256 192 L0 192 Z" fill="{EARTH}"/>\n'
           f'<path d="M0 54 C70 44 180 60 256 48" fill="none" stroke="{GRASS}" stroke-width="14"/>\n'
           f'<path d="M30 150 C70 120 120 170 170 130 C190 114 210 100 214 56" fill="none" stroke="{LINE}" stroke-width="34" stroke-linecap="round"/>\n'
           f'<path d="M30 150 C70 120 120 170 170 130 C190 114 210 100 214 56" fill="none" stroke="{CAVE}" stroke-width="26" stroke-linecap="round"/>\n'
           f'<ellipse cx="74" cy="104" rx="40" ry="26" fill="{CAVE}" stroke="{LINE}" stroke-width="5"/>\n'
           '<ellipse cx="74" cy="120" rx="26" ry="14" fill="#5b5560" stroke="#4f3b2c" stroke-width="4"/>\n'
           '<ellipse cx="98" cy="122" rx="8" ry="6" fill="#f0a0a8" stroke="#4f3b2c" stroke-width="3"/>\n'
           '</g>\n<rect x="4" y="4" width="248" height="184" rx="22" fill="none" stroke="#4f3b2c" stroke-width="6"/>\n'
           '</svg>\n')
    with open(os.path.join(TABS, "scene_underground.svg"), "w") as f:
        f.write(svg)
    sidecar(os.path.join(TABS, "scene_underground"))


CARDS = [("mole", bc.mole, False), ("earthworm", bc.earthworm, False), ("badger", bc.badger, False),
         ("cicada", bc.cicada, False), ("truffle", bc.truffle, False), ("rabbit", bc.rabbit, True),
         ("fox", bc.fox, True)]


def main():
    pics = smalls()
    for link, build, outside in CARDS:
        big(link, build, outside)
        names = list(pics[link])
        for name in names:
            write(link, name, pics[link][name])
        with open(os.path.join(TABS, link, "card.json"), "w") as f:
            f.write(json.dumps({"habitat": "underground", "pictures": [link] + names}) + "\n")
    icon()


if __name__ == "__main__":
    main()
