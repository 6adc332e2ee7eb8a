import unittest

import make_forest as mf
from content_json import Ids

# art/forest/tree_oak is 6.5 x 9 units, its pivot at the middle of its foot.
OAK = "art/forest/tree_oak"


def sprite(ids, name, x, y=0.0, asset=OAK, **extra):
    e = {"id": ids(), "name": name, "position": [x, y, 0],
         "components": [{"type": "SpriteRenderer", "id": ids(), "sprite": {"asset": asset}}]}
    e.update(extra)
    return e


def mover(ids, name, points, target):
    spline_id = ids()
    return {"id": ids(), "name": name, "position": [0, 0, 0], "components": [
        {"type": "BezierSpline", "id": spline_id, "wrapMode": 1,
         "points": [{"position": [x, y, 0], "handleIn": [0, 0, 0], "handleOut": [0, 0, 0]} for x, y in points]},
        {"type": "MovingObject", "id": ids(), "spline": {"ref": spline_id}, "targetTransform": {"ref": target["id"]}}],
        "children": [target]}


def run(objects):
    """The groups the pass adds: {name: (box (x0, y0, x1, y1), set of target ids)}."""
    ids = Ids()
    ids.n = 1000
    objects.insert(0, {"id": 1, "name": "Main Camera", "components": [{"type": "Camera"}]})
    mf.culling_groups(ids, objects)
    assert {"type": "CameraCulling"} in objects[0]["components"]
    groups = {}
    for g in next(o for o in objects if o.get("name") == "Culling")["children"]:
        (cx, cy), comp = g["position"][:2], g["components"][0]
        ex, ey = comp["bounds"]["extents"][:2]
        groups[g["name"]] = ((cx - ex, cy - ey, cx + ex, cy + ey), {t["ref"] for t in comp["targets"]})
    return groups


def group_of(groups, entry):
    return next((n for n, (_, targets) in groups.items() if entry["id"] in targets), None)


def holds(box, inner):
    return box[0] <= inner[0] and box[1] <= inner[1] and box[2] >= inner[2] and box[3] >= inner[3]


class CullingGroupsTest(unittest.TestCase):
    def test_strips_by_x_hold_their_pictures(self):
        ids = Ids()
        trees = [sprite(ids, f"Tree_{k}", x) for k, x in enumerate([3, 12, 47, 51, 95])]
        groups = run([{"id": ids(), "name": "Trees", "children": trees}])
        self.assertEqual(sorted(groups), ["Culling_00", "Culling_01", "Culling_04", "Culling_05", "Culling_09"])
        for tree in trees:
            x = tree["position"][0]
            self.assertTrue(holds(groups[group_of(groups, tree)][0], (x - 3.25, 0, x + 3.25, 9)), tree["name"])

    def test_placement_of_groups_is_applied(self):
        ids = Ids()
        tree = sprite(ids, "Tree", 1, 1, scale=2, rotation=90)
        groups = run([{"id": ids(), "name": "Hill", "position": [40, 2, 0], "children": [tree]}])
        # Turned a quarter left and doubled about its foot at (41, 3): 18 wide to the left, 13 high.
        self.assertEqual(group_of(groups, tree), "Culling_03")
        self.assertTrue(holds(groups["Culling_03"][0], (23, -3.5, 41, 9.5)))

    def test_a_mover_is_kept_with_its_target_and_its_box_holds_the_whole_path(self):
        ids = Ids()
        bird = sprite(ids, "Bird", 0, 0)
        path = mover(ids, "BirdPath", [(2, 10), (28, 14)], bird)
        groups = run([{"id": ids(), "name": "Life", "children": [path]}])
        name = group_of(groups, path)
        self.assertIsNotNone(name)
        self.assertTrue(holds(groups[name][0], (2 - 3.25, 10, 28 + 3.25, 14 + 9)))
        self.assertNotIn(bird["id"], groups[name][1], "the target is switched with its mover's object")

    def test_objects_that_name_each_other_share_a_group(self):
        ids = Ids()
        hedgehog = sprite(ids, "Hedgehog", 80)
        run_path = mover(ids, "HedgehogRun", [(80, 0), (60, 0)], hedgehog)
        sensor = {"id": ids(), "name": "HedgehogSensor", "position": [15, 0, 0], "components": [
            {"type": "BoxCollider2D", "size": [2, 2], "isTrigger": True},
            {"type": "CollisionTrigger", "onTriggerEnter": [{"target": run_path["components"][1]["id"],
                                                             "method": "ActivateMovement"}]}]}
        groups = run([run_path, sensor])
        name = group_of(groups, sensor)
        self.assertEqual(name, group_of(groups, run_path))
        self.assertTrue(holds(groups[name][0], (14, -1, 83.25, 9)))

    def test_animated_pictures_get_room_to_move(self):
        ids = Ids()
        seed = sprite(ids, "Seed", 30, 5)
        seed["components"].append({"type": "FloatingAnimation", "yAmplitude": 1.5, "yFrequency": 0.5})
        groups = run([seed])
        # Turned any way about its foot (radius 9.56) and bobbing 1.5 up and down.
        self.assertTrue(holds(groups[group_of(groups, seed)][0], (30 - 9.56, 5 - 9.56 - 1.5, 30 + 9.56, 5 + 9.56 + 1.5)))

    def test_what_must_stay_active_is_never_a_target(self):
        ids = Ids()
        creature = sprite(ids, "Owl", 10)
        creature["children"] = [{"id": ids(), "name": "OwlMark", "components": [{"type": "LensMarker"}]}]
        hidden = sprite(ids, "Hidden", 20, active=False)
        prefab = {"id": ids(), "template": "Prefabs/Game/Mouse", "position": [5, 0, 0]}
        cursor = sprite(ids, "CursorImage", 0, layer=mf.UI_LAYER)
        unmeasured = sprite(ids, "Unknown", 40, asset="art/forest/no_such_picture")
        armchair = sprite(ids, "Armchair", 7)
        intro = {"id": ids(), "name": "Intro", "components": [{"type": "IntroController", "mouse": {"ref": armchair["id"]}}]}
        plain = sprite(ids, "Bush", 60)
        groups = run([creature, hidden, prefab, cursor, unmeasured, armchair, intro, plain])
        for entry in (creature, hidden, prefab, cursor, unmeasured, armchair, intro):
            self.assertIsNone(group_of(groups, entry), entry.get("name"))
        self.assertEqual(group_of(groups, plain), "Culling_06")


if __name__ == "__main__":
    unittest.main()
