#pragma once
// MouseIntroAnimationPlayer: plays one of the intro mouse's skeletal
// animations once, then returns to its armchair idle loop. The intro's
// timeline calls PlayAnimation with the animation's name.
#include <string>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class MouseIntroAnimationPlayer : public engine::Component {
 public:
  /// The armchair idle loop queued after every animation.
  static constexpr const char* kIdle = "kreslo_idle";

  MouseIntroAnimationPlayer() { SetReceivesFrameCalls(false); }

  engine::Ref<engine::SkeletonPlayer> skeletonAnimation;  ///< the intro mouse's skeleton

  /// Plays `animationName` once on track 0, replacing what plays there, then the idle loop.
  /// An unknown name (logged by the player) changes nothing.
  void PlayAnimation(const std::string& animationName);
};

}  // namespace game
