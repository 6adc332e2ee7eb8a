// Culling: the camera's visible box and the groups that switch their targets
// on and off with it — the overlap test at the edges, the first frame, the
// box recomputed when the camera moved since it was computed, targets left
// alone while the result holds, empty lists and entries.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraCulling.h"
#include "game/camera/GameCamera.h"
#include "game/camera/ObjectGroupCulling.h"

namespace game {
namespace {

using engine::Bounds;
using engine::Vector3;

// Every ordered comparison with NaN is false. An overlap test that looks for proof of being
// outside would therefore call such a box visible; the cases below demand the opposite.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Fixture with one camera at z -10 that carries the culling component. The world owns all objects;
// camera and culling are plain pointers into it, filled in by the constructor body after the
// members are initialised.
class CullingTest : public ::testing::Test {
 protected:
  CullingTest() {
    auto& go = world.CreateGameObject("Main Camera");
    go.GetTransform().SetPosition({0, 0, -10});
    camera = &go.AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    camera->aspect = 2;  // the view is x -10..10, y -5..5
    go.AddComponent<GameCamera>();
    culling = &go.AddComponent<CameraCulling>();
  }
  /// A group at `position` with a box of half-size `extents` and one target.
  ObjectGroupCulling& Group(Vector3 position, Vector3 extents = {1, 1, 1}, const char* name = "Group") {
    auto& go = world.CreateGameObject(name);
    go.GetTransform().SetPosition(position);
    auto& group = go.AddComponent<ObjectGroupCulling>();
    group.bounds.extents = extents;
    // The target is an object of its own and not a child, so switching it off leaves the group
    // active and able to switch it on again.
    auto& target = world.CreateGameObject(std::string(name) + " target");
    group.targets.emplace_back(&target);
    return group;
  }
  // Looks at the first entry only, which must not be an empty reference.
  static bool TargetActive(const ObjectGroupCulling& g) { return g.targets[0]->IsActiveSelf(); }
  void Frame() { world.Step(1.0f / 60); }

