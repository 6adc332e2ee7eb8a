"""Shared pieces of the forest's ambient life: pictures cut into parts, their sprite
sidecars and scene entries, smooth paths, clips and state machines.

A thing is drawn in "drawing space": SVG pixels at `ppu` per world unit, y down, with
the point it stands on (its root) at `root`. Each part is its own SVG cropped to its
box, pivoted at the point it turns about, and placed at that pivot under the root, so
a part turned by a few degrees (a leaf cluster, a wing) turns where it is attached.
"""
import json
import math
import os
import sys
from typing import NamedTuple

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(CONTENT, "..", "tools"))
from content_json import dump  # noqa: E402

LINE = "#4f3b2c"  # the forest's outline colour
GEN = "by content/art/forest/make_forest.py (ambient life in content/art/forest/life)"


class Part(NamedTuple):
    name: str    # sprite file name and scene object name suffix
    svg: str     # the drawing in drawing space
    box: tuple   # (x0, y0, x1, y1) of the picture in drawing space
    pivot: tuple  # (x, y) the point it turns about
    parent: str = ""  # "" = directly under the root


class Drawing:
    """A picture cut into parts; `root` is the drawing-space point of the root object."""

    def __init__(self, folder, ppu, root, parts):
        self.folder, self.ppu, self.root, self.parts = folder, ppu, root, parts
        self.by_name = {p.name: p for p in parts}

    def write(self):
        folder = os.path.join(HERE, self.folder)
        os.makedirs(folder, exist_ok=True)
        keep = {p.name + ext for p in self.parts for ext in (".svg", ".sprite.json")}
        for old in os.listdir(folder):  # pictures of parts no longer drawn
            if old not in keep:
                os.remove(os.path.join(folder, old))
        for p in self.parts:
            x0, y0, x1, y1 = [round(v) for v in p.box]
            w, h = x1 - x0, y1 - y0
            with open(os.path.join(folder, p.name + ".svg"), "w") as f:
                f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                        f'viewBox="{x0} {y0} {w} {h}">\n{p.svg}\n</svg>\n')
            side = {"pivot": [round((p.pivot[0] - x0) / w, 4), round((y1 - p.pivot[1]) / h, 4)],
                    "pixelsPerUnit": self.ppu}
            with open(os.path.join(folder, p.name + ".sprite.json"), "w") as f:
                f.write(json.dumps(side) + "\n")
        return self

    def sprite(self, name):
        return f"art/forest/life/{self.folder}/{name}"

    def local(self, name):
        """Local position of a part in its parent, world units, y up."""
        p = self.by_name[name]
        base = self.by_name[p.parent].pivot if p.parent else self.root
        return [round((p.pivot[0] - base[0]) / self.ppu, 4), round(-(p.pivot[1] - base[1]) / self.ppu, 4), 0]

    def entries(self, ids, prefix, layer, order, names=None):
        """Scene entries of the parts (all at one sorting order: hierarchy order draws), as a
        list of the root's children."""
        made, top = {}, []
        for p in self.parts:
            if names is not None and p.name not in names:
                continue
            e = {"id": ids(), "name": f"{prefix}{camel(p.name)}", "position": self.local(p.name),
                 "components": [sprite_component(self.sprite(p.name), layer, order)]}
            made[p.name] = e
            (made[p.parent].setdefault("children", []) if p.parent else top).append(e)
        return top


def camel(name):
    return "".join(w.capitalize() for w in name.split("_"))


def sprite_component(sprite, layer, order, color=None):
    c = {"type": "SpriteRenderer", "sprite": {"asset": sprite}, "sortingLayerName": layer, "sortingOrder": order}
    if color:
        c["color"] = color
    return c


# --- drawing helpers (drawing-space pixels) ---------------------------------------------

def shape(tag, fill, width, extra=""):
    stroke = f' stroke="{LINE}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"' if width else ""
    return f'<{tag} fill="{fill}"{stroke}{extra}/>'


def stroke_path(d, color, width, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"{extra}/>')


def blobs(circles, fills, outline):
    """A leafy cluster the forest's way: the circles' outline as slightly larger dark circles
    under them, then layers of lighter circles. circles: [(cx, cy, r)]; fills: [(colour,
    [(cx, cy, r)])] drawn in order over the base."""
    out = [f'<g fill="{LINE}">' + "".join(f'<circle cx="{x}" cy="{y}" r="{r + outline}"/>' for x, y, r in circles) + "</g>"]
    for colour, cs in fills:
        out.append(f'<g fill="{colour}">' + "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in cs) + "</g>")
    return "".join(out)


def circles_box(circles, pad):
    return (min(x - r for x, y, r in circles) - pad, min(y - r for x, y, r in circles) - pad,
            max(x + r for x, y, r in circles) + pad, max(y + r for x, y, r in circles) + pad)


# --- paths -----------------------------------------------------------------------------------

def smooth_points(points, closed=False):
    """BezierSpline points through `points` (local units) with Catmull-Rom handles; a closed
    path repeats its first point at the end with matching handles, so a repeat lap is seamless."""
    pts = list(points)
    n = len(pts)
    out = []
    for i in range(n + (1 if closed else 0)):
        p = pts[i % n]
        if closed:
            a, b = pts[(i - 1) % n], pts[(i + 1) % n]
        else:
            a, b = pts[max(i - 1, 0)], pts[min(i + 1, n - 1)]
        t = ((b[0] - a[0]) / 6, (b[1] - a[1]) / 6)
        if not closed and i in (0, n - 1):
            t = (t[0] / 2, t[1] / 2)
        out.append({"position": [round(p[0], 4), round(p[1], 4), 0],
                    "handleIn": [round(-t[0], 4), round(-t[1], 4), 0],
                    "handleOut": [round(t[0], 4), round(t[1], 4), 0]})
    return out


# --- clips and state machines ---------------------------------------------------------------

def curve(keys, interpolation="Smooth"):
    return {"keys": [{"time": round(t, 4), "value": round(v, 4)} for t, v in keys], "interpolation": interpolation}


def track(path, prop, keys, interpolation="Smooth"):
    return {"path": path, "property": prop, "curve": curve(keys, interpolation)}


def clip(length, tracks, loop=True):
    return {"type": "AnimationClip", "_generated": GEN, "length": length, "loop": loop, "curves": tracks}


def loop_controller(state, clip_path):
    """One looping state: what AnimatorStartOffset starts at a random point."""
    return {"type": "AnimatorController", "_generated": GEN, "parameters": [],
            "layers": [{"name": "Base Layer", "defaultState": state, "states": [{"name": state, "clip": clip_path}]}]}


def write_asset(rel, doc):
    path = os.path.join(CONTENT, "Resources", rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(dump(doc) + "\n")


def wave(period, amplitude, base=0.0, steps=8, phase=0.0):
    """Keys of one sine period (time 0..period) around `base`."""
    return [(period * k / steps, base + amplitude * math.sin(2 * math.pi * k / steps + phase)) for k in range(steps + 1)]
