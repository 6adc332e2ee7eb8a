#pragma once
// FloatingAnimation: bobs its object around the authored local position along
// sines of game time: x and y each swing by their amplitude, a frequency of 1
// giving one full swing every 2 seconds. z keeps its authored value.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/animation/LowEndCulling.h"

namespace game {

class FloatingAnimation : public engine::Component {
 public:
  float xFrequency = 0;  ///< half swings per second along x
  float xAmplitude = 0;  ///< world units (of the parent) along x
  float yFrequency = 0;  ///< half swings per second along y
  float yAmplitude = 0;  ///< world units (of the parent) along y
  engine::Vector3 tempPos;    ///< the position written this frame (run time)
  engine::Vector3 posOffset;  ///< the authored local position, captured at creation (run time)

  void Awake() override;
  void Update() override;

 private:
  LowEndCulling lowEnd_;  ///< the low-end preset pauses it out of view
};

}  // namespace game
