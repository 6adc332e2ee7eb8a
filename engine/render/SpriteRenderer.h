#pragma once
// SpriteRenderer: draws a sprite at its object's placement, tinted by a colour.
// A negative scale mirrors it, as do flipX / flipY.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  Ref<Sprite> sprite;   ///< shared asset; nothing is drawn while empty
  Color color;          ///< tint with alpha (white = as drawn)
  bool flipX = false;   ///< mirror around the pivot, horizontally
  bool flipY = false;   ///< mirror around the pivot, vertically

  /// World box of the sprite's quad; a zero-size box at the object's position without a sprite.
  [[nodiscard]] Bounds GetBounds() const override;
  /// The four world corners of the quad (bottom left, bottom right, top right, top left before flips).
  void WorldCorners(Vector2 out[4]) const;
  void Draw(RenderContext& ctx) override;
};

}  // namespace engine
