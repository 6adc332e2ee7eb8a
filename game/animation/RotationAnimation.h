#pragma once
// RotationAnimation: spins its object about its own z axis at a constant
// speed while activated (wheels, mills; the elevator drives it too).
#include "engine/core/Component.h"
#include "game/animation/LowEndCulling.h"

namespace game {

class RotationAnimation : public engine::Component {
 public:
  float speed = 1;         ///< degrees per second; negative turns clockwise
  bool activated = true;   ///< spins only while set

  /// Sets `activated`.
  void Activate(bool value) { activated = value; }
  void Awake() override;
  void Start() override;
  void Update() override;
  /// Whether it turns now: activated, and calm motion (read when it starts) is off.
  [[nodiscard]] bool Turning() const { return activated && !calm_; }

 private:
  bool calm_ = false;
  LowEndCulling lowEnd_;  ///< the low-end preset pauses it out of view
};

}  // namespace game
