// The small ambient components: bobbing around the authored position, the
// spin about the own axis, the random start of a looping animation (state
// machine first, skeleton otherwise, r x length), the "Type" parameter, state
// actions fired by name on entering a state, the character's bubbles, and the
// intro mouse returning to its armchair loop.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonAnimationSet.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/animation/AnimatorStartOffset.h"
#include "game/animation/AnimatorTypeParam.h"
#include "game/animation/FloatingAnimation.h"
#include "game/animation/MouseBubbles.h"
#include "game/animation/MouseIntroAnimationPlayer.h"
#include "game/animation/RotationAnimation.h"
#include "game/animation/SMBActionOnEnter.h"
#include "game/animation/SMBAnimatorAction.h"
#include "game/settings/SceneAssetManager.h"

namespace {

// A power of two, so adding up steps brings no rounding: 32 steps are exactly 0.5 s and 64 are 1
// s.
constexpr float kDt = 1.0f / 64.0f;

// Common ground for the tests: a quiet world with one object. Tests that need several set-ups in a
// row build a world of their own for each case.
struct AmbientWorld : ::testing::Test {
  engine::World world{{.logToStderr = false}};
  engine::GameObject& thing = world.CreateGameObject("Thing");

  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) world.Step(kDt);
  }
  // The caller owns the clip and must keep it alive while a state or an animation set points to
  // it, as those hold plain pointers.
  static std::unique_ptr<engine::AnimationClip> Clip(float length, bool loop) {
    auto clip = std::make_unique<engine::AnimationClip>();
    clip->length = length;
    clip->loop = loop;
    return clip;
  }
  /// A controller whose states are named `names` (the first is the default), each with `clip`.
  static std::unique_ptr<engine::AnimatorController> Controller(std::vector<std::string> names,
                                                                engine::AnimationClip* clip = nullptr) {
    // Each controller gets both parameters, whether the test uses them or not: "Type" for the type
    // component and "Go" for the transition into "Peck".
    auto c = std::make_unique<engine::AnimatorController>();
    c->parameters.push_back({.name = "Type", .type = engine::AnimatorParameterType::Int});
    c->parameters.push_back({.name = "Go", .type = engine::AnimatorParameterType::Trigger});
    engine::AnimatorLayer layer;
    for (auto& n : names) {
      engine::AnimatorState s;
      s.name = n;
      s.clip = clip;
      layer.states.push_back(std::move(s));
    }
    c->layers.push_back(std::move(layer));
    return c;
  }
};

TEST_F(AmbientWorld, FloatingBobsAroundTheAuthoredLocalPositionWithGameTime) {
  auto& parent = world.CreateGameObject("Branch");
  // The parent stands at x 100, so a component that wrote world positions instead of local ones
  // would miss by 100.
  parent.GetTransform().SetPosition({100, 0, 0});
  thing.GetTransform().SetParent(&parent.GetTransform(), false);
  thing.GetTransform().SetLocalPosition({1, 2, 3});
  // Kept inactive while the fields are set, so that the component's creation step sees the final
  // values.
  thing.SetActive(false);
  auto& f = thing.AddComponent<game::FloatingAnimation>();
  f.xFrequency = 1;
  f.xAmplitude = 0.5f;
  f.yFrequency = 0.25f;
  f.yAmplitude = 2;
  thing.SetActive(true);
  for (int frame = 0; frame < 200; ++frame) {
    Step();
    const double t = world.GetTime().time;
    const engine::Vector3 p = thing.GetTransform().GetLocalPosition();
    // The offset is sin(t x pi x frequency) x amplitude. For x at t = 0.5 that is sin(pi / 2) x
    // 0.5, giving 1.5; for y at t = 2 it is sin(pi / 2) x 2, giving 4.
    EXPECT_NEAR(p.x, 1 + std::sin(t * std::numbers::pi) * 0.5, 1e-5);
    EXPECT_NEAR(p.y, 2 + std::sin(t * std::numbers::pi * 0.25) * 2, 1e-5);
    EXPECT_EQ(p.z, 3);
    if (t == 0.5) {
      EXPECT_NEAR(p.x, 1.5f, 1e-6f) << "frequency 1: a full swing every 2 s";
    }
  }
  // The stored centre must still be the authored position after 200 frames. If it were read again
  // from the moved object, the bobbing would drift.
  EXPECT_EQ(f.posOffset, (engine::Vector3{1, 2, 3}));
}

TEST_F(AmbientWorld, RotationSpinsAboutTheOwnAxisWhileActivated) {
  thing.GetTransform().SetLocalEulerAngles({0, 0, 10});
  auto& r = thing.AddComponent<game::RotationAnimation>();
  r.speed = 90;
  // 64 steps are one second: 10 + 90 = 100 degrees.
  Step(64);
  EXPECT_NEAR(thing.GetTransform().GetLocalEulerAngles().z, 100, 1e-2f);
  r.Activate(false);
  // Another second while switched off must add nothing.
  Step(64);
  EXPECT_NEAR(thing.GetTransform().GetLocalEulerAngles().z, 100, 1e-2f);
  r.Activate(true);
  r.speed = -90;  // as the elevator turns its wheel back
  // Two seconds at -90 turn it by -180: 100 - 180 = -80, which reads back as 280.
  Step(128);
  EXPECT_NEAR(thing.GetTransform().GetLocalEulerAngles().z, 280, 1e-2f);
}

