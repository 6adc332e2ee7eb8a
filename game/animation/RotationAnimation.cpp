#include "game/animation/RotationAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/settings/CalmMotionSetting.h"

namespace game {

void RotationAnimation::Awake() { lowEnd_.Init(GetWorld()); }

void RotationAnimation::Start() { calm_ = CalmMotionSetting::IsOn(GetWorld()); }

void RotationAnimation::Update() {
  if (!Turning()) return;
  if (lowEnd_.Beyond(GetWorld(), GetTransform().GetPosition(), LowEndCulling::kMoverReach)) return;
  engine::Transform& t = GetTransform();
  // About the object's own axis: the turn is applied after its current rotation.
  t.SetLocalRotation(t.GetLocalRotation() * engine::Quaternion::Euler(0, 0, speed * GetTime().deltaTime));
}

}  // namespace game
