/*
 * Builds the world that the animator tests run in, with recorders for what an animator calls. The
 * constructor registers the types and creates the objects, and SetUp gives the controller its
 * first layer. A test then fills that controller through Param, Clip, MoveClip and State, calls
 * Attach to put an Animator on the actor, and advances time with Frames. The results are read from
 * transforms, from the probe's call list, from the behaviours' counters or through Current, which
 * needs Attach to have run.
 */
#pragma once
// A small world with the type registry, an animated object "Actor" with a
// child "Body/Head", and helpers that build clips and controllers in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/World.h"
#include "engine/data/TypeRegistry.h"

namespace animtest {

using namespace engine;

/// Receives animation events and timeline method markers.
class EventProbe : public Component {
 public:
  // Calls in the order they arrived, written as "Method" or "Method:argument", so one comparison
  // checks order and arguments together.
  std::vector<std::string> calls;
  void Ping() { calls.push_back("Ping"); }
  void Say(std::string s) { calls.push_back("Say:" + s); }
  // std::to_string writes six decimals, so 1.5 is recorded as "Weigh:1.500000".
  void Weigh(float f) { calls.push_back("Weigh:" + std::to_string(f)); }
  void Count(int i) { calls.push_back("Count:" + std::to_string(i)); }
  // Compares the whole entry including the argument: "Count:3" does not match "Count:4" or
  // "Count".
  [[nodiscard]] int Times(const std::string& call) const {
    int n = 0;
    for (auto& c : calls) n += c == call;
    return n;
  }
};

/// Counts the entries and exits of the state it is attached to.
class CountingBehaviour : public StateMachineBehaviour {
 public:
  int enters = 0;
  int exits = 0;
  std::string note;
  std::vector<std::string> seenStates;
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int) override {
    ++enters;
    // IsName is asked with the short state name, without the layer. States with other names are
    // recorded as "?".
    seenStates.push_back(info.IsName("Wave") ? "Wave" : info.IsName("Idle") ? "Idle" : "?");
    (void)animator;
  }
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { ++exits; }
};

inline AnimatorCondition Cond(AnimatorConditionMode mode, std::string parameter, float threshold = 0) {
  return AnimatorCondition{mode, std::move(parameter), threshold};
}

// Leaves hasExitTime and duration at their defaults; a test that wants a cross-fade sets duration
// afterwards.
inline AnimatorTransition To(std::string destination, std::vector<AnimatorCondition> conditions = {}) {
  AnimatorTransition t;
  t.destination = std::move(destination);
  t.conditions = std::move(conditions);
  return t;
}

// exitTime is a fraction of the state's length, not seconds: 1 on a 2 s clip means after 2 s, and
// 0.5 on a 1 s loop means halfway through a cycle.
inline AnimatorTransition AfterExit(std::string destination, float exitTime, std::vector<AnimatorCondition> c = {}) {
  AnimatorTransition t = To(std::move(destination), std::move(c));
  t.hasExitTime = true;
  t.exitTime = exitTime;
  return t;
}

class AnimFixture : public ::testing::Test {
 protected:
  AnimFixture() : registry(world.AddSystem<TypeRegistry>()), actor(world.CreateGameObject("Actor")) {
    RegisterAnimTypes(registry);
    registry.Component<EventProbe>("EventProbe")
        .Method("Ping", &EventProbe::Ping)
        .Method("Say", &EventProbe::Say)
        .Method("Weigh", &EventProbe::Weigh)
        .Method("Count", &EventProbe::Count);
    // The declared base is what lets this type stand in a state's behaviours list, and the field
    // lets JSON set note.
    registry.Asset<CountingBehaviour>("CountingBehaviour").Base<StateMachineBehaviour>().Field("note", &CountingBehaviour::note);
    auto& body = world.CreateGameObject("Body", &actor);
    head = &world.CreateGameObject("Head", &body);
    probe = &actor.AddComponent<EventProbe>();
  }

  /// A clip that moves the actor's x from 0 to `length` over its length (1 unit per second).
  AnimationClip& MoveClip(float length, bool loop, std::string path = "") {
    auto& c = Clip(length, loop);
    // The slope is 1, so x equals the clip time in seconds: 0.5 s into the clip gives x = 0.5. An
    // empty path means the object that carries the animator.
    c.curves.push_back({std::move(path), "localPosition.x", AnimationCurve::Linear(0, 0, length, length), {}, {}, {}});
    return c;
  }
  AnimationClip& Clip(float length, bool loop) {
    // Held by pointer so that clips already handed out keep their address when the vector grows.
    // The name stays empty and shows as '' in log messages.
    clips.push_back(std::make_unique<AnimationClip>());
    clips.back()->length = length;
    clips.back()->loop = loop;
    return *clips.back();
  }
  // The returned reference points into a vector and may dangle after the next State call, so
  // finish with it first or go through the index. The first state added is where the layer starts.
  AnimatorState& State(std::string name, AnimationClip* clip = nullptr) {
    controller.layers.front().states.push_back(AnimatorState{});
    AnimatorState& s = controller.layers.front().states.back();
    s.name = std::move(name);
    s.clip = Ref<AnimationClip>(clip);
    return s;
  }
  void Param(std::string name, AnimatorParameterType type) { controller.parameters.push_back({std::move(name), type, 0, 0, false}); }
  /// Adds the animator last, once the controller is complete.
  Animator& Attach() {
    // Tests edit the controller's vectors directly, so it has to be told that its contents
    // changed.
    controller.MarkChanged();
    animator = &actor.AddComponent<Animator>();
    animator->controller = Ref<AnimatorController>(&controller);
    return *animator;
  }
  // The first frame after Attach samples time 0, so n frames reach (n - 1) * dt: Frames(6) ends at
  // 0.5 s.
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  [[nodiscard]] float X() const { return actor.GetTransform().GetLocalPosition().x; }
  [[nodiscard]] bool Current(const char* name) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(name); }

  // Declared before registry and actor because members are initialised in declaration order and
  // both are obtained from it.
  World world{{.logToStderr = false}};
  TypeRegistry& registry;
  GameObject& actor;
  GameObject* head = nullptr;
  EventProbe* probe = nullptr;
  AnimatorController controller{};
  Animator* animator = nullptr;
  std::vector<std::unique_ptr<AnimationClip>> clips;

  // Runs after the constructors and before the test body, so State can rely on layers.front().
  void SetUp() override { controller.layers.push_back(AnimatorLayer{}); }
};

}  // namespace animtest