// Each case predicts the random draw with a second generator of the same seed and compares the
// start of the state machine or the skeleton with it.
TEST_F(AmbientWorld, StartOffsetReplaysTheStateFromRTimesItsLength) {
  // A 4 s loop: r x 4 cycles, so most starts land in a later cycle.
  auto loop = Clip(4, true);
  auto controller = Controller({"Idle"}, loop.get());
  engine::SkeletonAnimationSet set;
  auto idle = Clip(2, true);
  set.animations = {{"kreslo_idle", idle.get()}};
  struct Case {
    const char* name;
    bool animator;
    bool skeleton;
  };
  for (const Case& c : {Case{"state machine", true, false}, Case{"both: only the state machine", true, true},
                        Case{"skeleton", false, true}, Case{"neither", false, false}}) {
    SCOPED_TRACE(c.name);
    engine::World w({.logToStderr = false});
    // The same seed as the expected generator below, so the component's draw can be repeated here.
    w.GetRandom().Seed(5);
    auto& go = w.CreateGameObject("Snail");
    go.SetActive(false);
    engine::Animator* animator = nullptr;
    engine::SkeletonPlayer* skeleton = nullptr;
    if (c.animator) (animator = &go.AddComponent<engine::Animator>())->controller = controller.get();
    if (c.skeleton) {
      skeleton = &go.AddComponent<engine::SkeletonPlayer>();
      skeleton->animations = &set;
      skeleton->startingAnimation = "kreslo_idle";
    }
    go.AddComponent<game::AnimatorStartOffset>();
    go.SetActive(true);
    // Read after activation but before the first step. When a state machine is present too, the
    // skeleton must simply run on from this time.
    const float skeletonBefore = skeleton ? skeleton->GetCurrent(0)->trackTime : 0;
    w.Step(kDt);
    engine::Random expected(5);
    // Without either player the component has nothing to offset and must not draw, so the expected
    // generator does not draw either.
    const float r = c.animator || c.skeleton ? expected.Value() : 0;
    if (animator) {
      // Normalised time counts cycles. With r = 0.6 the start is 0.6 x 4 = 2.4, the third cycle at
      // 40 percent. No kDt is added: the replayed state has not advanced yet in this frame.
      EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, r * 4, 1e-5f);
    }
    if (skeleton) {
      const float want = c.animator ? skeletonBefore : r * 2;
      // The skeleton does advance in the same frame, hence the added kDt: with r = 0.6 it stands
      // at 0.6 x 2 s plus 1/64 s.
      EXPECT_NEAR(skeleton->GetCurrent(0)->trackTime, want + kDt, 1e-5f);
    }
    // Compares the next number of both generators. They agree only if the component drew exactly
    // as often as the test did.
    EXPECT_EQ(w.GetRandom().Value(), expected.Value()) << "one draw, and only when something is offset";
  }
}

TEST_F(AmbientWorld, TypeParamSetsTypeOnceOnTheFirstFrame) {
  auto controller = Controller({"Idle"});
  auto& animator = world.CreateGameObject("Flower").AddComponent<engine::Animator>();
  animator.controller = controller.get();
  thing.SetActive(false);
  auto& type = thing.AddComponent<game::AnimatorTypeParam>();
  type.animator = &animator;
  type.typeValue = 3;
  thing.SetActive(true);
  // Activation alone sets nothing; the value is written in the first step.
  EXPECT_EQ(animator.GetInteger("Type"), 0);
  Step();
  EXPECT_EQ(animator.GetInteger("Type"), 3);
  // A different value set from outside must survive the next step, which shows that the component
  // does not write again.
  animator.SetInteger("Type", 1);
  Step();
  EXPECT_EQ(animator.GetInteger("Type"), 1) << "set once";
  // Without a state machine: nothing, and no crash.
  world.CreateGameObject("Bare").AddComponent<game::AnimatorTypeParam>().typeValue = 2;
  Step();
}

