#pragma once
// HiddenInClassroom: hides its object in a classroom run (the parents' corner, the buttons
// that lead out of the game), so no child reaches them on a shared machine.
#include "engine/core/Component.h"

namespace game {

class HiddenInClassroom : public engine::Component {
 public:
  HiddenInClassroom() { SetReceivesFrameCalls(false); }
  void Awake() override;
};

}  // namespace game
