#pragma once
// SwimmingCameraInfluence: lifts the camera as the character swims up toward
// the surface, so the world above the water comes into view. Below
// minWaterLevel there is no offset; from there it grows linearly to
// maxTopOffset at maxWaterLevel and stays there above it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class SwimmingCameraInfluence : public engine::Component {
 public:
  float maxWaterLevel = 0;  ///< world y at which the offset reaches its maximum
  float minWaterLevel = 0;  ///< world y below which there is no offset
  float maxTopOffset = 0;   ///< the largest upward camera offset, world units

  [[nodiscard]] float WaterLevelDist() const { return maxWaterLevel - minWaterLevel; }
  /// The camera offset for a character at height `y`. With both levels equal the offset is
  /// full above them (the blend would divide by zero).
  [[nodiscard]] engine::Vector2 OffsetAt(float y) const;

  /// Gives the character's controller the offset for its height.
  void Update() override;
};

}  // namespace game