TEST_F(AmbientWorld, EnteringAStateFiresTheActionsOfThatNameInOrder) {
  auto controller = Controller({"Idle", "Peck"});
  auto& states = controller->layers.front().states;
  // "Idle" leads to "Peck" as soon as the "Go" trigger is set.
  states[0].transitions.push_back(
      {.destination = "Peck", .conditions = {{.mode = engine::AnimatorConditionMode::If, .parameter = "Go"}}});
  auto knock = std::make_unique<game::SMBActionOnEnter>();
  knock->actionName = "Knock";
  // The state takes ownership of the behaviour, and both animators below share it through the
  // controller. It has to find the actions through the object that enters the state.
  states[1].behaviours.push_back(std::move(knock));
  auto& woodpecker = world.CreateGameObject("Woodpecker");
  auto& actions = woodpecker.AddComponent<game::SMBAnimatorAction>();
  std::vector<std::string> fired;
  std::vector<engine::Connection> connections;
  // "Knock" appears twice to show that all entries of a name fire, and "knock" to show that case
  // counts.
  for (const char* name : {"Knock", "knock", "Fly", "Knock"}) {
    actions.actions.push_back({.name = name, .action = {}});
  }
  // Listeners are added in a second loop because push_back may move the entries while the list
  // still grows. The index in the logged text tells the two "Knock" entries apart.
  for (std::size_t i = 0; i < actions.actions.size(); ++i)
    connections.push_back(actions.actions[i].action.AddListener(
        [&fired, i, name = actions.actions[i].name] { fired.push_back(name + std::to_string(i)); }));
  auto& animator = woodpecker.AddComponent<engine::Animator>();
  animator.controller = controller.get();
  // The same controller on an object without actions: entering the state does nothing.
  world.CreateGameObject("Silent").AddComponent<engine::Animator>().controller = controller.get();
  // Staying in "Idle" fires nothing; the actions wait for the state to be entered.
  Step(3);
  EXPECT_TRUE(fired.empty());
  animator.SetTrigger("Go");
  world.FindGameObject("Silent")->GetComponent<engine::Animator>()->SetTrigger("Go");
  Step();
  EXPECT_EQ(fired, (std::vector<std::string>{"Knock0", "Knock3"}));
  // An unknown name is ignored, and a direct call works without the state machine.
  actions.StartAction("Nobody");
  actions.StartAction("Fly");
  EXPECT_EQ(fired.back(), "Fly2");
}

TEST_F(AmbientWorld, BubblesAppearOnlyInTheirSceneAndStayUpright) {
  game::SceneSettingAsset pond, forest;
  struct Case {
    const char* name;
    game::SceneSettingAsset* allowed;
    bool shown;
  };
  // The world's scene setting is the pond in each case. A null allowed scene matches nothing, so
  // those bubbles are hidden rather than shown everywhere.
  for (const Case& c : {Case{"its scene", &pond, true}, Case{"another scene", &forest, false},
                        Case{"no scene named", nullptr, false}}) {
    SCOPED_TRACE(c.name);
    engine::World w({.logToStderr = false});
    w.CreateGameObject("Settings").AddComponent<game::SceneAssetManager>().sceneSettingAsset = &pond;
    auto& mouse = w.CreateGameObject("Mouse");
    mouse.GetTransform().SetEulerAngles({0, 0, 40});
    // A child of the mouse, so the mouse's tilt would carry over to the bubbles if nothing
    // corrected it.
    auto& bubbles = w.CreateGameObject("Bubbles", &mouse);
    bubbles.SetActive(false);
    bubbles.AddComponent<game::MouseBubbles>().allowedScene = c.allowed;
    bubbles.SetActive(true);
    // Checked before any step: the bubbles switch themselves off during activation and are not
    // visible for a frame.
    EXPECT_EQ(bubbles.IsActiveSelf(), c.shown);
    w.Step(kDt);
    // A second, different tilt shows that the bubbles are straightened again each time and not
    // just once at the start.
    mouse.GetTransform().SetEulerAngles({0, 0, -25});
    w.Step(kDt);
    if (c.shown) {
      EXPECT_NEAR(bubbles.GetTransform().GetEulerAngles().z, 0, 1e-3f);
    }
  }
}

TEST_F(AmbientWorld, TheIntroMousePlaysOnceThenReturnsToItsArmchairLoop) {
  auto wave = Clip(1, false);
  auto idle = Clip(2, true);
  engine::SkeletonAnimationSet set;
  set.animations = {{"zivani", wave.get()}, {"kreslo_idle", idle.get()}};
  auto& skeleton = thing.AddComponent<engine::SkeletonPlayer>();
  skeleton.animations = &set;
  skeleton.SetAnimation(0, "kreslo_idle", true);
  auto& player = world.CreateGameObject("Intro").AddComponent<game::MouseIntroAnimationPlayer>();
  // The player sits on another object and reaches the skeleton through this field alone.
  player.skeletonAnimation = &skeleton;
  Step(10);
  player.PlayAnimation("zivani");
  EXPECT_EQ(skeleton.GetCurrent(0)->animationName, "zivani");
  EXPECT_FALSE(skeleton.GetCurrent(0)->loop);
  // The one-shot lasts 1 s, or 64 steps, so 70 steps pass its end and the armchair loop must be
  // back.
  Step(70);  // 1.09 s
  EXPECT_EQ(skeleton.GetCurrent(0)->animationName, "kreslo_idle");
  EXPECT_TRUE(skeleton.GetCurrent(0)->loop);
  player.PlayAnimation("missing");
  EXPECT_EQ(skeleton.GetCurrent(0)->animationName, "kreslo_idle") << "an unknown name changes nothing";
  // Over 3 s, longer than the 2 s loop, so a leftover request for the unknown name would have had
  // time to show.
  Step(200);
  EXPECT_EQ(skeleton.GetCurrent(0)->animationName, "kreslo_idle");
  game::MouseIntroAnimationPlayer unset;
  unset.PlayAnimation("zivani");  // no skeleton: nothing
}

}  // namespace
