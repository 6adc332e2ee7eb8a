"""Shared pieces for the forest's tap creatures: parts cut from one drawing, their
sprite sidecars, the scene entries of the part hierarchy, and clip/controller helpers.

A creature is drawn in "creature space": SVG pixels at `ppu` per world unit, origin at
the point where it stands, y down. Each part names the point it turns about (its pivot);
the part is written as its own SVG with that pivot, and placed at it in the hierarchy.
All parts of a creature draw at one sorting order, so the hierarchy order (parents before
children, siblings in list order) is the drawing order.
"""
import json
import os
from typing import NamedTuple

LINE = "#4f3b2c"  # the forest's outline colour
HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
GEN = "by content/art/forest/make_forest.py (creature drawings in content/art/forest/creatures)"


class Part(NamedTuple):
    name: str      # object name (unique in the scene)
    parent: str    # "" = under the creature's Art object
    svg: str       # the part's drawing in creature space
    box: tuple     # (x0, y0, x1, y1) of the picture in creature space
    pivot: tuple   # (x, y) the point the part turns about
    active: bool = True


class Creature:
    # Where the pictures are written, and the resource path they are found under.
    ART_DIR = HERE
    SPRITE_ROOT = "art/forest/creatures"
    # Where its clips and state machine live, and the folder of its sounds; a habitat's
    # creatures subclass Creature to put them in their own folders.
    ANIM_ROOT = "Animations/Forest"
    SOUND_ROOT = "sound/forest/creatures"

    def __init__(self, name, folder, ppu, parts, art_scale=1.0):
        self.name, self.folder, self.ppu, self.parts, self.art_scale = name, folder, ppu, parts, art_scale
        self.by_name = {p.name: p for p in parts}
        order = []

        def visit(parent):
            for p in parts:
                if p.parent == parent:
                    order.append(p.name)
                    visit(p.name)
        visit("")
        if order != [p.name for p in parts]:
            raise ValueError(f"{name}: parts must be listed in hierarchy (drawing) order: {order}")

    # --- pictures ---
    def write_art(self):
        folder = os.path.join(self.ART_DIR, self.folder)
        os.makedirs(folder, exist_ok=True)
        for p in self.parts:
            x0, y0, x1, y1 = p.box
            w, h = x1 - x0, y1 - y0
            svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                   f'viewBox="{x0} {y0} {w} {h}">\n{p.svg}\n</svg>\n')
            base = os.path.join(folder, p.name.lower())
            with open(base + ".svg", "w") as f:
                f.write(svg)
            side = {"pivot": [round((p.pivot[0] - x0) / w, 4), round((y1 - p.pivot[1]) / h, 4)],
                    "pixelsPerUnit": self.ppu}
            with open(base + ".sprite.json", "w") as f:
                f.write(json.dumps(side) + "\n")

    def sprite(self, part):
        return f"{self.SPRITE_ROOT}/{self.folder}/{part.lower()}"

    # --- geometry ---
    def pivot_of(self, name):
        return self.by_name[name].pivot if name else (0, 0)

    def local(self, name):
        """Local position of a part in its parent (unscaled creature space, y up)."""
        p = self.by_name[name]
        px, py = self.pivot_of(p.parent)
        return [round((p.pivot[0] - px) / self.ppu, 4), round(-(p.pivot[1] - py) / self.ppu, 4), 0]

    def path(self, name):
        chain = []
        while name:
            chain.append(name)
            name = self.by_name[name].parent
        return "/".join(["Art"] + list(reversed(chain)))

    def world(self, point):
        """A creature-space point as an offset from the creature's root, in world units."""
        return (point[0] / self.ppu * self.art_scale, -point[1] / self.ppu * self.art_scale)

    # --- scene entries ---
    def art_entry(self, ids, layer, order):
        entries = {}
        for p in self.parts:
            e = {"id": ids(), "name": p.name, "position": self.local(p.name),
                 "components": [{"type": "SpriteRenderer", "sprite": {"asset": self.sprite(p.name)},
                                 "sortingLayerName": layer, "sortingOrder": order}]}
            if not p.active:
                e["active"] = False
            entries[p.name] = e
        art = {"id": ids(), "name": "Art", "children": []}
        if self.art_scale != 1:
            art["scale"] = self.art_scale
        for p in self.parts:
            parent = entries[p.parent] if p.parent else art
            parent.setdefault("children", []).append(entries[p.name])
        return art


# --- clips -------------------------------------------------------------------------------

def curve(keys, interpolation="Smooth"):
    return {"keys": [{"time": round(t, 4), "value": round(v, 4)} for t, v in keys], "interpolation": interpolation}


def track(creature, part, prop, keys, interpolation="Smooth"):
    return {"path": creature.path(part), "property": prop, "curve": curve(keys, interpolation)}


def rest_tracks(creature, animated):
    """One-key tracks holding each (part, property) of `animated` at its rest value, so a
    state blends every animated property back home."""
    out = []
    for part, prop in animated:
        if prop == "active":
            value = 1 if creature.by_name[part].active else 0
            out.append(track(creature, part, prop, [(0, value)], "Constant"))
            continue
        base = creature.local(part)
        value = {"localPosition.x": base[0], "localPosition.y": base[1], "localEulerAngles.z": 0,
                 "localScale.x": 1, "localScale.y": 1}[prop]
        out.append(track(creature, part, prop, [(0, value)]))
    return out


