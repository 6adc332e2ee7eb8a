#!/usr/bin/env python3
"""Writes the index's templates: the index view (Prefabs/Game/IndexView), its list
entry and letter heading (Prefabs/Game/Index/IndexButton, .../IndexLetter) and the
book button that opens it (Prefabs/Game/OpenIndexButton).

The view is a paper panel over the whole screen drawn by the interface camera
on "GUI" 10 (over the resting lens and the card holder's backdrop, under the cards
from 20; the fader at 900 covers the cards and leaves the cursor, 1000, on top)
(canvas units: 1080 high, 90 per world unit at orthographic size 6): the chosen
card on the left at scale 0.68 (its 14 x 9 box fits beside the list on a 4:3
screen), the alphabetical list in a scrolling column on the right, the card's
scene button under the card, the close button in the top-right corner, and the
fader that covers the screen while the index switches.

Run from anywhere: python3 content/art/index/make_index.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(CONTENT, "..", "tools"))
from content_json import Ids, dump  # noqa: E402

UI_LAYER = 5
CARD_SCALE = 0.68
PAPER = [1.0, 0.969, 0.894, 1.0]
INK = [0.3, 0.2, 0.14, 1]
GREEN = [0.31, 0.55, 0.27, 1]
BOLD = "LexonGothicBold SDF"


def rect(anchor_min, anchor_max, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": list(pivot)}


def ui(ids, name, rt, components=(), children=(), active=True):
    o = {"id": ids(), "name": name, "layer": UI_LAYER, "components": [rt, *components]}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def text(ids, size, color, alignment="MiddleCenter", term=None, max_size=None, font=BOLD):
    t = {"type": "Text", "id": ids(), "text": "", "font": font, "fontSize": size, "color": color,
         "alignment": alignment, "wrap": False, "bestFit": True, "minSize": 18, "maxSize": max_size or size}
    out = [t]
    if term is not None:
        out.append({"type": "LocalizedText", "id": ids(), "term": term})
    out.append({"type": "TranslationText"})
    return out


def image(ids, sprite, raycast=False, color=None, preserve=False):
    i = {"type": "Image", "id": ids(), "raycastTarget": raycast}
    if sprite:
        i["sprite"] = {"asset": sprite}
    if color:
        i["color"] = color
    if preserve:
        i["preserveAspect"] = True
    return i


def round_button(ids, name, base, icon, rt, extra=()):
    base_img = image(ids, base, raycast=True)
    button = {"type": "Button", "id": ids(), "targetGraphic": {"ref": base_img["id"]}}
    icon_obj = ui(ids, "Icon", rect((0.5, 0.5), (0.5, 0.5), (0, 4), (70, 70)), [image(ids, icon)])
    return ui(ids, name, rt, [base_img, button, *extra], [icon_obj]), button


def entry_template():
    ids = Ids()
    plate = image(ids, "art/menu/plate", raycast=True)
    label = text(ids, 44, INK, term="")
    button = {"type": "Button", "id": ids(), "targetGraphic": {"ref": plate["id"]}}
    label_obj = ui(ids, "Label", rect((0, 0), (1, 1), (0, 2), (-40, -16)), label)
    root = ui(ids, "IndexButton", rect((0, 1), (1, 1), (0, 0), (-20, 96), (0.5, 1)), [plate, button])
    root["children"] = [label_obj]
    root["components"].append({"type": "IndexButton", "localize": {"ref": label[1]["id"]},
                               "button": {"ref": button["id"]}, "label": {"ref": label[0]["id"]}})
    return {"object": root}


def letter_template():
    ids = Ids()
    line = image(ids, "art/index/heading")
    letter = text(ids, 52, GREEN, alignment="MiddleLeft")
    letter_obj = ui(ids, "Letter", rect((0, 0), (1, 1), (70, 6), (-90, -10)), letter)
    root = ui(ids, "IndexLetter", rect((0, 1), (1, 1), (0, 0), (-20, 70), (0.5, 1)), [line], [letter_obj])
    root["components"].append({"type": "IndexLetter", "text": {"ref": letter[0]["id"]}})
    return {"object": root}


def scene_button(ids):
    """The card's scene on a plate (the button): its picture, its number on a badge, its title and an arrow."""
    plate = image(ids, "art/index/scene_plate", raycast=True)
    button = {"type": "Button", "id": ids(), "targetGraphic": {"ref": plate["id"]}}
    picture = image(ids, None, preserve=True)
    number = text(ids, 44, [1, 1, 1, 1])
    title = text(ids, 46, INK, alignment="MiddleLeft", term="")
    children = [
        ui(ids, "Picture", rect((0, 0.5), (0, 0.5), (28, 0), (224, 126), (0, 0.5)), [picture],
           [ui(ids, "Frame", rect((0, 0), (1, 1), (0, 0), (16, 16)), [image(ids, "art/index/scene_frame")]),
            ui(ids, "Badge", rect((0, 1), (0, 1), (-6, 6), (76, 76)), [image(ids, "art/menu/round_green")],
               [ui(ids, "Number", rect((0, 0), (1, 1), (0, 3), (0, 0)), number)])]),
        ui(ids, "Title", rect((0, 0.5), (1, 0.5), (286, 0), (-400, 100), (0, 0.5)), title),
        ui(ids, "Go", rect((1, 0.5), (1, 0.5), (-26, 0), (96, 96), (1, 0.5)), [image(ids, "art/menu/round_green")],
           [ui(ids, "Arrow", rect((0.5, 0.5), (0.5, 0.5), (2, 3), (58, 58)), [image(ids, "art/menu/icon_arrow_right")])]),
    ]
    # Hidden until a card with a scene is shown.
    obj = ui(ids, "IndexSceneButton", rect((0.5, 0.5), (0.5, 0.5), (-270, -448), (760, 170)), [plate, button],
             children, active=False)
    return obj, button, picture, number[0], title[1]


