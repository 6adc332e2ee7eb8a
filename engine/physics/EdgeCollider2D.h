#pragma once
// EdgeCollider2D: an open chain of segments through `points`. It has no
// inside: rays and triggers meet its segments, point tests never contain.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points{{-0.5f, 0}, {0.5f, 0}};  ///< the chain in local units, at least two

  void BuildPieces(ShapePieces& out) const override;
  [[nodiscard]] bool Contains(const Affine2&, Vector2) const override { return false; }
  [[nodiscard]] bool ShapeChanged() const override { return builtPoints_ != points || builtOffset_ != offset; }
  void MarkShapeBuilt() override { builtPoints_ = points; builtOffset_ = offset; }
  [[nodiscard]] Rect WorldRect(const Affine2& toWorld) const override;

 private:
  std::vector<Vector2> builtPoints_;
  Vector2 builtOffset_;
};

}  // namespace engine
