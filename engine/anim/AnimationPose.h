#pragma once
// AnimationPose: the values one animated object's clips produce in a frame,
// blended by weight (cross-fades, layers) and written to the scene at once.
// Targets are raw pointers valid for the one evaluation that fills and applies
// the pose; nothing is kept across frames.
#include <vector>

#include "engine/anim/AnimatedProperty.h"

namespace engine {

class GameObject;
class Sprite;

class AnimationPose {
 public:
  /// Blends `value` over what the pose holds for (target, property) — or over the object's
  /// current value when the pose holds nothing — by `weight` (0..1). Discrete properties switch
  /// to `value` when `weight` is at least 0.5.
  void Blend(GameObject& target, AnimatedProperty property, float value, float weight);
  /// The same for a sprite swap.
  void BlendSprite(GameObject& target, Sprite* sprite, float weight);
  /// Writes every value to its object: placement once per object, then colours and sprites,
  /// then active flags (which may run OnEnable / OnDisable). Clears the pose.
  void Apply();
  void Clear();
  [[nodiscard]] bool Empty() const { return values_.empty() && sprites_.empty(); }

 private:
  struct Entry {
    GameObject* target;
    AnimatedProperty property;
    float value;
  };
  struct SpriteEntry {
    GameObject* target;
    Sprite* sprite;
  };
  Entry* Find(GameObject& target, AnimatedProperty property);
  void ApplyPlacement(GameObject& target);
  std::vector<Entry> values_;
  std::vector<SpriteEntry> sprites_;
  std::vector<GameObject*> placed_;  ///< scratch for Apply
};

}  // namespace engine
