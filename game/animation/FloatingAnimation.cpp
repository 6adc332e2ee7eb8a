#include "game/animation/FloatingAnimation.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void FloatingAnimation::Awake() {
  posOffset = GetTransform().GetLocalPosition();
  lowEnd_.Init(GetWorld());
}

void FloatingAnimation::Update() {
  if (lowEnd_.Beyond(GetWorld(), GetTransform().GetPosition(), LowEndCulling::kMoverReach)) return;
  // Game time since the start of the run, so copies with equal settings bob together.
  const double t = GetTime().time;
  const auto swing = [t](float frequency, float amplitude) {
    return static_cast<float>(std::sin(t * std::numbers::pi * frequency)) * amplitude;
  };
  tempPos = {posOffset.x + swing(xFrequency, xAmplitude), posOffset.y + swing(yFrequency, yAmplitude), posOffset.z};
  GetTransform().SetLocalPosition(tempPos);
}

}  // namespace game
