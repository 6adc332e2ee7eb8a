"""Scene entries of the forest's ambient life (the pictures are in life_drawings).

Every thing is the root of its own small group, placed in the forest's layout
coordinates, so the scene can switch far groups off by their place. Nothing here has a
collider but the two sensors, and those lie on a layer presses do not test, so presses
still reach the path and the tap creatures.
"""
import life_drawings as art
from life_kit import clip, loop_controller, smooth_points, sprite_component, track, wave, write_asset

ANIM = "Animations/Forest/Life"
LEAF_ASSET = f"{ANIM}/LeafSway"
SENSOR_LAYER = 2        # "Ignore Raycast": not hit by presses
MOUSE_LAYER = 8         # "Character"
AMBIENCE = "AudioMixer#Ambience"
BIRD_CALLS = ["chirp", "trill", "whistle", "warble", "seesaw"]

_drawings = {}


def drawing(name):
    if name not in _drawings:
        _drawings[name] = getattr(art, name)().write()
    return _drawings[name]


def write_assets():
    """The leaf sway shapes and the clips and state machines of the movers and flowers."""
    write_asset(LEAF_ASSET, {
        "type": "AdvancedLeafAnimationAsset", "_generated": "by content/art/forest/make_forest.py",
        "minClipLength": 1.8, "maxClipLength": 2.8, "minAmplitude": 0.7, "maxAmplitude": 1.3,
        "clips": [
            {"keys": [{"time": t, "value": v} for t, v in [(0, 0), (0.25, 2.5), (0.5, 0), (0.75, -2.5), (1, 0)]],
             "interpolation": "Smooth"},
            {"keys": [{"time": t, "value": v} for t, v in [(0, 0), (0.2, 1.8), (0.4, -0.8), (0.6, 2.2), (0.8, -1.6),
                                                            (1, 0)]], "interpolation": "Smooth"},
            {"keys": [{"time": t, "value": v} for t, v in [(0, 0), (0.15, 4.5), (0.35, -1.8), (0.55, 1.4),
                                                            (0.75, -0.8), (1, 0)]], "interpolation": "Smooth"},
        ]})
    loops = {
        "BirdFly": clip(0.36, [track("BirdWing", "localEulerAngles.z", [(0, -20), (0.18, 38), (0.36, -20)])]),
        "ButterflyFlutter": clip(0.3, [track("ButterflyNear", "localScale.y", [(0, 1), (0.15, -0.35), (0.3, 1)]),
                                       track("ButterflyFar", "localScale.y", [(0, 0.9), (0.15, -0.2), (0.3, 0.9)])]),
        "BeetleWalk": clip(0.32, [track("BeetleLegsNear", "localEulerAngles.z", [(0, -14), (0.16, 14), (0.32, -14)]),
                                  track("BeetleLegsFar", "localEulerAngles.z", [(0, 14), (0.16, -14), (0.32, 14)])]),
    }
    for name, doc in loops.items():
        write_asset(f"{ANIM}/{name}", doc)
        write_asset(f"{ANIM}/{name}Controller", loop_controller(name, f"{ANIM}/{name}"))
    write_hedgehog_assets()
    write_woodpecker_assets()
    write_flower_assets()


def write_hedgehog_assets():
    legs = [("TrotArt/TrotLegBack", "localEulerAngles.z"), ("TrotArt/TrotLegFront", "localEulerAngles.z")]
    write_asset(f"{ANIM}/HedgehogSniff", clip(2.2, [
        track(legs[0][0], legs[0][1], [(0, 0)]), track(legs[1][0], legs[1][1], [(0, 0)]),
        track("TrotArt/TrotBody", "localScale.y", [(0, 1), (1.1, 1.03), (2.2, 1)]),
        track("TrotArt/TrotBody/TrotFace", "localEulerAngles.z", [(0, 0), (0.3, 5), (0.45, 0), (0.6, 5), (0.75, 0), (2.2, 0)])]))
    write_asset(f"{ANIM}/HedgehogTrot", clip(0.4, [
        track(legs[0][0], legs[0][1], [(0, -22), (0.2, 22), (0.4, -22)]),
        track(legs[1][0], legs[1][1], [(0, 22), (0.2, -22), (0.4, 22)]),
        track("TrotArt/TrotBody", "localScale.y", [(0, 1), (0.1, 0.96), (0.2, 1), (0.3, 0.96), (0.4, 1)]),
        track("TrotArt/TrotBody/TrotFace", "localEulerAngles.z", [(0, 0), (0.2, -3), (0.4, 0)])]))
    write_asset(f"{ANIM}/Hedgehog", {
        "type": "AnimatorController", "_generated": "by content/art/forest/make_forest.py",
        "parameters": [{"name": "Trot", "type": "Trigger"}, {"name": "Stop", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Sniff", "states": [
            {"name": "Sniff", "clip": f"{ANIM}/HedgehogSniff", "transitions": [
                {"destination": "Trot", "duration": 0.1, "conditions": [{"mode": "If", "parameter": "Trot"}]}]},
            {"name": "Trot", "clip": f"{ANIM}/HedgehogTrot", "transitions": [
                {"destination": "Sniff", "duration": 0.2, "conditions": [{"mode": "If", "parameter": "Stop"}]}]}]}]})


