"""The mouse's clips and its state machine, over the parts drawn in make_mouse.py.

Every clip writes every animated property (from the pose of its posture when it does not move
it), so no state keeps a leg angle or a shown flag from the one before. Postures: four legs
(the drawing as it is), upright, swimming and sitting in the boat.
Run make_mouse.py, which writes these too.
"""
import math
import os

from content_json import dump
from make_mouse import CONTENT, PARTS, local


def curve(keys, interpolation="Smooth"):
    return {"keys": [{"time": t, "value": v} for t, v in keys], "interpolation": interpolation}


def clip_curve(path, prop, keys, interpolation="Smooth"):
    return {"path": path, "property": prop, "curve": curve(keys, interpolation)}


def write_asset(rel, doc):
    path = os.path.join(CONTENT, "Resources", rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(dump(doc) + "\n")


GEN = "by content/art/mouse/make_mouse.py"
LIMBS = ["Tail", "LegBackFar", "LegFrontFar", "LegBack", "LegFront", "Body", "Head", "Head/EarFront", "Head/EarBack", "Body/Scarf", "ScratchLeg", "Magnifier"]
FLAGS = ["Art/Head/Eyelid", "Art/Head/Mouth", "Art/ScratchLeg", "Art/Magnifier", "MouseBoat", "MouseBoat/MouseOar"]


def rest_positions():
    pivots = {p[0]: p[4] for p in PARTS}
    parents = {p[0]: p[1].split("/")[-1] for p in PARTS}
    pivots["Art"] = (0, 0)
    return {name: local(pivots[name], pivots[parents[name]]) for name in parents}


def rotate(v, degrees):
    a = math.radians(degrees)
    return (v[0] * math.cos(a) - v[1] * math.sin(a), v[0] * math.sin(a) + v[1] * math.cos(a))


def four_legs():
    """The drawing as it is: every animated property at rest. Every clip writes all of these, so a
    state never keeps a leg or a flag from the one before."""
    rest = rest_positions()
    pose = {("Art", "localPosition.x"): 0, ("Art", "localPosition.y"): 0, ("Art", "localEulerAngles.z"): 0,
            ("Art/Body", "localScale.y"): 1, ("Art/Head", "localScale.x"): 1,
            ("Art/Magnifier", "localScale.x"): 1, ("Art/Magnifier", "localScale.y"): 1,
            ("Art/Magnifier", "localEulerAngles.z"): 0, ("MouseBoat/MouseOar", "localEulerAngles.z"): 0}
    for limb in LIMBS:
        x, y, _ = rest[limb.split("/")[-1]]
        pose[("Art/" + limb, "localPosition.x")] = x
        pose[("Art/" + limb, "localPosition.y")] = y
        pose[("Art/" + limb, "localEulerAngles.z")] = 0
    for flag in FLAGS:
        pose[(flag, "active")] = 0
    return pose


def sat_up(pose, lean, hind=(-0.4, 0.22), head_angle=10, arms=55):
    """The body turned up by `lean` degrees about its hind end: the head rides on the neck, the
    front legs become arms hanging forward, the tail lies on the ground behind."""
    rest = rest_positions()
    out = dict(pose)
    body = rest["Body"][:2]

    def carried(point):  # where a point of the body goes when the body turns about `hind`
        r = rotate((point[0] - hind[0], point[1] - hind[1]), lean)
        return (hind[0] + r[0], hind[1] + r[1])

    def place(path, point, angle):
        out[(path, "localPosition.x")], out[(path, "localPosition.y")] = (round(c, 4) for c in carried(point))
        out[(path, "localEulerAngles.z")] = angle

    place("Art/Body", body, lean)
    place("Art/Head", rest["Head"][:2], head_angle)
    out[("Art/Body/Scarf", "localEulerAngles.z")] = round(-lean * 0.6)
    # The head sits up on the neck with the scarf under its chin, not across the cheek.
    out[("Art/Head", "localPosition.x")] = round(out[("Art/Head", "localPosition.x")] + 0.14, 4)
    out[("Art/Head", "localPosition.y")] = round(out[("Art/Head", "localPosition.y")] + 0.1, 4)
    place("Art/LegFront", rest["LegFront"][:2], lean + arms - 90 + 35)
    place("Art/ScratchLeg", rest["LegFront"][:2], lean + arms - 90 + 35)
    place("Art/LegFrontFar", rest["LegFrontFar"][:2], lean + arms - 90 + 20)
    place("Art/Tail", rest["Tail"][:2], lean - 60)
    return out


def swimming(pose):
    """Low in the water, head up, legs trailing back ready to paddle."""
    out = dict(pose)
    out[("Art", "localPosition.y")] = -0.6
    out[("Art", "localEulerAngles.z")] = 8
    # Front paws reach forward, hind legs kick back: stretched out, not standing in the water.
    for leg, angle in (("LegFront", 55), ("LegFrontFar", 40), ("LegBack", -60), ("LegBackFar", -45)):
        out[("Art/" + leg, "localEulerAngles.z")] = angle
    out[("Art/Tail", "localEulerAngles.z")] = 22
    out[("Art/Head", "localEulerAngles.z")] = 10
    return out


def in_boat(pose):
    """Sitting on the thwart, paws on the oar, the boat shown."""
    out = sat_up(pose, 40, arms=80)
    out[("Art", "localPosition.y")] = -0.16
    out[("Art", "localPosition.x")] = -0.1
    out[("MouseBoat", "active")] = 1
    out[("MouseBoat/MouseOar", "active")] = 1
    return out


FOUR = four_legs()
UPRIGHT = sat_up(FOUR, 62)
SWIM = swimming(FOUR)
BOAT = in_boat(FOUR)


def clip(rel, length, loop, pose, curves, event=None):
    """A clip over `pose`: `curves` maps (path, property) to keys given as offsets from the pose
    (flags and properties marked absolute as they are); everything else holds the pose."""
    out = []
    for key, value in pose.items():
        keys = curves.get(key)
        if keys is None:
            out.append(clip_curve(key[0], key[1], [(0, value)], "Constant" if key[1] == "active" else "Smooth"))
        elif key[1] == "active":
            out.append(clip_curve(key[0], key[1], keys, "Constant"))
        else:
            out.append(clip_curve(key[0], key[1], [(t, round(value + v, 4)) for t, v in keys]))
    doc = {"type": "AnimationClip", "_generated": GEN, "length": length, "loop": loop, "curves": out}
    if event:
        # On a looping clip just before the wrap, so each pass calls it once.
        doc["events"] = [{"time": round(length - 0.02, 3) if loop else length, "function": event}]
    write_asset("Animations/Mouse/" + rel, doc)
    return "Animations/Mouse/" + rel


def between(a, b, keys):
    """Offsets from pose `a` that move every property to pose `b` on the timeline `keys`
    [(time, share of the way, extra offsets)]."""
    curves = {}
    for key, va in a.items():
        if key[1] == "active":
            continue
        vb = b[key]
        curves[key] = [(t, share * (vb - va) + extra.get(key, 0)) for t, share, extra in keys]
    return curves


def idle_curves(length=2.4):
    L = length
    return {
        ("Art/Body", "localScale.y"): [(0, 0), (L / 2, 0.035), (L, 0)],
        ("Art/Head", "localPosition.y"): [(0, 0), (L / 2, 0.018), (L, 0)],
        ("Art/Head", "localEulerAngles.z"): [(0, 0), (L / 4, 1.5), (L * 3 / 4, -1.5), (L, 0)],
        ("Art/Head/EarFront", "localEulerAngles.z"): [(0, 0), (1.5, 0), (1.6, -16), (1.7, 5), (1.8, -6), (1.9, 0), (L, 0)],
        ("Art/Head/EarBack", "localEulerAngles.z"): [(0, 0), (1.55, 0), (1.68, 10), (1.85, 0), (L, 0)],
        ("Art/Tail", "localEulerAngles.z"): [(0, 0), (0.8, 7), (1.6, -5), (L, 0)],
        ("Art/Head/Eyelid", "active"): [(0, 0), (2.0, 1), (2.14, 0)],
    }


def variation_curves(n, reach):
    """The four things the mouse does now and then when standing still; `reach` is how far (degrees)
    the near front leg turns up from its posture to get its paw to the tipped head."""
    if n == 1:  # tips its head down to the raised paw and scratches behind its ear
        shake = [(0, 0), (0.3, reach)] + [(0.3 + 0.09 * i, reach + (9 if i % 2 else -5)) for i in range(1, 14)] + \
            [(1.6, reach), (1.9, 0)]
        return 1.9, {
            ("Art/LegFront", "localEulerAngles.z"): shake,
            ("Art/ScratchLeg", "localEulerAngles.z"): shake,
            ("Art/ScratchLeg", "active"): [(0, 0), (0.15, 1), (1.75, 0)],
            ("Art/Head", "localEulerAngles.z"): [(0, 0), (0.3, -30), (1.6, -30), (1.9, 0)],
            ("Art/Head/EarFront", "localEulerAngles.z"): [(0, 0), (0.3, 8)] +
            [(0.3 + 0.09 * i, 8 + (10 if i % 2 else -4)) for i in range(1, 14)] + [(1.6, 8), (1.9, 0)],
            ("Art/Head/Eyelid", "active"): [(0, 0), (0.35, 1), (1.55, 0)],
        }
    if n == 2:  # sniffs the air: nose forward, quick little nods
        nods = [(0, 0), (0.3, -8)] + [(0.3 + 0.12 * i, -8 + (4 if i % 2 else 0)) for i in range(1, 10)] + \
            [(1.6, -8), (1.9, 0)]
        return 1.9, {
            ("Art/Head", "localEulerAngles.z"): nods,
            ("Art/Head", "localPosition.x"): [(0, 0), (0.3, 0.05), (1.6, 0.05), (1.9, 0)],
            ("Art/Head/EarFront", "localEulerAngles.z"): [(0, 0), (0.3, -10), (1.6, -10), (1.9, 0)],
            ("Art/Head/EarBack", "localEulerAngles.z"): [(0, 0), (0.3, -8), (1.6, -8), (1.9, 0)],
        }
    if n == 3:  # a big yawn and a stretch, eyes shut
        return 2.2, {
            ("Art/Head", "localEulerAngles.z"): [(0, 0), (0.5, 22), (1.5, 24), (2.0, 0), (2.2, 0)],
            ("Art/Head", "localPosition.y"): [(0, 0), (0.5, 0.03), (1.5, 0.03), (2.0, 0)],
            ("Art/Body", "localScale.y"): [(0, 0), (0.5, 0.08), (1.5, 0.08), (2.0, 0)],
            ("Art/Tail", "localEulerAngles.z"): [(0, 0), (0.5, 18), (1.5, 18), (2.0, 0)],
            ("Art/Head/Eyelid", "active"): [(0, 0), (0.4, 1), (1.7, 0)],
            ("Art/Head/Mouth", "active"): [(0, 0), (0.45, 1), (1.6, 0)],
        }
    # looks back over its shoulder, then ahead again
    return 2.2, {
        ("Art/Head", "localScale.x"): [(0, 0), (0.35, 0), (0.5, -2), (1.5, -2), (1.65, 0), (2.2, 0)],
        ("Art/Head", "localEulerAngles.z"): [(0, 0), (0.35, 6), (0.5, 6), (1.0, 10), (1.5, 6), (1.65, 6), (2.2, 0)],
        ("Art/Tail", "localEulerAngles.z"): [(0, 0), (0.6, -8), (1.4, 8), (2.2, 0)],
    }


def walk_curves(t=0.32):
    h, q = t / 2, t / 4
    return {
        ("Art/LegFront", "localEulerAngles.z"): [(0, 32), (h, -32), (t, 32)],
        ("Art/LegBackFar", "localEulerAngles.z"): [(0, 32), (h, -32), (t, 32)],
        ("Art/LegBack", "localEulerAngles.z"): [(0, -32), (h, 32), (t, -32)],
        ("Art/LegFrontFar", "localEulerAngles.z"): [(0, -32), (h, 32), (t, -32)],
        ("Art/Body", "localPosition.y"): [(0, 0), (q, 0.05), (h, 0), (h + q, 0.05), (t, 0)],
        ("Art/Body", "localEulerAngles.z"): [(0, -2), (t, -2)],
        ("Art/Head", "localPosition.y"): [(0, 0), (q, 0.04), (h, 0), (h + q, 0.04), (t, 0)],
        ("Art/Head", "localEulerAngles.z"): [(0, -4), (h, -2), (t, -4)],
        ("Art/Head/EarFront", "localEulerAngles.z"): [(0, 12), (h, 6), (t, 12)],
        ("Art/Head/EarBack", "localEulerAngles.z"): [(0, 10), (h, 5), (t, 10)],
        ("Art/Tail", "localEulerAngles.z"): [(0, 12), (q, 20), (h, 12), (h + q, 4), (t, 12)],
    }


def upright_walk_curves(t=0.4):
    """On the hind legs: long strides, the arms swinging against them, a bob on every step."""
    h, q = t / 2, t / 4
    curves = {
        ("Art/LegBack", "localEulerAngles.z"): [(0, -30), (h, 30), (t, -30)],
        ("Art/LegBackFar", "localEulerAngles.z"): [(0, 30), (h, -30), (t, 30)],
        ("Art/LegFront", "localEulerAngles.z"): [(0, 14), (h, -14), (t, 14)],
        ("Art/LegFrontFar", "localEulerAngles.z"): [(0, -14), (h, 14), (t, -14)],
        ("Art/Tail", "localEulerAngles.z"): [(0, 0), (q, 6), (h, 0), (h + q, -6), (t, 0)],
        ("Art/Head/EarFront", "localEulerAngles.z"): [(0, 10), (h, 4), (t, 10)],
        ("Art/Head/EarBack", "localEulerAngles.z"): [(0, 8), (h, 3), (t, 8)],
    }
    for part in ("Body", "Head", "LegFront", "LegFrontFar", "Tail"):
        curves[("Art/" + part, "localPosition.y")] = [(0, 0), (q, 0.04), (h, 0), (h + q, 0.04), (t, 0)]
    return curves


def paddle_curves(t, swing, bob):
    """Dog paddle: front and hind pairs stroking against each other."""
    h, q = t / 2, t / 4
    return {
        ("Art/LegFront", "localEulerAngles.z"): [(0, swing), (h, -swing), (t, swing)],
        ("Art/LegBackFar", "localEulerAngles.z"): [(0, swing), (h, -swing), (t, swing)],
        ("Art/LegBack", "localEulerAngles.z"): [(0, -swing), (h, swing), (t, -swing)],
        ("Art/LegFrontFar", "localEulerAngles.z"): [(0, -swing), (h, swing), (t, -swing)],
        ("Art", "localPosition.y"): [(0, 0), (q, bob), (h, 0), (h + q, bob), (t, 0)],
        ("Art/Tail", "localEulerAngles.z"): [(0, 0), (h, 10), (t, 0)],
        ("Art/Head/EarFront", "localEulerAngles.z"): [(0, 8), (t, 8)],
    }


def rowing_curves(t=0.9):
    """A stroke: lean back pulling the oar through the water, then reach forward again."""
    h = t / 2
    return {
        ("MouseBoat/MouseOar", "localEulerAngles.z"): [(0, -18), (h, 22), (t, -18)],
        ("Art/Body", "localEulerAngles.z"): [(0, -6), (h, 8), (t, -6)],
        ("Art/Head", "localEulerAngles.z"): [(0, -6), (h, 6), (t, -6)],
        ("Art/LegFront", "localEulerAngles.z"): [(0, 20), (h, -14), (t, 20)],
        ("Art/LegFrontFar", "localEulerAngles.z"): [(0, 20), (h, -14), (t, 20)],
        ("Art/Head/EarFront", "localEulerAngles.z"): [(0, 6), (h, 12), (t, 6)],
    }


def boat_clips():
    """Getting in: a hop up out of the water and down onto the seat, the boat shown from the first
    frame (the scene's own boat hides 0.1 s later). Getting out: a hop and a dive behind the boat,
    which stays shown until the scene's boat shows again 1.66 s later."""
    up = {("Art", "localPosition.y"): 0.55}
    jump_in = between(SWIM, BOAT, [(0, 0, {}), (0.25, 0.6, up), (0.5, 1, {}), (0.6, 1, {})])
    jump_in[("MouseBoat", "active")] = [(0, 1)]
    jump_in[("MouseBoat/MouseOar", "active")] = [(0, 1)]
    dive = {("Art", "localEulerAngles.z"): -70, ("Art", "localPosition.y"): -0.3}
    jump_out = between(BOAT, SWIM, [(0, 0, {}), (0.3, 0.3, {("Art", "localPosition.y"): 0.5}),
                                    (0.65, 0.8, dive), (1.1, 1, {}), (1.66, 1, {})])
    jump_out[("MouseBoat", "active")] = [(0, 1)]
    jump_out[("MouseBoat/MouseOar", "active")] = [(0, 1)]
    return {"BoatJumpIn": clip("BoatJumpIn", 0.6, False, SWIM, jump_in),
            "BoatJumpOut": clip("BoatJumpOut", 1.66, False, BOAT, jump_out)}


def upright_lens_pose():
    """Upright, the magnifier goes to the paw of an arm raised toward the eye: the glass sits before
    the eye as it does on four legs, and the arm points at the handle's end."""
    rest = rest_positions()
    pose = dict(UPRIGHT)
    four_eye = (rest["Head"][0] + 0.32, rest["Head"][1] + 0.23)  # the eye, from the neck, on four legs
    head = (UPRIGHT[("Art/Head", "localPosition.x")], UPRIGHT[("Art/Head", "localPosition.y")])
    eye = rotate((0.32, 0.23), UPRIGHT[("Art/Head", "localEulerAngles.z")])
    shift = (head[0] + eye[0] - four_eye[0], head[1] + eye[1] - four_eye[1])
    paw = (rest["Magnifier"][0] + shift[0], rest["Magnifier"][1] + shift[1])
    pose[("Art/Magnifier", "localPosition.x")] = round(paw[0], 4)
    pose[("Art/Magnifier", "localPosition.y")] = round(paw[1], 4)
    hip = (UPRIGHT[("Art/LegFront", "localPosition.x")], UPRIGHT[("Art/LegFront", "localPosition.y")])
    # The leg hangs along -y at 0 degrees; this angle points it from the hip at the paw.
    reach = math.degrees(math.atan2(paw[0] - hip[0], -(paw[1] - hip[1])))
    return pose, round(reach - UPRIGHT[("Art/LegFront", "localEulerAngles.z")], 1)


def lens_clips(suffix, pose, raised):
    """The magnifier pose: the front paw comes up with the magnifier before the eye (LensUp), stays
    there with a little sway (LensHold) and goes down again (LensDown). `raised`: degrees the near
    front leg turns from its posture to hold the handle's end."""
    on = {("Art/Magnifier", "active"): [(0, 1)]}
    up = clip("LensUp" + suffix, 0.3, False, pose, {**on,
        ("Art/Magnifier", "localScale.x"): [(0, -0.6), (0.3, 0)],
        ("Art/Magnifier", "localScale.y"): [(0, -0.6), (0.3, 0)],
        ("Art/LegFront", "localEulerAngles.z"): [(0, 0), (0.3, raised)],
        ("Art/Head", "localEulerAngles.z"): [(0, 0), (0.3, 3)]})
    hold = clip("LensHold" + suffix, 2.0, True, pose, {**on,
        ("Art/Magnifier", "localEulerAngles.z"): [(0, 0), (0.7, 3), (1.4, -2), (2.0, 0)],
        ("Art/LegFront", "localEulerAngles.z"): [(0, raised), (0.7, raised + 3), (1.4, raised - 2), (2.0, raised)],
        ("Art/Head", "localEulerAngles.z"): [(0, 3), (1.0, 5), (2.0, 3)],
        ("Art/Head", "localPosition.y"): [(0, 0), (1.0, 0.015), (2.0, 0)],
        ("Art/Body", "localScale.y"): [(0, 0), (1.0, 0.03), (2.0, 0)],
        ("Art/Head/EarFront", "localEulerAngles.z"): [(0, 6), (2.0, 6)]})
    down = clip("LensDown" + suffix, 0.25, False, pose, {
        ("Art/Magnifier", "active"): [(0, 1), (0.25, 0)],
        ("Art/Magnifier", "localScale.x"): [(0, 0), (0.25, -0.6)],
        ("Art/Magnifier", "localScale.y"): [(0, 0), (0.25, -0.6)],
        ("Art/LegFront", "localEulerAngles.z"): [(0, raised), (0.25, 0)],
        ("Art/Head", "localEulerAngles.z"): [(0, 3), (0.25, 0)],
        ("Art/Head/EarFront", "localEulerAngles.z"): [(0, 6), (0.25, 0)]})
    return up, hold, down


def lens_states(stance, clips):
    """LensUp, LensHold and LensDown of one posture (names with a 2 when upright)."""
    suffix = "" if stance == 0 else "2"
    walk, idle = ("Walk", "Idle") if stance == 0 else ("Walk2", "Idle2")
    up, hold, down = clips
    leave = [when_lupa("LensDown" + suffix, False), to(walk, WALKING)]
    return [
        state("LensUp" + suffix, up, leave + [after("LensHold" + suffix)]),
        state("LensHold" + suffix, hold, leave, behaviours=[{"type": "MouseLensState"}]),
        state("LensDown" + suffix, down, [when_lupa("LensUp" + suffix, True), to(walk, WALKING), after(idle)]),
    ]


def to(dest, conditions, duration=0):
    return {"destination": dest, "duration": duration,
            "conditions": [{"mode": m, "parameter": p, "threshold": v} for m, p, v in conditions]}


def after(dest):
    return {"destination": dest, "duration": 0, "hasExitTime": True, "exitTime": 1, "conditions": []}


def when_lupa(dest, lupa, opened=None):
    conditions = [("If" if lupa else "IfNot", "lupa", 0)]
    if opened is not None:
        conditions.append(("If" if opened else "IfNot", "lupaOpened", 0))
    return to(dest, conditions)


STANCE_IDLE = {0: "Idle", 1: "Idle2", 2: "Swim"}
WALKING = [("Greater", "speed", 0.5)]
STOPPED = [("Less", "speed", 0.5)]


def leave_stance(own):
    """To the idle of whichever posture "stance" asks for, when it is not this one."""
    return [to(idle, [("Equals", "stance", s)]) for s, idle in STANCE_IDLE.items() if s != own]


def state(name, clip_asset, transitions, **extra):
    return {"name": name, "clip": clip_asset, "transitions": transitions, **extra}


def land_states(stance, idle, walk, variations):
    """Idle, walk and the four variations of one posture on land."""
    name, walk_name = STANCE_IDLE[stance], "Walk" if stance == 0 else "Walk2"
    prefix = "IdleVar" if stance == 0 else "Idle2Var"
    out_of = leave_stance(stance)
    go = to(walk_name, WALKING)
    suffix = "" if stance == 0 else "2"
    start_lens = [when_lupa("LensHold" + suffix, True, True), when_lupa("LensUp" + suffix, True, False)]
    picks = [to(f"{prefix}{n}", [("Greater", "idleVar", n - 0.5), ("Less", "idleVar", n + 0.5)])
             for n in range(1, 5)]
    states = [state(name, idle, [go] + out_of + start_lens + picks)]
    for n, asset in enumerate(variations, 1):
        states.append(state(f"{prefix}{n}", asset, [go] + out_of + start_lens + [after(name)]))
    walking = [to(name, STOPPED)] + out_of
    if stance == 0:
        states.append(state("Walk", walk, walking + [to("Climb", [("Less", "xSpeed", 0.9), ("Greater", "xSpeed", -0.9)])],
                            tag="walking"))
        states.append(state("Climb", walk, walking + [to("Walk", [("Greater", "xSpeed", 0.9)]),
                                                      to("Walk", [("Less", "xSpeed", -0.9)])],
                            speed=1.35, tag="walking"))
    else:
        states.append(state(walk_name, walk, walking, tag="walking"))
    return states


def animations():
    """Every clip of the mouse and its state machine."""
    # On four legs the paw comes up from the ground; upright it is already at the chest.
    variations = {stance: [clip(f"{prefix}{n}", length, False, pose, curves, "IdleFinished")
                           for n in range(1, 5)
                           for length, curves in [variation_curves(n, reach)]]
                  for stance, pose, prefix, reach in ((0, FOUR, "IdleVar", 122), (1, UPRIGHT, "Idle2Var", 70))}
    idle = clip("Idle", 2.4, True, FOUR, idle_curves(), "IdleFinished")
    idle2 = clip("Idle2", 2.4, True, UPRIGHT, idle_curves(), "IdleFinished")
    walk = clip("Walk", 0.32, True, FOUR, walk_curves())
    walk2 = clip("Walk2", 0.4, True, UPRIGHT, upright_walk_curves())
    swim = clip("Swim", 1.2, True, SWIM, paddle_curves(1.2, 18, 0.03))
    swim_move = clip("SwimMove", 0.5, True, SWIM, paddle_curves(0.5, 40, 0.04))
    sit = clip("InBoat", 2.0, True, BOAT, {("Art/Body", "localScale.y"): [(0, 0), (1.0, 0.03), (2.0, 0)],
                                            ("MouseBoat", "localPosition.y"): [(0, 0), (1.0, 0.02), (2.0, 0)],
                                            ("Art", "localPosition.y"): [(0, 0), (1.0, 0.02), (2.0, 0)]})
    row = clip("Row", 0.9, True, BOAT, rowing_curves())
    boat = boat_clips()
    states = land_states(0, idle, walk, variations[0]) + land_states(1, idle2, walk2, variations[1]) + \
        lens_states(0, lens_clips("", FOUR, 100)) + lens_states(1, lens_clips("2", *upright_lens_pose())) + [
        state("Swim", swim, [to("SwimMove", WALKING)] + leave_stance(2)),
        state("SwimMove", swim_move, [to("Swim", STOPPED)] + leave_stance(2), tag="walking"),
        state("BoatJumpIn", boat["BoatJumpIn"], [after("InBoat")]),
        state("InBoat", sit, [to("Row", WALKING)]),
        state("Row", row, [to("InBoat", STOPPED)], tag="walking"),
        state("BoatJumpOut", boat["BoatJumpOut"], [after("Swim")]),
    ]
    boat_triggers = [to("BoatJumpIn", [("If", "BoatIn", 0)]), to("BoatJumpOut", [("If", "BoatOut", 0)])]
    controller = {
        "type": "AnimatorController", "_generated": GEN,
        "_note": "speed: 1 while moving; xSpeed: x of the direction. Steep slopes (|xSpeed| < 0.9) play the "
                 "four-legged walk faster, as a scramble. stance: 0 four legs, 1 upright, 2 swimming; the "
                 "forest never sets it. No cross-fades: blending starts from the transforms' angles, read back as "
                 "0..360, and a blend from 328 toward -32 would swing a leg the long way round.",
        "_idle": "idleVar 1..4 picks a variation (scratching an ear, sniffing, a yawn, looking back); every idle "
                 "clip ends in IdleFinished, which draws the next one.",
        "_lens": "lupa: the player holds the lens, so the mouse raises its own magnifier (LensUp) and holds "
                 "it (LensHold, whose MouseLensState sets lupaOpened); a walk meanwhile lowers it, and back in Idle "
                 "with lupaOpened still set it is held again at once. Letting go clears both and lowers it. "
                 "Upright the same with LensUp2, LensHold2, LensDown2; swimming and in the boat the lens is "
                 "left to the player.",
        "_boat": "BoatIn: hop into the boat, sit (InBoat) and row while moving (Row); BoatOut: dive back into "
                 "the water (Swim). In the boat the posture is left alone.",
        "parameters": [{"name": "speed", "type": "Float"}, {"name": "xSpeed", "type": "Float"},
                       {"name": "idleVar", "type": "Float"}, {"name": "stance", "type": "Int", "defaultInt": 0},
                       {"name": "lupa", "type": "Bool"}, {"name": "lupaOpened", "type": "Bool"},
                       {"name": "BoatIn", "type": "Trigger"}, {"name": "BoatOut", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states,
                    "anyStateTransitions": boat_triggers}],
    }
    write_asset("Animations/Mouse/Mouse", controller)
