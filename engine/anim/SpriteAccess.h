#pragma once
// SpriteAccess: the animation module's reads and writes of a SpriteRenderer's
// colour and sprite, kept in one place so the clip code does not depend on the
// renderer's other parts.
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Sprite;

class SpriteAccess {
 public:
  /// The renderer's colour; white when the object has no SpriteRenderer.
  [[nodiscard]] static Color ReadColor(const GameObject& target);
  /// Sets the renderer's colour; false when the object has no SpriteRenderer.
  static bool WriteColor(GameObject& target, Color color);
  /// Sets the renderer's sprite; false when the object has no SpriteRenderer.
  static bool WriteSprite(GameObject& target, Sprite* sprite);
};

}  // namespace engine
