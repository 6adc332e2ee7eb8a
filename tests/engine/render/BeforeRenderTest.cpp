// Before-render listeners: who is called, in which order, and that what they
// change is what the cameras cull and draw in the same frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/IBeforeRenderListener.h"

namespace engine::test {
namespace {

// 160 x 120 pixels, ortho size 7.5: one world unit is 8 pixels, the origin at pixel (80, 60).
constexpr float kOrtho = 7.5f;

// Records both callbacks in one shared list, LateUpdate with a suffix and OnBeforeRender as the
// bare object name, so a single comparison checks who ran and in which phase. The list must be set
// before the first frame, since both callbacks write through the pointer.
struct Probe : Component, IBeforeRenderListener {
  std::vector<std::string>* calls = nullptr;
  std::function<void()> action;
  void LateUpdate() override { calls->push_back(GetName() + ".LateUpdate"); }
  void OnBeforeRender() override {
    // Recorded before the action runs, so a listener whose action throws still leaves its entry.
    calls->push_back(GetName());
    if (action) action();
  }
};

using BeforeRender = RenderFixture;

TEST_F(BeforeRender, CalledInHierarchyOrderAfterLateUpdateForEnabledActiveComponentsOnly) {
  std::vector<std::string> calls;
  auto probe = [&](const std::string& name, GameObject* parent = nullptr) -> Probe& {
    auto& p = world.CreateGameObject(name, parent).AddComponent<Probe>();
    p.calls = &calls;
    return p;
  };
  Probe& root = probe("root");
  probe("child", &root.GetGameObject());
  probe("disabled").SetEnabled(false);
  probe("inactive").GetGameObject().SetActive(false);
  // The parent is switched off after its child was added. The child itself stays active and
  // enabled, so its absence from the list shows that the parents' state counts.
  Probe& inactiveParent = probe("inactiveParent");
  probe("underInactive", &inactiveParent.GetGameObject());
  inactiveParent.GetGameObject().SetActive(false);
  probe("second");
  Frame();
  // The three LateUpdate entries come before the first bare name: the before-render calls start
  // once the whole LateUpdate phase is over, not object by object.
  EXPECT_EQ(calls, (std::vector<std::string>{"root.LateUpdate", "child.LateUpdate", "second.LateUpdate", "root",
                                             "child", "second"}));
}

TEST_F(BeforeRender, WhatAListenerMovesIsCulledAndDrawnInTheSameFrame) {
  AddCamera("Main", kOrtho);
  // The view reaches 7.5 * 160 / 120 = 10 units to each side, so at x = 40 the sprite is far
  // outside it. It can be visible in this frame only if culling happens after the listener has
  // moved it.
  auto& sprite = AddSprite("s", SolidSprite({{1, 0, 0, 1}}), {40, 0, 0});
  auto& p = sprite.GetGameObject().AddComponent<Probe>();
  std::vector<std::string> calls;
  p.calls = &calls;
  p.action = [&] { sprite.GetTransform().SetPosition({0, 0, 0}); };
  Frame();
  EXPECT_TRUE(sprite.IsVisible());
  EXPECT_EQ(Pixel(80, 60)[0], 255) << "drawn where the listener put it";
}

TEST_F(BeforeRender, ADestroyRequestedByAnEarlierListenerSkipsTheLaterOneAndItIsNotDrawn) {
  AddCamera("Main", kOrtho);
  std::vector<std::string> calls;
  // Created ahead of the doomed object, so its listener runs before the ones it is meant to
  // cancel.
  auto& first = world.CreateGameObject("first").AddComponent<Probe>();
  first.calls = &calls;
  auto& doomed = AddSprite("doomed", SolidSprite({{0, 1, 0, 1}}), {0, 0, 0});
  auto& second = doomed.GetGameObject().AddComponent<Probe>();
  second.calls = &calls;
  auto& child = world.CreateGameObject("child", &doomed.GetGameObject()).AddComponent<Probe>();
  child.calls = &calls;
  Frame();
  // A first frame without any action proves that the sprite is normally drawn, so the later black
  // pixel means something.
  ASSERT_EQ(Pixel(80, 60)[1], 255);
  calls.clear();
  first.action = [&] { world.Destroy(doomed.GetGameObject()); };
  Ref<GameObject> gone(doomed.GetGameObject());
  Frame();
  // Destruction is requested after LateUpdate, so all three objects still have that entry. The
  // child's listener is skipped as well, although only its parent was passed to Destroy.
  EXPECT_EQ(calls, (std::vector<std::string>{"first.LateUpdate", "doomed.LateUpdate", "child.LateUpdate", "first"}));
  EXPECT_EQ(Pixel(80, 60)[1], 0) << "not drawn once its destruction is pending";
  EXPECT_FALSE(gone) << "destroyed at the end of the frame";
}

TEST_F(BeforeRender, AnErrorInOneListenerIsLoggedAndTheOthersStillRun) {
  std::vector<std::string> calls;
  auto& bad = world.CreateGameObject("bad").AddComponent<Probe>();
  bad.calls = &calls;
  bad.action = [] { throw std::runtime_error("boom"); };
  auto& good = world.CreateGameObject("good").AddComponent<Probe>();
  good.calls = &calls;
  Frame();
  // The last entry suffices: the good listener comes after the throwing one and would be missing
  // if the exception had ended the loop.
  EXPECT_EQ(calls.back(), "good");
  EXPECT_TRUE(world.GetLog().Contains("OnBeforeRender of bad: boom"));
}

}  // namespace
}  // namespace engine::test
