/*
 * Ties a collider to its world's PhysicsWorld and answers geometric questions about it. OnEnable
 * finds the system and registers, OnDisable unregisters, and OnDestroy makes the system forget the
 * collider. OverlapPoint and GetBounds read the Transform on each call, so they reflect the
 * current placement and not the last physics sync.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::Collider2D() { SetReceivesFrameCalls(false); }

Collider2D::~Collider2D() {
  // A component removed without its destroy hook (never awoken) still leaves the world cleanly.
  if (physics_ && proxy_) physics_->Forget(*this);
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  return Contains(Affine2::FromTransform(GetTransform()), worldPoint);
}

Bounds Collider2D::GetBounds() const {
  const Rect r = WorldRect(Affine2::FromTransform(GetTransform()));
  const Vector2 c = r.Center();
  return Bounds{Vector3(c.x, c.y, GetTransform().GetPosition().z), Vector3(r.width / 2, r.height / 2, 0)};
}

int Collider2D::GetLayer() const { return GetGameObject().layer; }

Rigidbody2D* Collider2D::GetAttachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

// Fallback built on BuildPieces. Polygon and edge points can share one RectOf call, because an
// affine map keeps straight sides straight and their extremes at the vertices; circles need their
// radius scaled as well.
Rect Collider2D::WorldRect(const Affine2& toWorld) const {
  ShapePieces pieces;
  BuildPieces(pieces);
  std::vector<Vector2> pts;
  for (auto& p : pieces.polygons) pts.insert(pts.end(), p.points.begin(), p.points.end());
  for (auto& e : pieces.edges) pts.insert(pts.end(), {e.a, e.b});
  Rect r = RectOf(toWorld, pts.data(), pts.size());
  for (auto& c : pieces.circles) {
    const Vector2 w = toWorld.Apply(c.center);
    const float rad = c.radius * toWorld.MaxScale();
    const Rect cr = Rect::MinMax(w.x - rad, w.y - rad, w.x + rad, w.y + rad);
    r = pts.empty() ? cr
                    : Rect::MinMax(std::min(r.xMin(), cr.xMin()), std::min(r.yMin(), cr.yMin()),
                                   std::max(r.xMax(), cr.xMax()), std::max(r.yMax(), cr.yMax()));
  }
  return r;
}

Rect Collider2D::RectOf(const Affine2& toWorld, const Vector2* localPoints, std::size_t count) {
  // An empty shape collapses to the object's position, and localPoints is not read.
  if (count == 0) return Rect(toWorld.t.x, toWorld.t.y, 0, 0);
  // Points are mapped before taking the extremes, so rotation is accounted for: a unit square
  // turned by 45 degrees gives a box about 1.41 wide.
  Vector2 lo = toWorld.Apply(localPoints[0]), hi = lo;
  for (std::size_t i = 1; i < count; ++i) {
    const Vector2 w = toWorld.Apply(localPoints[i]);
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
  }
  return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

void Collider2D::OnEnable() {
  physics_ = GetWorld().GetSystem<PhysicsWorld>();
  if (physics_) physics_->Register(*this);
}

// physics_ is kept, so OnDestroy can still reach the system for a disabled collider.
void Collider2D::OnDisable() {
  if (physics_) physics_->Unregister(*this);
}

void Collider2D::OnDestroy() {
  if (physics_) physics_->Forget(*this);
  // Keeps the destructor from calling Forget a second time.
  physics_ = nullptr;
}

}  // namespace engine
