#!/usr/bin/env python3
"""Writes the encyclopedia cards content/Resources/Tabs/<link>.json and their frame
content/Resources/Tabs/layouts/TabFrame.json from the pictures in this folder.

Each card has a folder here named after its link, holding its pictures and "card.json":
{"habitat": "<scene name>", "pictures": [big picture, picture beside fact 2, picture
beside fact 3]}. The card's scene icon is art/tabs/scene_<habitat>. The list of every
card the index shows (content/Resources/Index/IndexManager.json) is written from the
folders too, in the habitats' build order and then by link.

Every card shares one layout inside the card box x -7..7, y -4.5..4.5 (world units):
the name across the top, the subject large on the left, and on the right three short
sentences, the second and third each beside a small picture. The top-right corner stays
free for the holder's close button, the top-left one for the card's speaker button; behind
each text lies its highlight, shown while that line is read aloud. Texts wrap inside their column; their sizes fit the
longest language of content/localization/10_cards.csv.

Run from anywhere: python3 content/art/tabs/make_tabs.py
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(CONTENT, "..", "tools"))
from content_json import dump  # noqa: E402

UI_LAYER = 5
PPU = 100                      # pixels per unit of the card pictures (their .sprite.json)
TEXT = [0.31, 0.23, 0.17, 1]   # the forest's outline brown
TITLE = [0.36, 0.23, 0.16, 1]  # the menu's title brown

# The forest's first cards keep their places at the head of the index.
FIRST = ["owl", "hedgehog", "squirrel", "cockchafer", "cep", "snail", "poplar"]


def cards():
    """(link, habitat, pictures) of every card folder, in index order."""
    with open(os.path.join(CONTENT, "BuildList.json")) as f:
        scenes = json.load(f)["scenes"]
    found = []
    for link in sorted(os.listdir(HERE)):
        path = os.path.join(HERE, link, "card.json")
        if not os.path.isfile(path):
            continue
        with open(path) as f:
            desc = json.load(f)
        if desc["habitat"] not in scenes:
            raise SystemExit(f"{path}: habitat {desc['habitat']!r} is not a scene of content/BuildList.json")
        if len(desc["pictures"]) != 3:
            raise SystemExit(f"{path}: a card has three pictures")
        found.append((link, desc["habitat"], tuple(desc["pictures"])))

    def order(card):
        link, habitat, _ = card
        return (scenes.index(habitat), FIRST.index(link) if link in FIRST else len(FIRST), link)
    return sorted(found, key=order)

# --- layout (centre x, centre y, width, height) -----------------------------------
TITLE_AT, TITLE_SIZE, TITLE_WRAP = (-0.1, 3.62), 0.8, 10.4  # clear of the speaker button
BIG = (-3.75, -0.6, 5.4, 6.5)
SMALL = [(0.65, -0.05, 2.2, 2.2), (0.65, -2.75, 2.2, 2.2)]
FACT_SIZE = 0.38
FACTS = [((-0.45, 2.15), 6.9),   # left edge and vertical centre of the text, wrap width
         ((1.95, -0.05), 4.55),
         ((1.95, -2.75), 4.55)]


def svg_size(path):
    with open(path) as f:
        head = f.read(400)
    w = float(re.search(r'width="([\d.]+)"', head).group(1))
    h = float(re.search(r'height="([\d.]+)"', head).group(1))
    return w / PPU, h / PPU


def picture(oid, name, link, art, slot):
    cx, cy, sw, sh = slot
    w, h = svg_size(os.path.join(HERE, link, art + ".svg"))
    scale = round(min(sw / w, sh / h, 1.0), 3)
    entry = {"id": oid, "name": name, "layer": UI_LAYER, "position": [cx, cy, 0]}
    if scale != 1.0:
        entry["scale"] = scale
    entry["components"] = [{"type": "SpriteRenderer", "sprite": {"asset": f"art/tabs/{link}/{art}"}}]
    return entry


def text(oid, name, term, at, size, wrap, font, alignment, color):
    return {"id": oid, "name": name, "layer": UI_LAYER, "position": [at[0], at[1], 0], "components": [
        {"type": "TextRenderer", "text": "", "font": font, "fontSize": size, "color": color,
         "alignment": alignment, "wrapWidth": wrap},
        {"type": "LocalizedText", "term": term},
        {"type": "TranslationText"}]}


# Reading aloud: a soft highlight behind each line while it is spoken (centre x, centre y,
# width, height; the name's box spans its wrap width, each fact's its column beside the
# pictures), and the round speaker button that reads the card again, in the top-left corner
# (the close button has the other).
HIGHLIGHT_ART = (2.0, 1.0)     # world size of art/tabs/frame/highlight at scale 1
BORDER_INNER_X = 7 - 17 / 64   # the dashed border's line (art/tabs/frame/border: 17 px in at 64 px a unit)
HIGHLIGHT_MARGIN = 0.25        # room left between a highlight and the dashed border


def fact_highlight(at, wrap, height):
    """A fact's box: a little beyond its text on the left, and on the right up to its wrap
    width but never over the dashed border (the first fact's column reaches close to it)."""
    left = at[0] - 0.25
    right = min(at[0] + wrap + 0.175, BORDER_INNER_X - HIGHLIGHT_MARGIN)
    return (round((left + right) / 2, 3), at[1], round(right - left, 3), height)


# The first fact runs to four lines in German: its box is tall enough for them.
HIGHLIGHTS = [(TITLE_AT[0], TITLE_AT[1], TITLE_WRAP, 1.15)] + [
    fact_highlight(at, wrap, height) for (at, wrap), height in zip(FACTS, (2.05, 2.3, 2.3))]
SPEAKER_AT, SPEAKER_RADIUS = (-6.0, 3.58), 0.62
VOICE_SOURCE = 50


def highlight(oid, i, box):
    cx, cy, w, h = box
    return {"id": oid, "name": f"Highlight{i}", "layer": UI_LAYER, "active": False, "position": [cx, cy, 0],
            "scale": [round(w / HIGHLIGHT_ART[0], 3), round(h / HIGHLIGHT_ART[1], 3), 1],
            "components": [{"type": "SpriteRenderer", "sprite": {"asset": "art/tabs/frame/highlight"}}]}


def speaker(oid):
    return {"id": oid, "name": "SpeakerButton", "layer": UI_LAYER,
            "position": [SPEAKER_AT[0], SPEAKER_AT[1], 0], "components": [
                {"type": "SpriteRenderer", "sprite": {"asset": "art/tabs/frame/speaker"}},
                {"type": "CircleCollider2D", "radius": SPEAKER_RADIUS},
                {"type": "CardSpeakerButton", "voice": {"ref": VOICE_SOURCE + 1}}]}


# Recording: the panel a grown-up records the card's reading with, over the foot of the big
# picture (shown only while the parents' "Record voices" is on and there is a microphone):
# a line saying what to do, then round buttons in one row and the level meter beside them.
PANEL_AT, PANEL_SIZE = (-3.75, -2.95), (5.6, 1.95)
PANEL_ART = (2.0, 1.0)         # world size of art/tabs/frame/recordpanel at scale 1
HINT_AT, HINT_SIZE, HINT_WRAP = (-6.3, -2.45), 0.25, 5.0  # room for two lines, clear of the border
BUTTON_Y, BUTTON_RADIUS = -3.4, 0.42
BUTTON_X = [-5.9, -4.85, -3.8]  # first, second and third place in the row
METER_AT, METER_LENGTH = (-5.3, BUTTON_Y), 3.9
HINT_TERMS = ["RECORD/HINT_WAITING", "RECORD/HINT_RECORDING", "RECORD/HINT_REVIEWING"]
# (object id, name, art, action, place in the row)
RECORD_BUTTONS = [(62, "RecordButton", "record", "Record", 0), (63, "StopButton", "stop", "Stop", 0),
                  (64, "PlayButton", "play", "Play", 0), (65, "KeepButton", "keep", "Keep", 1),
                  (66, "DiscardButton", "discard", "Discard", 2), (67, "DeleteButton", "delete", "Delete", 1)]
RECORDER = 70


def record_panel():
    def sprite(oid, name, art, at, scale):
        return {"id": oid, "name": name, "layer": UI_LAYER, "position": [at[0], at[1], 0], "scale": scale,
                "components": [{"type": "SpriteRenderer", "sprite": {"asset": f"art/tabs/frame/{art}"}}]}
    children = [sprite(61, "Backing", "recordpanel", PANEL_AT,
                       [round(PANEL_SIZE[0] / PANEL_ART[0], 3), round(PANEL_SIZE[1] / PANEL_ART[1], 3), 1])]
    hint = text(68, "RecordHint", HINT_TERMS[0], HINT_AT, HINT_SIZE, HINT_WRAP, "LexonGothicBold SDF",
                "MiddleLeft", TITLE)
    hint["components"][1]["id"] = 69
    children.append(hint)
    children.append(sprite(71, "MeterTrack", "metertrack", METER_AT, [METER_LENGTH, 1.25, 1]))
    children.append(sprite(72, "Meter", "meter", METER_AT, [METER_LENGTH, 1, 1]))
    for oid, name, art, action, place in RECORD_BUTTONS:
        children.append({"id": oid, "name": name, "layer": UI_LAYER, "position": [BUTTON_X[place], BUTTON_Y, 0],
                         "components": [
                             {"type": "SpriteRenderer", "sprite": {"asset": f"art/tabs/frame/{art}"}},
                             {"type": "CircleCollider2D", "radius": BUTTON_RADIUS},
                             {"type": "CardRecordButton", "action": action, "recorder": {"ref": RECORDER}}]})
    return {"id": 60, "name": "RecordPanel", "layer": UI_LAYER, "active": False, "children": children}


def recorder():
    refs = {"recordButton": 62, "stopButton": 63, "playButton": 64, "keepButton": 65, "discardButton": 66,
            "deleteButton": 67}
    return {"type": "CardRecorder", "id": RECORDER, "voice": {"ref": VOICE_SOURCE + 1}, "panel": {"ref": 60},
            **{k: {"ref": v} for k, v in refs.items()}, "meter": {"ref": 72}, "meterTrack": {"ref": 71},
            "hint": {"ref": 69}, "hintTerms": HINT_TERMS}


def card(link, habitat, arts):
    big, small1, small2 = arts
    # The highlights come first so that the card's sorting draws them under the texts.
    children = [highlight(20 + i, i, box) for i, box in enumerate(HIGHLIGHTS)] + [
        text(2, "Title", f"Tabs/{link}/name", TITLE_AT, TITLE_SIZE, TITLE_WRAP, "LexonGothicBold SDF",
             "MiddleCenter", TITLE),
        picture(3, "Picture", link, big, BIG),
        picture(4, "Picture2", link, small1, SMALL[0]),
        picture(5, "Picture3", link, small2, SMALL[1]),
    ]
    for i, (at, wrap) in enumerate(FACTS):
        children.append(text(6 + i, f"Fact{i + 1}", f"Tabs/{link}/fact{i + 1}", at, FACT_SIZE, wrap,
                             "LexonGothic SDF", "MiddleLeft", TEXT))
    children.append(speaker(30))
    children.append(record_panel())  # last: drawn over the picture
    return {"_generated": "by content/art/tabs/make_tabs.py; change the card there",
            "object": {"id": 1, "name": link, "layer": UI_LAYER, "components": [
                {"type": "Tab", "tabName": f"Tabs/{link}/name", "sceneIcon": {"asset": f"art/tabs/scene_{habitat}"},
                 "sceneSettingAsset": {"asset": f"Settings/{habitat}"}},
                {"type": "AudioSource", "id": VOICE_SOURCE, "playOnAwake": False,
                 "outputAudioMixerGroup": "AudioMixer#Voice"},
                {"type": "CardVoice", "id": VOICE_SOURCE + 1, "link": link, "audioSource": {"ref": VOICE_SOURCE},
                 "highlights": [{"ref": 20 + i} for i in range(len(HIGHLIGHTS))]},
                recorder()],
                "children": children}}


def frame():
    """The paper every card lies on: drawn on "GUI" below the cards' orders (20 and up)."""
    def part(oid, name, art, order, position=(0, 0)):
        return {"id": oid, "name": name, "layer": UI_LAYER, "position": [position[0], position[1], 0],
                "components": [{"type": "SpriteRenderer", "sprite": {"asset": f"art/tabs/frame/{art}"},
                                "sortingLayerName": "GUI", "sortingOrder": order}]}
    return {"_generated": "by content/art/tabs/make_tabs.py; change the frame there",
            "object": {"id": 1, "name": "TabFrame", "layer": UI_LAYER, "children": [
                part(2, "Shadow", "shadow", 10, (0.08, -0.12)),
                part(3, "Paper", "paper", 11),
                part(4, "Border", "border", 12)]}}


def index(found):
    return {"type": "IndexManager", "_generated": "by content/art/tabs/make_tabs.py from the card folders",
            "tabLinks": [{"tabName": f"Tabs/{link}/name", "tabLink": link} for link, _, _ in found]}


def write(rel, doc):
    path = os.path.join(CONTENT, "Resources", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(dump(doc) + "\n")


def main():
    found = cards()
    for link, habitat, arts in found:
        write(os.path.join("Tabs", link + ".json"), card(link, habitat, arts))
    write(os.path.join("Tabs", "layouts", "TabFrame.json"), frame())
    write(os.path.join("Index", "IndexManager.json"), index(found))


if __name__ == "__main__":
    main()
