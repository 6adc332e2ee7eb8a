#pragma once
// AnimatedProperty: the scene-object values a clip can key — local placement,
// the active flag, and the sprite renderer's colour and sprite — with the
// names clips use for them and the reads a blend starts from.
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

enum class AnimatedProperty {
  PositionX, PositionY, PositionZ,
  RotationX, RotationY, RotationZ,  ///< local Euler angles, degrees
  ScaleX, ScaleY, ScaleZ,
  Active,                           ///< >= 0.5 is active
  ColorR, ColorG, ColorB, ColorA,   ///< SpriteRenderer colour, 0..1
  Sprite,                           ///< SpriteRenderer sprite (sprite curves only)
};

/// True for properties that switch rather than blend (the active flag, the sprite).
[[nodiscard]] bool IsDiscrete(AnimatedProperty p);

/// The properties a clip curve's property name stands for: one for a scalar name
/// ("localPosition.x", "rotation.z", "alpha", "active"), three for a vector name
/// ("localPosition", "localScale", "localEulerAngles"; x, y, z in order). Empty when unknown.
[[nodiscard]] std::vector<AnimatedProperty> ParseAnimatedProperty(std::string_view name);

/// The current value of a numeric property on an object (colour: 1 without a sprite renderer).
[[nodiscard]] float ReadAnimatedProperty(const GameObject& target, AnimatedProperty p);

}  // namespace engine
