#pragma once
// Collider2D: the base of the 2D colliders. A collider follows its object's
// Transform (position, rotation about z, lossy scale; negative scale mirrors)
// and lies on its object's layer. While enabled and active it is part of the
// world's PhysicsWorld: point and ray queries find it, and trigger pairs are
// reported to the ITriggerListener components of both objects.
//
// Fields are plain members so data files can author them; the PhysicsWorld
// notices changes (size, points, isTrigger...) at its next sync.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Affine2.h"
#include "engine/physics/ShapePieces.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
struct ColliderProxy;

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  bool isTrigger = false;  ///< reports enter/exit to listeners and never pushes bodies
  Vector2 offset;          ///< centre of the shape in the object's local space (scaled with the object)

  /// Exact test of a world point against this collider at its object's current placement
  /// (polygons test their authored outline). Disabled colliders still answer; edges never contain points.
  [[nodiscard]] bool OverlapPoint(Vector2 worldPoint) const;
  /// World-space box around the collider at its object's current placement; z is the object's z.
  [[nodiscard]] Bounds GetBounds() const;
  /// The object's layer, 0..31.
  [[nodiscard]] int GetLayer() const;
  /// The Rigidbody2D of this object, or nullptr (the collider is then static).
  [[nodiscard]] Rigidbody2D* GetAttachedRigidbody() const;

  // --- used by the physics backend ------------------------------------
  /// The shape as convex parts, circles and edges in local space (offset applied, unscaled).
  virtual void BuildPieces(ShapePieces& out) const = 0;
  /// Exact containment of a world point for the placement `toWorld`.
  [[nodiscard]] virtual bool Contains(const Affine2& toWorld, Vector2 worldPoint) const = 0;
  /// True when the fields that define the shape differ from those of the last BuildPieces.
  [[nodiscard]] virtual bool ShapeChanged() const = 0;
  /// Remembers the current shape fields as built.
  virtual void MarkShapeBuilt() = 0;
  /// World box (min, max) for the placement `toWorld`.
  [[nodiscard]] virtual Rect WorldRect(const Affine2& toWorld) const;
  [[nodiscard]] ColliderProxy* Proxy() const { return proxy_; }
  void SetProxy(ColliderProxy* p) { proxy_ = p; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  /// Box of the world images of `localPoints` (with offset already applied).
  [[nodiscard]] static Rect RectOf(const Affine2& toWorld, const Vector2* localPoints, std::size_t count);

 private:
  friend class PhysicsWorld;
  PhysicsWorld* physics_ = nullptr;  ///< the world's system while registered; it outlives its colliders
  ColliderProxy* proxy_ = nullptr;   ///< backend record while registered
};

}  // namespace engine
