// PhysicsBackend: point and ray queries, and the trigger pass.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBackend.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

ColliderProxy* ProxyOf(b2Fixture* f) { return reinterpret_cast<ColliderProxy*>(f->GetUserData().pointer); }

bool Accepts(const ColliderProxy& p, int mask, float minDepth, float maxDepth) {
  return PhysicsWorld::InMask(p.host->layer, mask) && p.host->z >= minDepth && p.host->z <= maxDepth;
}

class PointQuery : public b2QueryCallback {
 public:
  PointQuery(Vector2 p, int mask, float minDepth, float maxDepth)
      : point_(p), mask_(mask), minDepth_(minDepth), maxDepth_(maxDepth) {}
  bool ReportFixture(b2Fixture* f) override {
    ColliderProxy* p = ProxyOf(f);
    if (std::find(found.begin(), found.end(), p) != found.end()) return true;
    if (std::find(rejected_.begin(), rejected_.end(), p) != rejected_.end()) return true;
    // The exact test is the collider's own (a polygon's authored outline), at the synced placement.
    if (Accepts(*p, mask_, minDepth_, maxDepth_) && p->collider->Contains(p->host->placement, point_))
      found.push_back(p);
    else
      rejected_.push_back(p);
    return true;
  }
  std::vector<ColliderProxy*> found;

 private:
  Vector2 point_;
  int mask_;
  float minDepth_, maxDepth_;
  std::vector<ColliderProxy*> rejected_;
};

class ClosestRay : public b2RayCastCallback {
 public:
  ClosestRay(int mask, float minDepth, float maxDepth) : mask_(mask), minDepth_(minDepth), maxDepth_(maxDepth) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    ColliderProxy* p = ProxyOf(f);
    if (!Accepts(*p, mask_, minDepth_, maxDepth_)) return -1;  // ignore and go on
    hit = p;
    hitPoint = {point.x, point.y};
    hitNormal = {normal.x, normal.y};
    hitFraction = fraction;
    return fraction;  // look only for nearer hits from now on
  }
  ColliderProxy* hit = nullptr;
  Vector2 hitPoint, hitNormal;
  float hitFraction = 1;

 private:
  int mask_;
  float minDepth_, maxDepth_;
};

class Candidates : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
  std::vector<b2Fixture*> found;
};

// Whether two fixtures touch or overlap. Polygon skins (b2_polygonRadius) are
// ignored so that trigger areas are exactly as authored; circles keep their radius.
bool FixturesOverlap(const b2Fixture& a, const b2Fixture& b) {
  const b2Shape& sa = *a.GetShape();
  const b2Shape& sb = *b.GetShape();
  const float ra = sa.GetType() == b2Shape::e_circle ? sa.m_radius : 0.0f;
  const float rb = sb.GetType() == b2Shape::e_circle ? sb.m_radius : 0.0f;
  for (int32 i = 0; i < sa.GetChildCount(); ++i)
    for (int32 j = 0; j < sb.GetChildCount(); ++j) {
      b2DistanceInput in;
      in.proxyA.Set(&sa, i);
      in.proxyB.Set(&sb, j);
      in.transformA = a.GetBody()->GetTransform();
      in.transformB = b.GetBody()->GetTransform();
      in.useRadii = false;
      b2SimplexCache cache;
      cache.count = 0;
      b2DistanceOutput out;
      b2Distance(&out, &cache, &in);
      if (out.distance < ra + rb + 10.0f * b2_epsilon) return true;
    }
  return false;
}

}  // namespace

std::vector<ColliderProxy*> PhysicsBackend::QueryPoint(Vector2 p, int mask, float minDepth, float maxDepth) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::isnan(minDepth) || std::isnan(maxDepth)) return {};
  SyncIfStale();
  PointQuery q(p, mask, minDepth, maxDepth);
  b2AABB box;
  box.lowerBound = {p.x - 1e-4f, p.y - 1e-4f};
  box.upperBound = {p.x + 1e-4f, p.y + 1e-4f};
  b2world_.QueryAABB(&q, box);
  return std::move(q.found);
}

