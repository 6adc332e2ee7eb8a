/*
 * Carries a press to the animators and keeps the trigger busy until the clip is over.
 * OnPointerDown forwards the press or passes it through Pressed to NextClip, which sends "Click",
 * starts the sound and stores the PlayingClip coroutine in playing_. That handle is the busy flag:
 * NextClip refuses while it is set, ActivateHover picks the waiting image by it, and PlayingClip
 * or OnDisable clears it. Start prepares the animator list and the receiver that OnPointerDown
 * relies on.
 */
#include "game/interaction/AnimationTrigger.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "game/camera/CameraBounds.h"
#include "game/input/CameraManager.h"
#include "game/input/CursorPointer.h"
#include "game/interaction/ICardHost.h"

namespace game {

using State = CursorPointer::State;

void AnimationTrigger::Start() {
  for (auto it = animators.rbegin(); it != animators.rend(); ++it)
    if (!*it) GetLog().Error("Null animator reference", this);
  objectToForwardTouch = GetWorld().FindObjectOfType<CameraBounds>();
  // The object's own animator joins only if it is not listed yet, otherwise it would get "Click"
  // twice. It goes last, so it times the phase only when no listed entry is present.
  if (auto* own = GetComponent<engine::Animator>();
      own && std::find(animators.begin(), animators.end(), engine::Ref<engine::Animator>(own)) == animators.end())
    animators.emplace_back(own);
  if (animationType != AnimationType::SequenceWithReset) return;
  for (auto& animator : animators) {
    if (!animator) continue;
    animator->SetTrigger("Reset1");
    animator->SetTrigger("Reset2");
  }
}

void AnimationTrigger::OnDisable() {
  CursorHover::OnDisable();
  if (!IsPlaying()) return;
  // A stopped coroutine does not reach its own ending, so the handle and the sound are reset here;
  // a handle left set would make NextClip refuse every later tap.
  StopCoroutine(playing_);
  playing_ = {};
  if (audioSourceToPlay) audioSourceToPlay->Stop();
}

void AnimationTrigger::OnPointerDown(engine::PointerEventData& eventData) {
  // A list that holds only missing entries is not empty, so such an object consumes the press
  // instead of forwarding it.
  if (animators.empty()) {
    // Objects without animations are transparent: the press reaches the background. A scene
    // without a camera area has no background receiver, so the press is dropped.
    if (auto* receiver = dynamic_cast<engine::IPointerDownHandler*>(objectToForwardTouch.Get()))
      receiver->OnPointerDown(eventData);
    return;
  }
  Pressed();
}

void AnimationTrigger::Pressed() {
  if (animationType == AnimationType::Sequence || animationType == AnimationType::SequenceWithReset) NextClip();
}

void AnimationTrigger::NextClip() {
  if (IsPlaying()) return;
  if (audioSourceToPlay) audioSourceToPlay->Play();
  for (auto& animator : animators)
    if (animator) animator->SetTrigger("Click");
  if (!animators.empty()) playing_ = StartCoroutine(PlayingClip());
}

void AnimationTrigger::TabulkaOpen() {
  if (tab.empty()) return;
  if (auto* host = ICardHost::Of(GetWorld())) host->Open(tab);
}

bool AnimationTrigger::IsPlaying() const { return static_cast<bool>(playing_); }

void AnimationTrigger::ActivateHover(bool value) {
  engine::World& world = GetWorld();
  if (!value || !isPointerOver) {
    CursorPointer::UpdateCursor(world, State::Default, false);
  } else if (hoverActive) {
    // The same call serves both ends of a clip, because the image follows IsPlaying at this
    // moment.
    CursorPointer::UpdateCursor(world, IsPlaying() ? State::AnimationWait : State::AnimationHover, hoverLens);
  } else if (hoverLens) {
    CursorPointer::UpdateCursor(world, State::Default, true);
  }
}

engine::Animator* AnimationTrigger::TimingAnimator() const {
  for (auto& animator : animators)
    if (animator) return animator.Get();
  return nullptr;
}

engine::Routine AnimationTrigger::PlayingClip() {
  // The animators need to act on "Click" before their next clip can be read, and NextClip has to
  // store the handle before ActivateHover asks IsPlaying.
  co_await engine::WaitForEndOfFrame();
  ActivateHover(true);
  // A missing first entry leaves the timing to the first one present; with none present the
  // phase ends here.
  if (engine::Animator* timer = TimingAnimator()) {
    const auto clips = timer->GetNextAnimatorClipInfo(0);
    // A clip of 2.5 seconds keeps taps out for that long; without a clip there is no wait and the
    // phase ends at once.
    if (!clips.empty() && clips.front().clip) co_await engine::WaitForSeconds(clips.front().clip->length);
  }
  if (audioSourceToPlay) audioSourceToPlay->Stop();
  // Cleared before ActivateHover, which would otherwise choose the waiting image again and leave
  // it on screen.
  playing_ = {};
  ActivateHover(true);
}

nlohmann::json AnimationTrigger::SnapshotJson(engine::World& world) {
  engine::Camera* camera = CameraManager::MAIN_CAMERA(world);
  if (!camera) camera = engine::Camera::Main(world);
  // Rounds to one decimal: 12.34 becomes 123.4, then 123, then 12.3.
  auto rounded = [](float v) { return std::round(static_cast<double>(v) * 10) / 10; };
  nlohmann::json out = nlohmann::json::array();
  for (const AnimationTrigger* trigger : world.FindObjectsOfType<AnimationTrigger>()) {
    if (!trigger->IsActiveAndEnabled()) continue;
    nlohmann::json screen = nullptr;
    if (camera) {
      // Window pixels with the origin top left, as scripts press them.
      const engine::Vector3 p = camera->WorldToScreenPoint(trigger->GetTransform().GetPosition());
      // Flips y from a bottom origin: at a height of 1080, a y of 200 becomes 880.
      screen = nlohmann::json::array({rounded(p.x), rounded(static_cast<float>(camera->PixelHeight()) - p.y)});
    }
    out.push_back({{"name", trigger->GetGameObject().GetName()},
                   {"tab", trigger->tab.empty() ? nlohmann::json(nullptr) : nlohmann::json(trigger->tab)},
                   {"screen", std::move(screen)},
                   {"playing", trigger->IsPlaying()}});
  }
  return out;
}

}  // namespace game
