#pragma once
// CircleCollider2D: a circle of `radius` centred on `offset`. Under a
// non-uniform scale it stays a circle, scaled by the larger axis.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;  ///< local units (before the object's scale)

  void BuildPieces(ShapePieces& out) const override;
  [[nodiscard]] bool Contains(const Affine2& toWorld, Vector2 worldPoint) const override;
  [[nodiscard]] bool ShapeChanged() const override { return builtRadius_ != radius || builtOffset_ != offset; }
  void MarkShapeBuilt() override { builtRadius_ = radius; builtOffset_ = offset; }
  [[nodiscard]] Rect WorldRect(const Affine2& toWorld) const override;

 private:
  float builtRadius_ = -1;
  Vector2 builtOffset_;
};

}  // namespace engine
