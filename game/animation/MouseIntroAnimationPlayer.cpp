/*
 * Queues the idle loop only after the requested animation was accepted, so a bad name leaves the
 * track as it was.
 */
#include "game/animation/MouseIntroAnimationPlayer.h"

namespace game {

void MouseIntroAnimationPlayer::PlayAnimation(const std::string& animationName) {
  if (!skeletonAnimation) return;
  if (!skeletonAnimation->SetAnimation(0, animationName, false)) return;
  skeletonAnimation->AddAnimation(0, kIdle, true, 0);
}

}  // namespace game