def view_template():
    ids = Ids()
    root_id = ids()
    source = {"type": "AudioSource", "id": ids(), "clip": {"asset": "sound/index/choose"}, "playOnAwake": False,
              "volume": 0.8}
    content = ui(ids, "Content", rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
                 [{"type": "VerticalLayoutGroup", "paddingTop": 12, "paddingBottom": 24, "spacing": 8}])
    scroll = {"type": "ScrollRect", "id": ids(), "content": {"ref": content["id"]}, "horizontal": False,
              "vertical": True, "movementType": "Clamped", "inertia": True, "scrollSensitivity": 60}
    viewport_rt = rect((1, 0), (1, 1), (-28, 16), (500, -153), (1, 0))
    viewport = ui(ids, "IndexList", viewport_rt,
                  [image(ids, "art/index/list_column", raycast=True), {"type": "RectMask2D"}, scroll], [content])
    scroll["viewport"] = {"ref": viewport["id"]}
    scene_obj, scene_btn, scene_picture, scene_number, scene_title = scene_button(ids)
    close_obj, close_btn = round_button(ids, "IndexCloseButton", "art/menu/round_red", "art/menu/icon_close",
                                        rect((1, 1), (1, 1), (-24, -10), (100, 100), (1, 1)))
    title = ui(ids, "Title", rect((0.5, 1), (0.5, 1), (-270, -34), (900, 110), (0.5, 1)),
               text(ids, 70, GREEN, term="INDEX/TITLE"))
    group = {"type": "CanvasGroup", "id": ids()}
    panel = ui(ids, "IndexPanel", rect((0, 0), (1, 1)),
               [image(ids, "art/index/panel", raycast=True), group],
               [title, scene_obj, viewport, close_obj], active=False)
    blocker = ui(ids, "FaderBlocker", rect((0, 0), (1, 1)), [image(ids, None, raycast=True, color=[1, 1, 1, 0])],
                 active=False)
    canvas = {"type": "Canvas", "id": ids(), "renderMode": "ScreenSpaceCamera", "planeDistance": 10,
              "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1,
              "sortingLayerName": "GUI", "sortingOrder": 10}
    canvas_obj = ui(ids, "IndexCanvas", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (1920, 1080)), [canvas],
                    [panel, blocker])
    tab_root = {"id": ids(), "name": "TabRoot", "layer": UI_LAYER, "scale": [CARD_SCALE, CARD_SCALE, 1],
                "active": False}
    fader = {"type": "SpriteRenderer", "id": ids(), "sprite": {"asset": "art/index/fader"},
             "color": PAPER[:3] + [0], "sortingLayerName": "GUI", "sortingOrder": 900}
    fader_obj = {"id": ids(), "name": "IndexFader", "layer": UI_LAYER, "components": [fader], "active": False}
    view = {"type": "IndexView", "indexManager": {"asset": "Index/IndexManager"},
            "indexButtonTemplate": {"template": "Prefabs/Game/Index/IndexButton"},
            "letterTemplate": {"template": "Prefabs/Game/Index/IndexLetter"},
            "buttonsRoot": {"ref": content["id"]}, "tabRoot": {"ref": tab_root["id"]},
            "sceneButton": {"ref": scene_btn["id"]}, "sceneButtonImage": {"ref": scene_picture["id"]},
            "sceneButtonIndex": {"ref": scene_number["id"]},
            "sceneButtonLabel": {"ref": scene_title["id"]}, "closeButton": {"ref": close_btn["id"]},
            "canvas": {"ref": canvas["id"]}, "indexObjects": [{"ref": panel["id"]}, {"ref": tab_root["id"]}],
            "tabOpenSource": {"ref": source["id"]}, "canvasGroup": {"ref": group["id"]},
            "fader": {"ref": fader["id"]}, "faderBlocker": {"ref": blocker["id"]},
            "scrollRect": {"ref": scroll["id"]}, "viewportRect": {"ref": viewport["id"]},
            "standardButtonColor": INK, "highlightedButtonColor": GREEN, "fadeDuration": 0.3}
    root = {"id": root_id, "name": "IndexView", "layer": UI_LAYER, "components": [source, view],
            "children": [canvas_obj, tab_root, fader_obj]}
    return {"object": root}


