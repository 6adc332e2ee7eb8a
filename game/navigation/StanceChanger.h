#pragma once
// StanceChanger: sets the character's posture when it enters an area. Scene
// data binds its operations to a collision trigger's events; the collider of
// the event must be the character's own, anything else is ignored.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace engine {
class Collider2D;
}

namespace game {

class StanceChanger : public engine::Component {
 public:
  /// The character's integer posture parameter and its three values.
  static constexpr int Stance = engine::Animator::StringToHash("stance");
  static constexpr int kFourLegs = 0;
  static constexpr int kTwoLegs = 1;
  static constexpr int kSwim = 2;

  StanceChanger() { SetReceivesFrameCalls(false); }

  void ChangeStanceTo4(engine::Collider2D* collider) { SetStance(collider, kFourLegs); }
  void ChangeStanceTo2(engine::Collider2D* collider) { SetStance(collider, kTwoLegs); }
  void ChangeStanceToSwim(engine::Collider2D* collider) { SetStance(collider, kSwim); }

  /// The animator of the character whose collider this is; nullptr for any other collider
  /// (or a character without one). Valid until the end of the call.
  [[nodiscard]] static engine::Animator* CharacterAnimator(const engine::Collider2D* collider);

 private:
  static void SetStance(const engine::Collider2D* collider, int stance);
};

}  // namespace game
