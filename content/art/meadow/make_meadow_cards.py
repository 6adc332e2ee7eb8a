#!/usr/bin/env python3
"""Writes the pictures of the meadow's cards into content/art/tabs/<link>/ (and the meadow's
habitat icon art/tabs/scene_meadow): the big picture is the tap creature itself, drawn
whole from its parts as it looks when open (the poppy in flower, the butterfly with its
wings spread); the two small ones show what the second and third facts tell.

Then run python3 content/art/tabs/make_tabs.py to write the cards.
Run from anywhere: python3 content/art/meadow/make_meadow_cards.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", ".."))
TABS = os.path.join(CONTENT, "art", "tabs")
sys.path.insert(0, os.path.join(CONTENT, "art", "forest"))
sys.path.insert(0, os.path.join(HERE, "creatures"))
import make_forest  # noqa: E402,F401  (puts the forest's creature kit on the path)
import meadow_creatures as mc  # noqa: E402

LINE = "#4f3b2c"


def sh(tag, fill, w=5, extra=""):
    return f'<{tag} fill="{fill}" stroke="{LINE}" stroke-width="{w}" stroke-linejoin="round"{extra}/>'


def ln(d, col=LINE, w=5):
    return f'<path d="{d}" fill="none" stroke="{col}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>'


def write_svg(path, w, h, viewbox, body):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".svg", "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{viewbox}">\n{body}\n</svg>\n')
    with open(path + ".sprite.json", "w") as f:
        f.write(json.dumps({"pivot": [0.5, 0.5], "pixelsPerUnit": 100}) + "\n")


def big(link, design, drop=(), show=(), extra="", size=560):
    """The creature's parts drawn together (creature space), without `drop`, with `show` even
    where they start hidden, over a patch of grass."""
    c = design["creature"]
    parts = [p for p in c.parts if p.name not in drop and (p.active or p.name in show)]
    x0 = min(p.box[0] for p in parts) - 20
    y0 = min(p.box[1] for p in parts) - 20
    x1 = max(p.box[2] for p in parts) + 20
    y1 = max(p.box[3] for p in parts) + 30
    w, h = x1 - x0, y1 - y0
    k = size / max(w, h)
    grass = sh(f'ellipse cx="{(x0 + x1) / 2:.0f}" cy="{y1 - 26:.0f}" rx="{w * 0.45:.0f}" ry="22"', "#a9d36f", 0)
    write_svg(os.path.join(TABS, link, link), round(w * k), round(h * k), f"{x0} {y0} {w} {h}",
              grass + "".join(p.svg for p in parts) + extra)


def small(link, name, bg, body):
    write_svg(os.path.join(TABS, link, name), 220, 220, "0 0 220 220",
              sh('circle cx="110" cy="110" r="104"', bg) + body)


def bee(x, y, k=1.0):
    return f'<g transform="translate({x} {y}) scale({k})">{mc.bee_svg()}</g>'


def cards():
    d = {f.__name__: f() for f in mc.ALL}
    pics = {}
    # honeybee: a big bee; a honey pot; a bee dancing its figure of eight
    os.makedirs(os.path.join(TABS, "honeybee"), exist_ok=True)
    legs = "".join(ln(f"M{x} 60 l{dx} 50 l{dx // 2} 14", LINE, 7) for x, dx in ((-60, -14), (-10, -4), (40, 10)))
    feelers = ln("M140 -50 C150 -110 170 -130 196 -134 M124 -52 C120 -110 130 -140 150 -156", LINE, 7)
    write_svg(os.path.join(TABS, "honeybee", "honeybee"), 420, 400, "-180 -250 420 400",
              sh('ellipse cx="20" cy="130" rx="170" ry="16"', "#a9d36f", 0) + legs + feelers + mc.bee_svg(4.0)
              + ln("M150 6 C160 16 170 16 178 8", LINE, 6))
    small("honeybee", "honey", "#fff3c8",
          sh('path d="M60 90 C50 150 70 186 110 186 C150 186 170 150 160 90 Z"', "#e8a93a")
          + sh('rect x="54" y="70" width="112" height="24" rx="8"', "#c98a2a")
          + sh('path d="M100 70 C100 100 96 120 104 130 C110 120 108 100 112 70 Z"', "#f2c25a", 4) + bee(168, 54, 0.9))
    small("honeybee", "dance", "#e0f0d0",
          ln("M60 110 C60 60 110 60 110 110 C110 160 160 160 160 110 C160 60 110 60 110 110 C110 160 60 160 60 110",
             "#8a6a4a", 4) + bee(110, 110, 1.2) + sh('circle cx="40" cy="48" r="14"', "#f6c544", 4))
    pics["honeybee"] = ["honeybee", "honey", "dance"]
    # ant: on its crumb; carrying a crumb bigger than itself; rooms under the hill
    big("ant", d["ant"])
    small("ant", "crumb", "#fbefd0",
          sh('path d="M40 130 C40 70 120 50 170 80 C196 96 190 140 160 150 C120 164 40 164 40 130 Z"', "#f0d28a")
          + f'<g transform="translate(110 196) scale(0.55)">{d["ant"]["creature"].parts[0].svg}</g>')
    small("ant", "nest", "#c79a62",
          ln("M110 20 L110 70 M110 70 C80 90 60 110 50 150 M110 70 C140 90 160 120 170 160 M110 110 L110 180", "#7a5236",
             18)
          + "".join(sh(f'ellipse cx="{x}" cy="{y}" rx="24" ry="14"', "#e6cfa4", 4)
                    for x, y in ((50, 150), (170, 160), (110, 182), (110, 110)))
          + sh('path d="M20 56 C60 20 160 20 200 56 Z"', "#dcb47c", 4))
    pics["ant"] = ["ant", "crumb", "nest"]
    # ladybird: on its leaf; aphids on a stem; wings spread from under the shell
    big("ladybird", d["ladybird"])
    small("ladybird", "aphid", "#e8f4d8",
          ln("M40 200 C80 140 120 80 150 20", "#4f8a36", 12)
          + "".join(sh(f'ellipse cx="{x}" cy="{y}" rx="14" ry="10"', "#9fd06a", 4) for x, y in
                    ((78, 148), (98, 120), (118, 92), (136, 62), (70, 168))))
    small("ladybird", "wings", "#dff0f6",
          f'<g transform="translate(104 258) scale(0.55)">'
          + "".join(p.svg for p in d["ladybird"]["creature"].parts[2:4])
          + f'<g transform="rotate(-40 10 -308)">{d["ladybird"]["creature"].parts[4].svg}</g>'
          + f'<g transform="rotate(40 10 -308)">{d["ladybird"]["creature"].parts[5].svg}</g></g>')
    pics["ladybird"] = ["ladybird", "aphid", "wings"]
    # grasshopper: itself; its jump; its song
    big("grasshopper", d["grasshopper"])
    small("grasshopper", "jump", "#e6f2d6",
          ln("M30 180 C60 40 160 40 190 180", "#a0b880", 5) + sh('path d="M20 186 L200 186"', "#6eab47", 6)
          + f'<g transform="translate(110 110) scale(0.45) rotate(-20)">{d["grasshopper"]["creature"].parts[1].svg}'
            f'</g>')
    small("grasshopper", "song", "#fff6d8",
          sh('circle cx="170" cy="50" r="22"', "#f6c544", 4)
          + "".join(sh(f'ellipse cx="{x}" cy="{y}" rx="11" ry="8"', LINE, 0) + ln(f"M{x + 10} {y} L{x + 10} {y - 36}", LINE, 4)
                    for x, y in ((60, 90), (100, 70), (140, 100)))
          + f'<g transform="translate(110 196) scale(0.42)">{d["grasshopper"]["creature"].parts[1].svg}</g>')
    pics["grasshopper"] = ["grasshopper", "jump", "song"]
    # peacock butterfly: wings open on its thistle; an eye spot close up; its caterpillar on a nettle
    big("butterfly", d["butterfly"], drop=("ButterflyClosed",), show=("ButterflyWingLeft", "ButterflyWingRight",
                                                                       "ButterflyBody"))
    small("butterfly", "eyespot", "#b8322a",
          sh('circle cx="110" cy="110" r="70"', "#f3dc8a") + sh('circle cx="110" cy="110" r="46"', "#3e5fa8")
          + sh('circle cx="110" cy="110" r="20"', "#2b1d18", 0) + '<circle cx="100" cy="100" r="7" fill="#ffffff"/>')
    small("butterfly", "caterpillar", "#e8f4d8",
          sh('path d="M20 170 C60 110 150 100 200 140 C160 190 70 200 20 170 Z"', "#4f8a36")
          + "".join(sh(f'circle cx="{x}" cy="{y}" r="14"', "#2b1d18", 3) + ln(f"M{x} {y - 12} l-4 -14 M{x} {y - 12} l6 -12",
                                                                                  "#2b1d18", 3)
                    for x, y in ((60, 136), (84, 128), (108, 124), (132, 126), (156, 132)))
          + '<circle cx="162" cy="128" r="3" fill="#ffffff"/>')
    pics["butterfly"] = ["butterfly", "eyespot", "caterpillar"]
    # poppy: in flower; a thin petal the light shines through; its seed pod
    big("poppy", d["poppy"], drop=("PoppyBud",), show=("PoppyFlower",))
    small("poppy", "petal", "#fff1e0",
          sh('path d="M110 190 C40 170 20 90 60 50 C90 24 130 24 160 50 C200 90 180 170 110 190 Z"', "#e8503a", 5,
             ' fill-opacity="0.85"')
          + ln("M110 186 C100 140 96 90 110 40 M110 150 C80 120 66 90 66 70 M110 150 C140 120 154 90 154 70", "#c23a2a", 4))
    small("poppy", "pod", "#e8f4d8",
          ln("M110 210 L110 140", "#4f8a36", 12)
          + sh('path d="M70 110 C70 60 150 60 150 110 C150 140 130 150 110 150 C90 150 70 140 70 110 Z"', "#8fa85a")
          + sh('path d="M64 76 C80 60 140 60 156 76 C140 84 80 84 64 76 Z"', "#6a7a3a", 4)
          + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#3a2418"/>' for x, y in ((40, 170), (54, 186), (170, 176))))
    pics["poppy"] = ["poppy", "petal", "pod"]
    # daisy: open; closed under the moon; daisies in a lawn
    big("daisy", d["daisy"], drop=("DaisyClosed",), show=("DaisyPetals", "DaisyCentre"))
    small("daisy", "night", "#3e5382",
          sh('path d="M150 30 C120 36 104 60 108 86 C112 110 136 124 162 118 C140 110 128 92 130 70 C132 52 140 40 150 30 Z"',
             "#fff1a8", 4)
          + f'<g transform="translate(80 200) scale(0.5)">{d["daisy"]["creature"].parts[0].svg}'
            f'<g transform="translate(0 0)">{d["daisy"]["creature"].parts[1].svg}</g></g>')
    small("daisy", "lawn", "#cfe9f5",
          sh('path d="M6 130 C60 110 160 110 214 130 L214 150 C200 190 20 190 6 150 Z"', "#86c96d", 0)
          + "".join(f'<g transform="translate({x} {y}) scale({k})">{d["daisy"]["creature"].parts[2].svg}'
                    f'{d["daisy"]["creature"].parts[3].svg}</g>'
                    for x, y, k in ((60, 140 + 96, 0.3), (124, 156 + 112, 0.35), (172, 134 + 90, 0.28),
                                    (96, 122 + 70, 0.22))))
    pics["daisy"] = ["daisy", "night", "lawn"]
    # bumblebee: on its clover; its warm fuzz; drinking from a flower
    big("bumblebee", d["bumblebee"])
    bb = d["bumblebee"]["creature"]
    small("bumblebee", "fuzz", "#dff0f6",
          "".join(f'<path d="M{90 + 60 * (i % 2)} {40 + 14 * i} q8 -6 16 0" fill="none" stroke="#9fb8c0" stroke-width="4"/>'
                  for i in range(3))
          + f'<g transform="translate(112 502) scale(0.88)">{bb.parts[1].svg}{bb.parts[2].svg}</g>')
    small("bumblebee", "nectar", "#fbe6f0",
          f'<g transform="translate(110 204) scale(0.36)">{bb.parts[0].svg}{bb.parts[1].svg}{bb.parts[2].svg}</g>')
    pics["bumblebee"] = ["bumblebee", "fuzz", "nectar"]
    for link, names in pics.items():
        with open(os.path.join(TABS, link, "card.json"), "w") as f:
            f.write(json.dumps({"habitat": "meadow", "pictures": names}) + "\n")


def scene_icon():
    """The meadow's habitat icon, a rounded picture like the forest's: sky over grass, a tall
    daisy and a poppy, a bee on its way."""
    daisy = "".join(sh(f'ellipse cx="84" cy="70" rx="7" ry="18" transform="rotate({a} 84 88)"', "#ffffff", 3)
                    for a in range(0, 360, 36))
    body = ('<defs><clipPath id="c"><rect x="4" y="4" width="248" height="184" rx="22"/></clipPath></defs>'
            '<g clip-path="url(#c)"><rect width="256" height="192" fill="#c4e8f4"/>'
            + sh('circle cx="206" cy="40" r="20"', "#f6d55c", 4)
            + sh('path d="M0 120 C60 100 190 104 256 118 L256 192 L0 192 Z"', "#93c65d", 0)
            + sh('path d="M0 150 C70 136 180 140 256 152 L256 192 L0 192 Z"', "#6eab47", 0)
            + ln("M84 170 C80 140 86 110 84 88", "#4f8a36", 7) + ln("M168 176 C170 150 164 120 166 96", "#4f8a36", 7)
            + daisy + sh('circle cx="84" cy="88" r="10"', "#f6c544", 3)
            + "".join(sh(f'ellipse cx="{x}" cy="{y}" rx="20" ry="17"', "#e8503a", 4)
                      for x, y in ((154, 92), (178, 92), (166, 82)))
            + sh('circle cx="166" cy="92" r="8"', "#2b1d18", 0)
            + bee(120, 52, 1.0) + "</g>"
            + sh('rect x="4" y="4" width="248" height="184" rx="22"', "none", 6))
    write_svg(os.path.join(TABS, "scene_meadow"), 256, 192, "0 0 256 192", body)


if __name__ == "__main__":
    cards()
    scene_icon()
