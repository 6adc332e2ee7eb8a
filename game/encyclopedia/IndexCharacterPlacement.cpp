/*
 * Links a standing point to a card through its trigger, reading the card link from there on each
 * call and storing no copy.
 */
#include "game/encyclopedia/IndexCharacterPlacement.h"

#include "engine/core/GameObject.h"

namespace game {

std::string IndexCharacterPlacement::TabPath() const {
  return animationTrigger ? animationTrigger->tab : std::string();
}

void IndexCharacterPlacement::AssignTriggerFromParent() {
  auto* trigger = GetComponentInParent<AnimationTrigger>();
  if (!trigger) return;
  animationTrigger = trigger;
  GetGameObject().SetName("IndexPlacement_" + trigger->GetGameObject().GetName());
}

}  // namespace game