def clip(length, tracks, loop=False, events=None):
    doc = {"type": "AnimationClip", "_generated": GEN, "length": length, "loop": loop, "curves": tracks}
    if events:
        doc["events"] = events
    return doc


def to(dest, duration, trigger=None, exit_time=None):
    t = {"destination": dest, "duration": duration}
    if trigger:
        t["conditions"] = [{"mode": "If", "parameter": trigger}]
    if exit_time is not None:
        t["hasExitTime"] = True
        t["exitTime"] = round(exit_time, 4)
    return t


def back_exit(length, fade=0.15):
    """Exit time of a one-shot state whose fade home ends as its clip does, so the trigger's
    playing phase (the clip's length) never ends while a transition still runs."""
    return max(0.5, (length - fade) / length)


def write_asset(rel, doc):
    sys_path = os.path.join(CONTENT, "Resources", rel + ".json")
    os.makedirs(os.path.dirname(sys_path), exist_ok=True)
    from content_json import dump
    with open(sys_path, "w") as f:
        f.write(dump(doc) + "\n")


# --- scene entries -------------------------------------------------------------------------

ANIMATIONS_GROUP = "AudioMixer#Animations"


def audio_source(ids, clip_name, volume=0.8, root=Creature.SOUND_ROOT):
    return {"type": "AudioSource", "id": ids(), "clip": {"asset": f"{root}/{clip_name}"},
            "playOnAwake": False, "loop": False, "volume": volume, "outputAudioMixerGroup": ANIMATIONS_GROUP}


def tap_creature(ids, design, pos, layer, order, placement):
    """The scene object of one creature: its art, state machine, sound, the collider the event
    system and the lens find it by, its trigger (naming its card), its lens mark and the place
    where the index puts the character. `placement` is a world point on the walking network."""
    c = design["creature"]
    k = c.art_scale  # collider and mark are given in the drawing's own units
    (w, h), (ox, oy) = [[round(v * k, 3) for v in pair] for pair in design["collider"]]
    animator = {"type": "Animator", "id": ids(), "controller": {"asset": f"{c.ANIM_ROOT}/{c.name}/{c.name}"}}
    components = [animator]
    trigger = {"type": "AnimationTrigger", "id": ids(), "hoverLens": True,
               "animationType": "SequenceWithReset" if design.get("reset") else "Sequence",
               "animators": [{"ref": animator["id"]}], "tab": design["tab"]}
    children = [c.art_entry(ids, layer, order)]
    if design.get("sound"):
        source = audio_source(ids, design["sound"], root=c.SOUND_ROOT)
        components.append(source)
        trigger["audioSourceToPlay"] = {"ref": source["id"]}
    for voice, clip_name in design.get("voices", []):
        children.append({"id": ids(), "name": voice, "components": [audio_source(ids, clip_name, root=c.SOUND_ROOT)]})
    if design.get("voices"):  # child sources that the clip's events play by name
        components.append({"type": "AnimationAudioTrigger", "id": ids()})
    components += [{"type": "BoxCollider2D", "id": ids(), "size": [w, h], "offset": [ox, oy], "isTrigger": True},
                   trigger]
    mx, my = [round(v * k, 3) for v in design["marker"]]
    children.append({"id": ids(), "name": f"{c.name}LensMarker", "position": [mx, my, 0], "components": [
        {"type": "SpriteRenderer", "sprite": {"asset": "art/forest/creatures/lens_mark/lensmark"},
         "sortingLayerName": "Foreground", "sortingOrder": 20, "enabled": False},
        {"type": "LensMarker"}]})
    children.append({"id": ids(), "name": f"IndexPlacement_{c.name}",
                     "position": [round(placement[0] - pos[0], 4), round(placement[1] - pos[1], 4), 0],
                     "components": [{"type": "IndexCharacterPlacement", "animationTrigger": {"ref": trigger["id"]}}]})
    return {"id": ids(), "name": c.name, "position": [round(pos[0], 3), round(pos[1], 3), 0],
            "components": components, "children": children}


def pass_through(ids, creature, pos, layer, order, size, offset):
    """A tap object without a state machine: its presses go on to the scene background."""
    return {"id": ids(), "name": creature.name, "position": [round(pos[0], 3), round(pos[1], 3), 0], "components": [
        {"type": "BoxCollider2D", "size": list(size), "offset": list(offset), "isTrigger": True},
        {"type": "AnimationTrigger", "hoverLens": False, "hoverActive": False}],
        "children": [creature.art_entry(ids, layer, order)]}


def write_creature(design):
    """Pictures, clips and state machine of one creature."""
    c = design["creature"]
    c.write_art()
    for name, doc in design["clips"].items():
        write_asset(f"{c.ANIM_ROOT}/{c.name}/{name}", doc)
    write_asset(f"{c.ANIM_ROOT}/{c.name}/{c.name}", design["controller"])
