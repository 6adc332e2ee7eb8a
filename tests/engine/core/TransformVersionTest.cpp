// The change count of a Transform: every change of its own placement, of any
// parent above it, and of its parent itself raises it; reads and changes
// elsewhere leave it alone.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"

using namespace engine;

namespace {

struct Tree {
  World world{{.logToStderr = false}};
  GameObject& root = world.CreateGameObject("root");
  GameObject& mid = world.CreateGameObject("mid", &root);
  GameObject& leaf = world.CreateGameObject("leaf", &mid);
  GameObject& sibling = world.CreateGameObject("sibling", &root);
  GameObject& busy = world.CreateGameObject("busy");  // a separate root with many changes behind it
  Tree() {
    for (int i = 0; i < 100; ++i) busy.GetTransform().SetLocalPosition({static_cast<float>(i), 0, 0});
  }
};

}  // namespace

TEST(TransformVersionTest, ChangesHereOrAboveRaiseTheCount) {
  struct Case {
    const char* name;
    std::function<void(Tree&)> change;
  };
  const Case cases[] = {
      {"own position, same value", [](Tree& t) { t.leaf.GetTransform().SetLocalPosition({}); }},
      {"own world position", [](Tree& t) { t.leaf.GetTransform().SetPosition({1, 2, 3}); }},
      {"own rotation", [](Tree& t) { t.leaf.GetTransform().SetEulerAngles({0, 0, 30}); }},
      {"own scale", [](Tree& t) { t.leaf.GetTransform().SetLocalScale({2, 2, 1}); }},
      {"parent moves", [](Tree& t) { t.mid.GetTransform().Translate({1, 0, 0}); }},
      {"grandparent turns", [](Tree& t) { t.root.GetTransform().SetLocalEulerAngles({0, 0, 90}); }},
      {"new parent with a lower count, world kept",
       [](Tree& t) { t.leaf.GetTransform().SetParent(&t.sibling.GetTransform(), true); }},
      {"new parent with a lower count, local kept",
       [](Tree& t) { t.leaf.GetTransform().SetParent(&t.sibling.GetTransform(), false); }},
      {"to the scene root", [](Tree& t) { t.leaf.GetTransform().SetParent(nullptr, false); }},
      {"parent moves to a busy root", [](Tree& t) { t.mid.GetTransform().SetParent(&t.busy.GetTransform(), false); }},
      {"parent's Transform replaced", [](Tree& t) { t.mid.ReplaceTransform<Transform>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tree t;
    // Changes above the leaf first, so that its new place may sum to less.
    t.root.GetTransform().SetLocalPosition({5, 0, 0});
    t.mid.GetTransform().SetLocalPosition({0, 5, 0});
    t.mid.GetTransform().SetLocalPosition({0, 6, 0});
    const std::uint64_t before = t.leaf.GetTransform().GetChangeCount();
    c.change(t);
    const std::uint64_t after = t.leaf.GetTransform().GetChangeCount();
    EXPECT_GT(after, before);
    // And it keeps growing from there.
    t.leaf.GetTransform().SetLocalPosition({0, 0, 1});
    EXPECT_GT(t.leaf.GetTransform().GetChangeCount(), after);
  }
}

TEST(TransformVersionTest, ReadsAndChangesElsewhereLeaveTheCount) {
  Tree t;
  Transform& leaf = t.leaf.GetTransform();
  const std::uint64_t before = leaf.GetChangeCount();
  (void)leaf.GetPosition();
  (void)leaf.GetRotation();
  (void)leaf.GetLossyScale();
  (void)leaf.TransformPoint({1, 1, 0});
  t.sibling.GetTransform().SetPosition({9, 9, 0});
  t.busy.GetTransform().SetPosition({9, 9, 0});
  EXPECT_EQ(leaf.GetChangeCount(), before);
  // A parent's count shows below, not above.
  const std::uint64_t rootBefore = t.root.GetTransform().GetChangeCount();
  leaf.SetLocalPosition({3, 0, 0});
  EXPECT_EQ(t.root.GetTransform().GetChangeCount(), rootBefore);
}
