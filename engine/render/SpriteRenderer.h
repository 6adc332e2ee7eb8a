#pragma once
// SpriteRenderer: draws a sprite at its object's placement, tinted by a colour.
// A negative scale mirrors it, as do flipX / flipY. A sprite whose picture
// cannot be loaded is logged (file, object, field) when the renderer is
// created and drawn as a soft grey placeholder of its intended size.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/SoftAssetRef.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  SoftAssetRef<Sprite> sprite;  ///< shared asset; nothing is drawn while empty
  Color color;          ///< tint with alpha (white = as drawn)
  bool flipX = false;   ///< mirror around the pivot, horizontally
  bool flipY = false;   ///< mirror around the pivot, vertically

  /// World box of the sprite's quad; a zero-size box at the object's position without a sprite.
  [[nodiscard]] Bounds GetBounds() const override;
  /// The sprite and its rectangle around the pivot.
  [[nodiscard]] bool ShapeOf(RendererShape& shape) const override;
  /// The four world corners of the quad (bottom left, bottom right, top right, top left before flips).
  void WorldCorners(Vector2 out[4]) const;
  void Draw(RenderContext& ctx) override;
  void Awake() override;

 private:
  std::unique_ptr<Sprite> placeholder_;  ///< stands in for a sprite that did not load
};

}  // namespace engine