void PhysicsBackend::SortFrontFirst(std::vector<ColliderProxy*>& c) {
  if (c.size() < 2) return;
  std::vector<std::pair<SortKey, ColliderProxy*>> keyed;
  keyed.reserve(c.size());
  for (ColliderProxy* p : c) keyed.emplace_back(sortKeyOf ? sortKeyOf(*p->host->object) : SortKey{}, p);
  std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
    if (SortKey::DrawsAbove(x.first, y.first)) return true;
    if (SortKey::DrawsAbove(y.first, x.first)) return false;
    // Same drawing place: the most recently created object, then collider, comes first.
    const auto ox = x.second->host->object->GetInstanceID(), oy = y.second->host->object->GetInstanceID();
    if (ox != oy) return ox > oy;
    return x.second->collider->GetInstanceID() > y.second->collider->GetInstanceID();
  });
  for (std::size_t i = 0; i < c.size(); ++i) c[i] = keyed[i].second;
}

ColliderProxy* PhysicsBackend::Front(std::vector<ColliderProxy*>& c) {
  SortFrontFirst(c);
  return c.empty() ? nullptr : c.front();
}

float PhysicsBackend::Reach(Vector2 o) const {
  if (!hasExtent_) return 0;
  const float dx = std::max(std::fabs(extent_.lowerBound.x - o.x), std::fabs(extent_.upperBound.x - o.x));
  const float dy = std::max(std::fabs(extent_.lowerBound.y - o.y), std::fabs(extent_.upperBound.y - o.y));
  return std::sqrt(dx * dx + dy * dy) + 1.0f;
}

RaycastHit2D PhysicsBackend::CastRay(Vector2 origin, Vector2 dir, float distance, int mask, float minDepth,
                                     float maxDepth) {
  RaycastHit2D hit;
  if (std::isnan(dir.x) || std::isnan(dir.y) || std::isnan(distance)) return hit;
  const float len = dir.Magnitude();
  const Vector2 unit = len > 1e-12f ? dir / len : Vector2();
  // A zero direction is a point query; a ray that starts inside a collider meets it at once.
  std::vector<ColliderProxy*> inside = QueryPoint(origin, mask, minDepth, maxDepth);
  if (ColliderProxy* p = Front(inside)) {
    hit.collider = p->ref;
    hit.point = origin;
    hit.normal = -unit;
    return hit;
  }
  if (unit == Vector2() || !(distance > 0)) return hit;
  // Box2D needs finite end points: never cast past the farthest collider.
  const float reach = std::min(distance, Reach(origin));
  if (!(reach > 0)) return hit;
  ClosestRay cb(mask, minDepth, maxDepth);
  const Vector2 end = origin + unit * reach;
  b2world_.RayCast(&cb, {origin.x, origin.y}, {end.x, end.y});
  if (!cb.hit) return hit;
  hit.collider = cb.hit->ref;
  hit.point = cb.hitPoint;
  hit.normal = cb.hitNormal;
  hit.distance = cb.hitFraction * reach;
  hit.fraction = std::isinf(distance) ? 0.0f : hit.distance / distance;
  return hit;
}

void PhysicsBackend::CollectTriggerPairs(ColliderProxy& mover, TriggerPairs::PairMap& out) {
  Candidates near;
  for (b2Fixture* f : mover.fixtures)
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) b2world_.QueryAABB(&near, f->GetAABB(i));
  for (b2Fixture* other : near.found) {
    ColliderProxy* c = ProxyOf(other);
    if (c->host == mover.host || !(mover.trigger || c->trigger)) continue;
    if (!LayersMeet(mover.host->layer, c->host->layer)) continue;
    const auto key = TriggerPairs::MakeKey(mover.serial, c->serial);
    if (out.contains(key)) continue;
    for (b2Fixture* mine : mover.fixtures)
      if (FixturesOverlap(*mine, *other)) {
        // The trigger (of two, the earlier registered) is told first.
        const bool moverFirst = mover.trigger && (!c->trigger || mover.serial < c->serial);
        out.emplace(key, moverFirst ? TriggerPairs::Pair{mover.ref, c->ref} : TriggerPairs::Pair{c->ref, mover.ref});
        break;
      }
  }
}

void PhysicsBackend::FindAndDeliverTriggers() {
  // Two colliders that never move (static, not moved since added) do not report each
  // other, so every pair has one that can move: look around those only (as of the sync
  // that just ran).
  TriggerPairs::PairMap current;
  for (BodyHost* h : movable_)
    for (ColliderProxy* p : h->colliders) CollectTriggerPairs(*p, current);
  movable_.clear();  // listeners may destroy objects: hold no pointer to them
  pairs_.Deliver(std::move(current), world_->GetLog());
}

}  // namespace engine
