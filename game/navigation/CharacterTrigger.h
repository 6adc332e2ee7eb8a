#pragma once
// CharacterTrigger: an area that toggles the character between two postures
// each time it enters (a tunnel mouth: in on four legs, out upright).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/ITriggerListener.h"

namespace game {

class CharacterTrigger : public engine::Component, public engine::ITriggerListener {
 public:
  CharacterTrigger() { SetReceivesFrameCalls(false); }

  bool stance = false;           ///< whether this area changes the posture at all
  std::int32_t stanceFrom = 0;   ///< one of the two postures toggled between
  std::int32_t stanceTo = 0;     ///< the other

  /// The character entering: "stance" becomes stanceTo when it was stanceFrom, else stanceFrom.
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
