#pragma once
// AnimatedComponent: the base of components that the animator slot of the
// frame advances (Animator, SkeletonPlayer, TimelinePlayer). While enabled and
// active it is listed with the world's AnimatorSystem, which calls Animate
// after Update and before LateUpdate. Subclasses that override OnEnable or
// OnDisable call these first.
#include "engine/core/Component.h"

namespace engine {

class AnimatedComponent : public Component {
 public:
  AnimatedComponent() { SetReceivesFrameCalls(false); }
  /// Advances by `deltaTime` seconds of game time and applies the result to the scene.
  virtual void Animate(float deltaTime) = 0;
  /// Lower runs first in the animator slot: timelines (0) fire triggers that animators (1) act on
  /// in the same frame.
  [[nodiscard]] virtual int AnimationOrder() const { return 1; }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
