#pragma once
// CharacterIdle: while the character stands still, its idle animation ends now
// and then in a variation (scratching an ear, looking round). Animation data
// calls IdleFinished at the end of every idle clip; it picks the next one from
// the world's shared random generator. Moving or holding the lens goes back
// to the plain idle at once.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CharacterMovementController;

class CharacterIdle : public engine::Component {
 public:
  static constexpr int IdleVar = engine::Animator::StringToHash("idleVar");
  static constexpr int Lupa = engine::Animator::StringToHash("lupa");
  /// Draws above this keep the plain idle (40 %); the rest share the four variations.
  static constexpr float kPlainIdleAbove = 0.6f;
  static constexpr int kVariations = 4;

  engine::Ref<engine::Animator> animator;                                  ///< the character's
  engine::Ref<CharacterMovementController> characterMovementController;    ///< the character's

  /// "idleVar" = 0 while the character moves or "lupa" is set.
  void Update() override;
  /// Picks the next idle: 0 with 40 %, each of 1..4 with 15 %.
  void IdleFinished();
};

}  // namespace game
