#pragma once
// PolygonCollider2D: a simple polygon given by its outline, concave allowed.
// Box2D gets convex parts of it; point tests use the authored outline exactly.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points;  ///< the outline in local units, either winding, not closed

  /// Splits the outline into convex parts; a self-crossing outline is logged once.
  void BuildPieces(ShapePieces& out) const override;
  [[nodiscard]] bool Contains(const Affine2& toWorld, Vector2 worldPoint) const override;
  [[nodiscard]] bool ShapeChanged() const override { return builtPoints_ != points || builtOffset_ != offset; }
  void MarkShapeBuilt() override { builtPoints_ = points; builtOffset_ = offset; }
  [[nodiscard]] Rect WorldRect(const Affine2& toWorld) const override;

 private:
  std::vector<Vector2> builtPoints_;
  Vector2 builtOffset_;
};

}  // namespace engine
