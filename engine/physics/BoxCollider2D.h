#pragma once
// BoxCollider2D: a rectangle of `size` centred on `offset`.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};  ///< width and height in local units (before the object's scale)

  void BuildPieces(ShapePieces& out) const override;
  [[nodiscard]] bool Contains(const Affine2& toWorld, Vector2 worldPoint) const override;
  [[nodiscard]] bool ShapeChanged() const override { return builtSize_ != size || builtOffset_ != offset; }
  void MarkShapeBuilt() override { builtSize_ = size; builtOffset_ = offset; }
  [[nodiscard]] Rect WorldRect(const Affine2& toWorld) const override;

 private:
  Vector2 builtSize_, builtOffset_;
};

}  // namespace engine
