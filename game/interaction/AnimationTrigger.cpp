#include "game/interaction/AnimationTrigger.h"

#include "game/interaction/ICardHost.h"

namespace game {

void AnimationTrigger::Start() {}

void AnimationTrigger::OnPointerDown(engine::PointerEventData&) {}

void AnimationTrigger::Pressed() {}

void AnimationTrigger::NextClip() {}

void AnimationTrigger::TabulkaOpen() {
  if (tab.empty()) return;
  if (auto* host = ICardHost::Of(GetWorld())) host->Open(tab);
}

bool AnimationTrigger::IsPlaying() const { return static_cast<bool>(playing_); }

void AnimationTrigger::ActivateHover(bool value) { CursorHover::ActivateHover(value); }

engine::Routine AnimationTrigger::PlayingClip() { co_return; }

}  // namespace game
