/*
 * Checks how objects in a parent tree are placed, moved between parents, ordered and searched.
 * Each test builds a small tree in a world of its own, changes it through Transform or GameObject,
 * and reads the result back at once without running a frame. Local and world values are compared
 * in both directions, so a change to the order of scale, rotation and translation shows up here.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace {
// Compares with a tolerance, because rotations in float leave small remainders where the exact
// result is 0.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(TransformTest, WorldPlacementThroughParents) {
  World w({.logToStderr = false});
  auto& p = w.CreateGameObject("p");
  auto& c = w.CreateGameObject("c", &p);
  p.GetTransform().SetLocalPosition({10, 0, 0});
  p.GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
  p.GetTransform().SetLocalScale({2, 2, 1});
  c.GetTransform().SetLocalPosition({1, 0, 5});
  // Scale first, then rotation, then position: (1, 0, 5) scaled by (2, 2, 1) is (2, 0, 5), turned
  // by 90 degrees about z it is (0, 2, 5), and moved by (10, 0, 0) it is (10, 2, 5).
  ExpectNear(c.GetTransform().GetPosition(), {10, 2, 5});
  ExpectNear(c.GetTransform().InverseTransformPoint({10, 2, 5}), {0, 0, 0});
  c.GetTransform().SetPosition({10, 4, 5});
  // The same steps undone: (10, 4, 5) less the parent's position is (0, 4, 5), turned back (4, 0,
  // 5), and divided by the scale (2, 0, 5).
  ExpectNear(c.GetTransform().GetLocalPosition(), {2, 0, 5});
  EXPECT_NEAR(c.GetTransform().GetEulerAngles().z, 90, 1e-3f);
}

TEST(TransformTest, ReparentKeepingOrNotKeepingWorldPlacement) {
  World w({.logToStderr = false});
  auto& a = w.CreateGameObject("a");
  auto& b = w.CreateGameObject("b");
  auto& c = w.CreateGameObject("c");
  a.GetTransform().SetPosition({5, 5, 0});
  c.GetTransform().SetPosition({1, 1, 0});
  c.GetTransform().SetParent(&a.GetTransform(), true);
  ExpectNear(c.GetTransform().GetPosition(), {1, 1, 0});
  ExpectNear(c.GetTransform().GetLocalPosition(), {-4, -4, 0});
  c.GetTransform().SetParent(&b.GetTransform(), false);
  // Without keeping the world placement, the local (-4, -4, 0) stays as it is; b is at the origin,
  // so the same numbers become the world position.
  ExpectNear(c.GetTransform().GetPosition(), {-4, -4, 0});
  EXPECT_EQ(a.GetChildCount(), 0);
  EXPECT_EQ(b.GetChild(0), &c);
}

TEST(TransformTest, FindByPathAndSiblingOrder) {
  World w({.logToStderr = false});
  auto& root = w.CreateGameObject("root");
  auto& a = w.CreateGameObject("a", &root);
  auto& b = w.CreateGameObject("b", &root);
  auto& deep = w.CreateGameObject("deep", &a);
  EXPECT_EQ(root.Find("a/deep"), &deep);
  EXPECT_EQ(root.Find("b"), &b);
  EXPECT_EQ(root.Find("a/missing"), nullptr);
  b.SetSiblingIndex(0);
  EXPECT_EQ(root.GetChild(0), &b);
  EXPECT_EQ(a.GetSiblingIndex(), 1);
  b.GetTransform().SetAsLastSibling();
  EXPECT_EQ(root.GetChild(1), &b);
}

// The object holding the Marker is itself inactive; passing true makes the searches include it.
TEST(TransformTest, QueriesSkipInactiveUnlessAsked) {
  World w({.logToStderr = false});
  struct Marker : Component {};
  auto& root = w.CreateGameObject("root");
  auto& hidden = w.CreateGameObject("hidden", &root);
  hidden.AddComponent<Marker>();
  hidden.SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
  EXPECT_NE(root.GetComponentInChildren<Marker>(true), nullptr);
  EXPECT_EQ(w.FindObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(w.FindObjectsOfType<Marker>(true).size(), 1u);
}
