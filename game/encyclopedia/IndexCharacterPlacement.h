#pragma once
// IndexCharacterPlacement: a small marker placed in a scene next to a tap
// object with a card — the point where the character stands when the index
// sends it to that card. Its scene object is named "IndexPlacement_" + the
// tap object's name.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/interaction/AnimationTrigger.h"

namespace game {

class IndexCharacterPlacement : public engine::Component {
 public:
  IndexCharacterPlacement() { SetReceivesFrameCalls(false); }

  engine::Ref<AnimationTrigger> animationTrigger;  ///< the tap object whose card this place belongs to

  /// The trigger's card link; empty when the trigger is missing (such a placement never matches).
  [[nodiscard]] std::string TabPath() const;
  /// Authoring aid: takes the trigger of this object or its nearest ancestor and renames the
  /// object "IndexPlacement_" + the trigger's object name.
  void AssignTriggerFromParent();
};

}  // namespace game
