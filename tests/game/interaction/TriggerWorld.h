#pragma once
// TriggerWorld: the play world with a drawn cursor (its lens marker observable)
// and tap objects built in code. The "Click" controller has an idle state (an
// empty state of 1 s) and a "Play" state with a clip of kClickLength; "Click"
// starts a 0.1 s transition to it, so after a tap the animator reports "Play"
// as its pending next state. "Reset1" and "Reset2" are used by no transition,
// so once sent they stay set where a test can read them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/ui/PointerEventData.h"
#include "game/input/CursorPointer.h"
#include "game/interaction/AnimationTrigger.h"
#include "tests/game/camera/PlayWorld.h"

namespace triggertest {

using State = game::CursorPointer::State;
using Type = game::AnimationTrigger::AnimationType;

/// A frame time that sums exactly, so phase lengths come out in whole frames.
inline constexpr float kDt = 1.0f / 64.0f;
inline constexpr float kClickLength = 0.25f;  ///< 16 frames of kDt

/// Idle --"Click" (0.1 s)--> Play (clip) --end of clip (0.1 s)--> Idle.
inline std::unique_ptr<engine::AnimatorController> ClickController(engine::AnimationClip* clip) {
  auto c = playtest::MakeController({}, {"Click", "Reset1", "Reset2"});
  engine::AnimatorLayer& layer = c->layers.front();
  layer.states.front().transitions.push_back(
      {.destination = "Play", .conditions = {{.mode = engine::AnimatorConditionMode::If, .parameter = "Click"}},
       .duration = 0.1f});
  engine::AnimatorState play;
  play.name = "Play";
  play.clip = clip;
  play.transitions.push_back({.destination = "Idle", .conditions = {}, .hasExitTime = true, .exitTime = 1, .duration = 0.1f});
  layer.states.push_back(std::move(play));
  return c;
}

struct TriggerWorld : playtest::PlayWorld {
  std::unique_ptr<engine::AnimationClip> clickClip = MakeClip(kClickLength);
  std::unique_ptr<engine::AnimatorController> clickController = ClickController(clickClip.get());
  /// "Click" with no transition: no pending next state after a tap.
  std::unique_ptr<engine::AnimatorController> stillController = playtest::MakeController({}, {"Click"});
  std::unique_ptr<engine::AudioClip> sound = playtest::SilentClip(2);
  game::CursorPointer* cursor = nullptr;
  engine::GameObject* lensMarker = nullptr;
  engine::PointerEventData pointer;

  TriggerWorld() : PlayWorld(5) {
    auto& go = world.CreateGameObject("Cursor");
    go.SetActive(false);
    cursor = &go.AddComponent<game::CursorPointer>();
    lensMarker = &world.CreateGameObject("LensMarker", &go);
    cursor->lensMarker = lensMarker;
    go.SetActive(true);
  }

  static std::unique_ptr<engine::AnimationClip> MakeClip(float length) {
    auto clip = std::make_unique<engine::AnimationClip>();
    clip->length = length;
    return clip;
  }
  /// An animator on an object of its own.
  engine::Animator& AnimatorObject(const std::string& name, engine::AnimatorController* controller = nullptr) {
    auto& a = world.CreateGameObject(name).AddComponent<engine::Animator>();
    a.controller = controller ? controller : clickController.get();
    return a;
  }
  struct Setup {
    Type type = Type::Sequence;
    std::vector<engine::Animator*> listed = {};  ///< nullptr entries stay missing
    bool ownAnimator = false;
    bool withSound = true;
    std::string tab = {};
  };
  /// A tap object at `p`, fields set before its creation step; its Start runs in the next frame.
  game::AnimationTrigger& Trigger(const std::string& name, const Setup& setup, engine::Vector2 p = {}) {
    auto& go = world.CreateGameObject(name);
    go.SetActive(false);
    go.GetTransform().SetPosition(p);
    if (setup.ownAnimator) go.AddComponent<engine::Animator>().controller = clickController.get();
    auto& t = go.AddComponent<game::AnimationTrigger>();
    t.animationType = setup.type;
    for (auto* a : setup.listed) t.animators.emplace_back(a);
    if (setup.withSound) {
      auto& s = go.AddComponent<engine::AudioSource>();
      s.playOnAwake = false;
      s.clip = sound.get();
      t.audioSourceToPlay = &s;
    }
    t.tab = setup.tab;
    go.SetActive(true);
    return t;
  }

  void Tap(game::AnimationTrigger& t) { t.OnPointerDown(pointer); }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) Frame(kDt);
  }
  /// Frames run until `t` is idle (at most `limit`).
  int FramesUntilIdle(const game::AnimationTrigger& t, int limit = 200) {
    int n = 0;
    while (t.IsPlaying() && n < limit) {
      Step();
      ++n;
    }
    return n;
  }
  [[nodiscard]] bool LensShown() const { return lensMarker->IsActiveSelf(); }
};

}  // namespace triggertest