def write_woodpecker_assets():
    write_asset(f"{ANIM}/WoodpeckerLook", clip(4.5, [track("WoodpeckerBody/WoodpeckerHead", "localEulerAngles.z", [
        (0, 0), (0.8, 0), (1.0, -14), (1.9, -14), (2.1, 6), (3.0, 6), (3.2, 0), (4.5, 0)])]))
    # Three strikes in step with the knock's taps (0, 0.1, 0.2 s): the head drawn back, then
    # snapped forward onto the bark.
    hx = drawing("woodpecker").local("head")[0]
    strikes = [(0, 0), (0.025, 1), (0.07, 0), (0.125, 1), (0.17, 0), (0.225, 1), (0.3, 0), (0.45, 0)]
    head = "WoodpeckerBody/WoodpeckerHead"
    write_asset(f"{ANIM}/WoodpeckerPeck", clip(0.45, [
        track(head, "localEulerAngles.z", [(t, -12 + 16 * v) for t, v in strikes], "Linear"),
        track(head, "localPosition.x", [(t, hx - 0.05 * v) for t, v in strikes], "Linear")], loop=False))
    write_asset(f"{ANIM}/Woodpecker", {
        "type": "AnimatorController", "_generated": "by content/art/forest/make_forest.py", "parameters": [],
        "layers": [{"name": "Base Layer", "defaultState": "Look", "states": [
            {"name": "Look", "clip": f"{ANIM}/WoodpeckerLook",
             "transitions": [{"destination": "Peck", "duration": 0.05, "hasExitTime": True, "exitTime": 2.0}]},
            {"name": "Peck", "clip": f"{ANIM}/WoodpeckerPeck",
             "behaviours": [{"type": "SMBActionOnEnter", "actionName": "Knock"}],
             "transitions": [{"destination": "Look", "duration": 0.05, "hasExitTime": True, "exitTime": 1.0}]}]}]})


FLOWER_COLOURS = [("White", (1, 1, 1)), ("Pink", (1.0, 0.62, 0.76)), ("Blue", (0.62, 0.72, 1.0)),
                  ("Yellow", (1.0, 0.86, 0.4))]


def write_flower_assets():
    write_asset(f"{ANIM}/FlowerNod", clip(2.8, [track("FlowerHead", "localEulerAngles.z", wave(2.8, 7)),
                                                track("", "localEulerAngles.z", wave(2.8, 2, phase=1.0))]))
    states = []
    for k, (name, (r, g, b)) in enumerate(FLOWER_COLOURS):
        write_asset(f"{ANIM}/Flower{name}", clip(1, [track("FlowerHead", f"color.{c}", [(0, v)], "Constant")
                                                     for c, v in zip("rgb", (r, g, b))]))
        state = {"name": name, "clip": f"{ANIM}/Flower{name}"}
        if k == 0:
            state["transitions"] = [{"destination": n, "duration": 0, "conditions": [
                {"mode": "Equals", "parameter": "Type", "threshold": i}]} for i, (n, _) in enumerate(FLOWER_COLOURS) if i]
        states.append(state)
    write_asset(f"{ANIM}/Flower", {
        "type": "AnimatorController", "_generated": "by content/art/forest/make_forest.py",
        "parameters": [{"name": "Type", "type": "Int"}],
        "layers": [{"name": "Nod", "defaultState": "Nod", "states": [{"name": "Nod", "clip": f"{ANIM}/FlowerNod"}]},
                   {"name": "Colour", "defaultState": "White", "defaultWeight": 1, "states": states}]})


# --- helpers ---------------------------------------------------------------------------------

def at(pos):
    return [round(pos[0], 3), round(pos[1], 3), 0]


def scale_of(s, flip):
    return [-round(s, 3), round(s, 3), 1] if flip else round(s, 3)


def animator(ids, controller):
    return {"type": "Animator", "id": ids(), "controller": {"asset": f"{ANIM}/{controller}"}}


