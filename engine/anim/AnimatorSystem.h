#pragma once
// AnimatorSystem: the animator slot of the frame (step 4, between Update and
// LateUpdate). Every enabled AnimatedComponent is advanced by the frame time:
// timelines first, then animators and skeleton players in the order they were
// enabled. A world gets one the first time an animated component is enabled.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class AnimatedComponent;
class World;

class AnimatorSystem : public WorldSystem {
 public:
  /// The world's animator system, added when it has none. Valid for the world's life.
  static AnimatorSystem& Ensure(World& world);

  void Add(AnimatedComponent& c);
  void Remove(AnimatedComponent& c);
  [[nodiscard]] std::size_t Count() const { return members_.size(); }

  void OnAnimate(World& world) override;

 private:
  std::vector<Ref<AnimatedComponent>> members_;
  std::vector<Ref<AnimatedComponent>> snapshot_;  ///< reused each frame; members may change during callbacks
};

}  // namespace engine