  engine::World world{{.logToStderr = false}};
  engine::Camera* camera = nullptr;
  CameraCulling* culling = nullptr;
};

TEST_F(CullingTest, VisibleBoxIsTheOrthographicView) {
  const Bounds& box = culling->frustumBounds();
  // The box reaches from 0.3 to 1000 in front of the camera at z -10, which makes it 999.7 deep
  // with its centre at z 490.15.
  EXPECT_EQ(box.center, (Vector3{0, 0, -10 + (0.3f + 1000) / 2}));
  EXPECT_EQ(box.Size(), (Vector3{20, 10, 1000 - 0.3f}));
  camera->GetTransform().SetPosition({30, 4, -10});
  camera->orthographicSize = 6;
  // Moving the camera leaves the stored box as it was; frustumBounds() compares and recomputes
  // when it is read.
  EXPECT_EQ(culling->StoredFrustumBounds().center.x, 0) << "not refreshed until read";
  // Size 6 with aspect 2 gives half sizes 12 and 6, so the corner is (18, -2). The z value is
  // compared with itself, which leaves only x and y tested.
  EXPECT_EQ(culling->frustumBounds().Min(), (Vector3{30 - 12, 4 - 6, culling->frustumBounds().Min().z}));
  camera->aspect = 1;
  EXPECT_EQ(culling->frustumBounds().Size().x, 12) << "an aspect change refreshes too";
}

struct OverlapCase {
  const char* name;
  Bounds box;
  bool visible;
};

TEST_F(CullingTest, OverlapTest) {
  // Edges count as overlap: a box centred at x 11 with half size 1 starts at 10, exactly on the
  // view's right edge, and is visible; at 11.001 it is not. The box covering the view has no
  // corner inside it, so testing corners alone would miss it.
  const OverlapCase cases[] = {
      {"inside", {{0, 0, 0}, {1, 1, 1}}, true},
      {"touching the right edge", {{11, 0, 0}, {1, 1, 1}}, true},
      {"touching the top corner", {{11, 6, 0}, {1, 1, 1}}, true},
      {"just right of the view", {{11.001f, 0, 0}, {1, 1, 1}}, false},
      {"just below", {{0, -6.001f, 0}, {1, 1, 1}}, false},
      {"covering the whole view", {{0, 0, 0}, {100, 100, 1}}, true},
      {"depth ignored", {{0, 0, 5000}, {1, 1, 1}}, true},
      {"NaN x", {{kNaN, 0, 0}, {1, 1, 1}}, false},
      {"NaN extents", {{0, 0, 0}, {1, kNaN, 1}}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(culling->CheckFrustum(c.box), c.visible) << c.name;
  auto& go = world.CreateGameObject("Placed");
  go.GetTransform().SetPosition({20, 0, 0});
  EXPECT_FALSE(culling->CheckFrustum(go.GetTransform(), {{0, 0, 0}, {1, 1, 1}}));
  Bounds offset{{-9, 0, 0}, {1, 1, 1}};
  // The placement is added to the box's own centre: 20 - 9 = 11, so the box starts at x 10 and
  // touches the view.
  EXPECT_TRUE(culling->CheckFrustum(go.GetTransform(), offset)) << "centre offset from the placement";
  EXPECT_EQ(offset.center.x, -9) << "the box passed in is a copy";
}

TEST_F(CullingTest, FirstFrameShowsGroupsInViewAndHidesTheRest) {
  // This box spans x 4 to 6 and y 1 to 3. A visible box still empty at the origin on the first
  // frame would miss it and hide the group.
  auto& inView = Group({5, 2, 0}, {1, 1, 1}, "InView");
  auto& far = Group({40, 0, 0}, {1, 1, 1}, "Far");
  Frame();
  EXPECT_TRUE(inView.inFrustum);
  EXPECT_TRUE(TargetActive(inView)) << "in the first picture, though the origin is outside its box";
  EXPECT_FALSE(far.inFrustum);
  EXPECT_FALSE(TargetActive(far));
}

TEST_F(CullingTest, GroupsFollowTheCameraAndLeaveTargetsAloneWhileTheResultHolds) {
  auto& far = Group({40, 0, 0});
  Frame();
  ASSERT_FALSE(TargetActive(far));
  far.targets[0]->SetActive(true);  // other code switches it on
  Frame();
  EXPECT_TRUE(TargetActive(far)) << "an unchanged result does not touch the targets";

  // Put back to hidden first, so that the target can only come on again through the group's own
  // change of result.
  far.targets[0]->SetActive(false);
  // The group's box spans x 39 to 41, inside the new view. It must be tested against the moved
  // camera in this same frame, or it would appear one frame late.
  camera->GetTransform().SetPosition({32, 0, -10});  // a teleport: x 22..42
  Frame();
  EXPECT_TRUE(far.inFrustum);
  EXPECT_TRUE(TargetActive(far)) << "shown on the frame the camera arrives";
  camera->GetTransform().SetPosition({0, 0, -10});
  Frame();
  EXPECT_FALSE(TargetActive(far));
}

TEST_F(CullingTest, EmptyListsNeverTestAndEmptyEntriesAreSkipped) {
  auto& go = world.CreateGameObject("Empty");
  auto& empty = go.AddComponent<ObjectGroupCulling>();
  auto& holes = Group({40, 0, 0}, {1, 1, 1}, "Holes");
  // The empty reference goes in front, so the real target moves to index 1 and the loop has to
  // pass the gap to reach it.
  holes.targets.insert(holes.targets.begin(), engine::Ref<engine::GameObject>());
  Frame();
  EXPECT_FALSE(empty.inFrustum) << "an empty list never tests, though its box is in view";
  EXPECT_FALSE(holes.targets[1]->IsActiveSelf()) << "the other entries are still switched";
}

TEST_F(CullingTest, BoxFollowsPositionOnly) {
  // The box spans x 11.5 to 13.5, outside the view's edge at 10. Scaled by 4 it would start at 8.5
  // and count as visible.
  auto& group = Group({12.5f, 0, 0});
  group.GetTransform().SetLocalScale({4, 4, 4});
  group.GetTransform().SetLocalEulerAngles({0, 0, 45});
  Frame();
  EXPECT_FALSE(group.inFrustum) << "scale and rotation do not grow the box";
}

TEST_F(CullingTest, Snapshot) {
  Group({0, 0, 0}, {1, 1, 1}, "Near");
  Group({40, 0, 0}, {1, 1, 1}, "Far");
  Frame();
  const auto j = ObjectGroupCulling::SnapshotJson(world);
  // The snapshot's box has x and y only. nlohmann compares integers and floats by value, so -10
  // matches -10.0.
  EXPECT_EQ(j["box"]["min"], nlohmann::json({-10, -5}));
  EXPECT_EQ(j["box"]["max"], nlohmann::json({10, 5}));
  ASSERT_EQ(j["groups"].size(), 2u);
  // The groups are expected in the order they were created.
  EXPECT_EQ(j["groups"][0], nlohmann::json({{"name", "Near"}, {"inFrustum", true}, {"targetsActive", true}}));
  EXPECT_EQ(j["groups"][1], nlohmann::json({{"name", "Far"}, {"inFrustum", false}, {"targetsActive", false}}));
}

}  // namespace
}  // namespace game