def open_button_template():
    """The book in the top-right corner of a camera canvas under the scene's interface camera (taken at
    creation), drawn below the index panel. It sits on a panel fitted to the display's safe area, so it
    keeps its corner clear of a notch at any aspect and after a resize; on upright windows the canvas
    follows the width, so the button keeps the size of the back button in the other corner."""
    ids = Ids()
    root_id = ids()
    sound = {"type": "AudioSource", "clip": {"asset": "sound/index/open"}, "playOnAwake": False, "volume": 0.8}
    button, _ = round_button(ids, "OpenIndexButton", "art/menu/round_warm", "art/menu/icon_book",
                             rect((1, 1), (1, 1), (-30, -30), (112, 112), (1, 1)),
                             [sound, {"type": "OpenIndexButton", "indexManager": {"asset": "Index/IndexManager"}},
                              {"type": "ButtonSizeScale"}])
    panel = ui(ids, "SafeArea", rect((0, 0), (1, 1)), [{"type": "SafeAreaCanvas"}], [button])
    canvas_id = ids()
    canvas = {"type": "Canvas", "id": canvas_id, "renderMode": "ScreenSpaceCamera", "planeDistance": 10,
              "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1,
              "sortingLayerName": "Default", "sortingOrder": 0}
    upright = {"type": "AspectLayout", "canvas": {"ref": canvas_id}, "modes": [
        {"belowAspect": 1.0, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0}]}
    root = {"id": root_id, "name": "OpenIndexCanvas", "layer": UI_LAYER,
            "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (1920, 1080)), canvas, upright],
            "children": [panel]}
    return {"object": root}


def write(rel, doc):
    path = os.path.join(CONTENT, "Resources", rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    doc = {"_generated": "by content/art/index/make_index.py; change the layout there", **doc}
    with open(path, "w") as f:
        f.write(dump(doc) + "\n")


if __name__ == "__main__":
    write("Prefabs/Game/IndexView", view_template())
    write("Prefabs/Game/Index/IndexButton", entry_template())
    write("Prefabs/Game/Index/IndexLetter", letter_template())
    write("Prefabs/Game/OpenIndexButton", open_button_template())
