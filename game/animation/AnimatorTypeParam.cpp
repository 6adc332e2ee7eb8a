/*
 * Sets one integer parameter at start, if an animator is assigned.
 */
#include "game/animation/AnimatorTypeParam.h"

namespace game {

void AnimatorTypeParam::Start() {
  if (animator) animator->SetInteger("Type", typeValue);
}

}  // namespace game
