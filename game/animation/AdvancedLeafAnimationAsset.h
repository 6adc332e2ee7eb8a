#pragma once
// AdvancedLeafAnimationAsset: the sway shapes and random ranges shared by many
// leaf animations. Each curve is sampled on 0..1 and gives an angle in
// degrees; a leaf plays the curves one after another, each stretched to the
// leaf's own duration and scaled by its own strength.
//   {"type": "AdvancedLeafAnimationAsset", "clips": [{"keys": [...]}, ...]}
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/data/Asset.h"

namespace game {

class AdvancedLeafAnimationAsset : public engine::Asset {
 public:
  float minClipLength = 0.8f;  ///< shortest curve duration of a leaf, seconds
  float maxClipLength = 1.2f;  ///< longest curve duration of a leaf, seconds
  float minAmplitude = 0.8f;   ///< weakest strength factor of a leaf
  float maxAmplitude = 1.2f;   ///< strongest strength factor of a leaf
  std::vector<engine::AnimationCurve> clips;  ///< the sway shapes, in playing order
};

}  // namespace game
