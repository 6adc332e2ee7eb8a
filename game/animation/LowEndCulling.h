#pragma once
// LowEndCulling: what an ambient mover asks, with the low-end preset on, before
// it moves this frame: is its object beyond a reach of the game camera's view?
// The view is scaled about its centre by the reach (below 1 only the middle of
// the view, above 1 a margin around it). Off, or without a camera, nothing is
// beyond. The preset is read once, when the owner is created.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {
class World;
}

namespace game {

class LowEndCulling {
 public:
  /// Leaf sway keeps to the middle of the view.
  static constexpr float kLeafReach = 0.6f;
  /// Bobbing and spinning objects pause a little outside the view.
  static constexpr float kMoverReach = 1.25f;

  void Init(engine::World& world);
  [[nodiscard]] bool On() const { return on_; }
  [[nodiscard]] bool Beyond(engine::World& world, engine::Vector3 position, float reach);

 private:
  bool on_ = false;
  engine::Ref<engine::Camera> camera_;
};

}  // namespace game