def call(target, method, arg=None):
    c = {"target": target, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


# --- swaying trees and bushes ---------------------------------------------------------------

SWAYING = {"tree_oak": ("oak", "Oak"), "tree_pine": ("pine", "Pine"), "tree_birch": ("birch", "Birch"),
           "bush": ("bush", "Bush")}


def swaying(ids, name, kind, pos, layer, order, s=1.0, flip=False):
    """A tree or bush as its trunk (or base) with leaf clusters under it that sway; the
    sway runs while the trunk is seen."""
    folder, prefix = SWAYING[kind]
    d = drawing(folder)
    trunk = d.parts[0].name
    e = {"id": ids(), "name": name, "position": at(pos), "components": [
        sprite_component(d.sprite(trunk), layer, order),
        {"type": "AdvancedLeafAnimation", "animationAsset": {"asset": LEAF_ASSET}}],
        "children": d.entries(ids, prefix, layer, order, names=[p.name for p in d.parts[1:]])}
    if s != 1 or flip:
        e["scale"] = scale_of(s, flip)
    return e


# --- movers ------------------------------------------------------------------------------------

def mover(ids, name, origin, points, wrap, target, closed=False, **settings):
    """A mover group at `origin`: its path (points relative to origin) and the target it moves."""
    spline = {"type": "BezierSpline", "id": ids(), "wrapMode": wrap, "points": smooth_points(points, closed)}
    comp = {"type": "MovingObject", "id": ids(), "spline": {"ref": spline["id"]}, "targetTransform": {"ref": target["id"]},
            **settings}
    target["position"] = [round(points[0][0], 3), round(points[0][1], 3), 0]
    return {"id": ids(), "name": name, "position": at(origin), "components": [comp], "children": [
        {"id": ids(), "name": f"{name}Path", "components": [spline]}, target]}, comp


def bird(ids, origin, points):
    d = drawing("bird")
    anim = animator(ids, "BirdFlyController")
    source = {"type": "AudioSource", "id": ids(), "clip": {"asset": "sound/forest/birds/chirp"}, "playOnAwake": False,
              "volume": 0.45, "outputAudioMixerGroup": AMBIENCE}
    flyer = {"id": ids(), "name": "BirdFlyer", "scale": 0.9, "components": [
        anim, {"type": "AnimatorStartOffset"}, source,
        {"type": "RandomAudioClip", "audioSource": {"ref": source["id"]},
         "audioClips": [{"asset": f"sound/forest/birds/{c}"} for c in BIRD_CALLS]}],
        "children": d.entries(ids, "Bird", "Background", 46)}
    group, comp = mover(ids, "Bird", origin, points, "Repeat", flyer, closed=True, speed=2.2, moveOnAwake=True,
                        startPercentOffset=0.3, flipX=True)
    comp["onMovementRepeated"] = [call(source["id"], "Play")]  # every lap, a call (another each time)
    return group


def butterfly(ids, origin, points):
    d = drawing("butterfly")
    target = {"id": ids(), "name": "ButterflyFlyer", "scale": 1.8, "components": [
        animator(ids, "ButterflyFlutterController"), {"type": "AnimatorStartOffset"}],
        "children": d.entries(ids, "Butterfly", "Background", 53)}
    group, _ = mover(ids, "Butterfly", origin, points, "PingPong", target, speed=1.1, moveOnAwake=True, flipX=True)
    return group


def beetle(ids, origin, points, order):
    d = drawing("beetle")
    target = {"id": ids(), "name": "BeetleWalker", "scale": 1.2, "components": [
        animator(ids, "BeetleWalkController"), {"type": "AnimatorStartOffset"}],
        "children": d.entries(ids, "Beetle", "Background", order)}
    # The path's normal points back along it: half a turn more stands the beetle on its feet.
    group, _ = mover(ids, "Beetle", origin, points, "Once", target, speed=0.3, moveOnAwake=True, restartOnEnable=True,
                     delay=1.5, rotateTransform=True, rotateTrasnformAngle=180)
    return group


def trotting_hedgehog(ids, origin, points, sensor_at, order):
    """A second hedgehog sniffing by the path; the first time the mouse passes the sensor,
    it trots across the path into the grass in front."""
    c = art.trotting_hedgehog()
    names = {"HedgehogLegBack": "TrotLegBack", "HedgehogLegFront": "TrotLegFront", "HedgehogBody": "TrotBody",
             "HedgehogFace": "TrotFace"}
    made = {}
    top = []
    for p in c.parts:
        if p.name not in names:
            continue
        e = {"id": ids(), "name": names[p.name], "position": c.local(p.name),
             "components": [sprite_component(c.sprite(p.name), "Background", order)]}
        made[p.name] = e
        (made[p.parent].setdefault("children", []) if p.parent else top).append(e)
    anim = animator(ids, "Hedgehog")
    target = {"id": ids(), "name": "HedgehogTrotter", "components": [anim, {"type": "AnimatorStartOffset"}],
              "children": [{"id": ids(), "name": "TrotArt", "scale": 0.85, "children": top}]}
    group, comp = mover(ids, "TrottingHedgehog", origin, points, "Once", target, speed=1.2, flipX=True)
    comp["onActivateMovement"] = [call(anim["id"], "SetTrigger", "Trot")]
    comp["onMovementFinished"] = [call(anim["id"], "SetTrigger", "Stop")]
    sensor = {"id": ids(), "name": "HedgehogSensor", "layer": SENSOR_LAYER,
              "position": [round(sensor_at[0] - origin[0], 3), round(sensor_at[1] - origin[1], 3), 0], "components": [
                  {"type": "BoxCollider2D", "size": [0.6, 2.0], "offset": [0, 0.4], "isTrigger": True},
                  {"type": "CollisionTrigger", "disableTriggerOnEnter": True, "approveLayers": 1 << MOUSE_LAYER,
                   "onBeginBeingOccupied": [call(comp["id"], "ActivateMovement")]}]}
    group["children"].append(sensor)
    return group


# --- floaters, spinners, flowers, the woodpecker, the log ---------------------------------------

def floater(ids, name, kind, pos, layer, order, xf, xa, yf, ya, spin=None, s=1.0):
    d = drawing(kind)
    e = {"id": ids(), "name": name, "position": at(pos), "components": [
        {"type": "FloatingAnimation", "xFrequency": xf, "xAmplitude": xa, "yFrequency": yf, "yAmplitude": ya}]}
    art_children = d.entries(ids, name, layer, order)
    if spin is not None:  # the seed turns inside the bobbing object
        e["children"] = [{"id": ids(), "name": f"{name}Spin", "components": [{"type": "RotationAnimation", "speed": spin}],
                          "children": art_children}]
    else:
        e["children"] = art_children
    if s != 1:
        e["scale"] = s
    return e


def pinwheel(ids, name, pos, order, speed, s=1.0):
    d = drawing("pinwheel")
    stem, head = d.parts
    return {"id": ids(), "name": name, "position": at(pos), "scale": s, "components": [
        sprite_component(d.sprite(stem.name), "Background", order)], "children": [
        {"id": ids(), "name": f"{name}Head", "position": d.local(head.name), "components": [
            sprite_component(d.sprite(head.name), "Background", order), {"type": "RotationAnimation", "speed": speed}]}]}


def colour_flower(ids, name, pos, order, type_value, s=1.0, flip=False):
    d = drawing("colour_flower")
    anim = animator(ids, "Flower")
    e = {"id": ids(), "name": name, "position": at(pos), "components": [
        sprite_component(d.sprite("stem"), "Background", order), anim,
        {"type": "AnimatorTypeParam", "animator": {"ref": anim["id"]}, "typeValue": type_value},
        {"type": "AnimatorStartOffset"}],
        "children": d.entries(ids, "Flower", "Background", order, names=["head", "centre"])}
    e["scale"] = scale_of(s, flip)
    return e


def woodpecker(ids, pos, order, s=1.0):
    d = drawing("woodpecker")
    knock = {"type": "AudioSource", "id": ids(), "clip": {"asset": "sound/forest/knock"}, "playOnAwake": False,
             "volume": 0.5, "outputAudioMixerGroup": AMBIENCE}
    return {"id": ids(), "name": "Woodpecker", "position": at(pos), "scale": s, "components": [
        animator(ids, "Woodpecker"), {"type": "AnimatorStartOffset"}, knock,
        {"type": "SMBAnimatorAction", "actions": [{"name": "Knock", "action": [call(knock["id"], "Play")]}]}],
        "children": d.entries(ids, "Woodpecker", "Background", order)}


def hollow_log(ids, pos):
    """The log the path runs through; while the mouse is inside, the sound is muffled."""
    d = drawing("hollow_log")
    back, front = d.parts
    half = art.LOG_HALF / d.ppu
    snapshot = {"type": "AudioSnapshotTrigger", "id": ids(), "originalAudioMixerSnapshot": "AudioMixer#Forest",
                "audioMixerSnapshot": "AudioMixer#HollowLog"}
    return {"id": ids(), "name": "HollowLog", "position": at(pos), "components": [snapshot], "children": [
        {"id": ids(), "name": "HollowLogInside", "components": [sprite_component(d.sprite(back.name), "Background", 51)]},
        {"id": ids(), "name": "HollowLogBark", "components": [sprite_component(d.sprite(front.name), "Foreground", 6)]},
        {"id": ids(), "name": "HollowLogSensor", "layer": SENSOR_LAYER, "components": [
            {"type": "BoxCollider2D", "size": [round(2 * half - 0.6, 3), 1.6], "offset": [0, 0.6], "isTrigger": True},
            {"type": "CollisionTrigger", "approveLayers": 1 << MOUSE_LAYER,
             "onBeginBeingOccupied": [call(snapshot["id"], "Activate")],
             "onStopBeingOccupied": [call(snapshot["id"], "Deactivate")]}]}]}
