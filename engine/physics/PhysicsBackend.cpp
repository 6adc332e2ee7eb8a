// PhysicsBackend: registration and sync (this file), queries and triggers
// (PhysicsBackendQueries.cpp).
#include "engine/physics/PhysicsBackend.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

namespace engine {

namespace {

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

// Box2D welds points closer than half a linear slop and needs a real area;
// a part that collapses under the object's scale is left out of the simulation
// (point tests still use the collider's own geometry).
bool UsablePolygon(const std::vector<b2Vec2>& pts) {
  const float weld = 0.25f * b2_linearSlop * b2_linearSlop;
  std::vector<b2Vec2> unique;
  for (const b2Vec2& p : pts) {
    bool dup = false;
    for (const b2Vec2& q : unique) dup = dup || b2DistanceSquared(p, q) < weld;
    if (!dup) unique.push_back(p);
  }
  if (unique.size() < 3) return false;
  float area2 = 0;
  for (std::size_t i = 0; i < unique.size(); ++i) area2 += b2Cross(unique[i], unique[(i + 1) % unique.size()]);
  return std::fabs(area2) > 2e-6f;
}

b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    default: return b2_staticBody;
  }
}

}  // namespace

PhysicsBackend::PhysicsBackend() : b2world_(b2Vec2(0, 0)) {
  layerMatrix.fill(0xFFFFFFFFu);
  b2world_.SetContactFilter(this);
  // No force is ever applied, so clearing them would only walk every body each step.
  b2world_.SetAutoClearForces(false);
}

PhysicsBackend::~PhysicsBackend() {
  // Colliders still registered (a world torn down oddly) must not call back into a dead backend.
  for (auto& p : proxies_) p->collider->SetProxy(nullptr);
}

std::vector<Collider2D*> PhysicsBackend::Colliders() const {
  std::vector<Collider2D*> out;
  for (auto& p : proxies_) out.push_back(p->collider);
  return out;
}

bool PhysicsBackend::LayersMeet(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (layerMatrix[static_cast<std::size_t>(a)] >> b) & 1u;
}

bool PhysicsBackend::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // Triggers never push; their overlaps are found by FindAndDeliverTriggers.
  if (a->IsSensor() || b->IsSensor()) return false;
  auto* pa = reinterpret_cast<ColliderProxy*>(a->GetUserData().pointer);
  auto* pb = reinterpret_cast<ColliderProxy*>(b->GetUserData().pointer);
  return pa->host != pb->host && LayersMeet(pa->host->layer, pb->host->layer);
}

BodyHost& PhysicsBackend::HostFor(GameObject& go) {
  auto& slot = hosts_[&go];
  if (slot) return *slot;
  slot = std::make_unique<BodyHost>();
  BodyHost& h = *slot;
  h.object = &go;
  h.layer = go.layer;
  ReadRigidbody(h);
  const Transform& tr = go.GetTransform();
  h.placement = Affine2::FromTransform(tr);
  h.z = tr.GetPosition().z;
  h.transformChanges = tr.GetChangeCount();
  b2BodyDef def;
  def.type = ToB2(h.type);
  def.gravityScale = h.gravityScale;
  h.body = b2world_.CreateBody(&def);
  PlaceBody(h, h.placement);
  hostList_.push_back(&h);
  return h;
}

void PhysicsBackend::DropHost(BodyHost& host) {
  b2world_.DestroyBody(host.body);
  std::erase(hostList_, &host);
  hosts_.erase(host.object);
}

void PhysicsBackend::ReadRigidbody(BodyHost& h) {
  const std::size_t count = h.object->Components().size();
  if (count == h.componentCount && !h.rigidbody.Key()) return;  // still none: static
  if (count != h.componentCount || (h.rigidbody.Key() && !h.rigidbody)) {
    h.rigidbody = h.object->GetComponent<Rigidbody2D>();
    h.componentCount = count;
  }
  Rigidbody2D* rb = h.rigidbody.Get();
  h.type = rb ? rb->bodyType : RigidbodyType2D::Static;
  h.gravityScale = rb ? rb->gravityScale : 1.0f;
  h.simulated = h.type != RigidbodyType2D::Static;
}

void PhysicsBackend::PlaceBody(BodyHost& h, const Affine2& m) {
  // The body takes the rotation of the object's x axis; scale, mirroring and skew go into the shapes.
  const float angle = std::atan2(m.x.y, m.x.x);
  const float c = std::cos(angle), s = std::sin(angle);
  auto unrotate = [c, s](Vector2 v) { return Vector2(c * v.x + s * v.y, -s * v.x + c * v.y); };
  h.shapeMatrix = Affine2{unrotate(m.x), unrotate(m.y), {0, 0}};
  h.placement = m;
  h.body->SetTransform(ToB2(m.t), angle);
  if (h.simulated) h.body->SetAwake(true);
  for (b2Fixture* f = h.body->GetFixtureList(); f; f = f->GetNext()) GrowExtent(*f);
}

void PhysicsBackend::Register(Collider2D& c) {
  if (c.Proxy()) return;
  if (world_ == nullptr) world_ = &c.GetWorld();
  auto owned = std::make_unique<ColliderProxy>();
  ColliderProxy& p = *owned;
  p.collider = &c;
  p.ref = Ref<Collider2D>(c);
  p.serial = nextSerial_++;
  p.slot = proxies_.size();
  p.host = &HostFor(c.GetGameObject());
  p.host->colliders.push_back(&p);
  proxies_.push_back(std::move(owned));
  c.SetProxy(&p);
  BuildFixtures(p);
  if (p.host->colliders.size() == 1) SyncHost(*p.host);  // it may have moved while it had no colliders
}

void PhysicsBackend::Unregister(Collider2D& c, bool withExit) {
  ColliderProxy* p = c.Proxy();
  if (!p) {
    // Destroyed while disabled: its object's idle body goes once no collider uses it.
    auto it = hosts_.find(&c.GetGameObject());
    if (!withExit && it != hosts_.end() && it->second->colliders.empty()) DropHost(*it->second);
    return;
  }
  if (withExit) pairs_.EndWithExit(p->serial);
  else pairs_.EndSilently(p->serial);
  DestroyFixtures(*p);
  BodyHost& host = *p->host;
  std::erase(host.colliders, p);
  c.SetProxy(nullptr);
  // A disabled collider's object keeps its body (and whether it has moved) until it is destroyed.
  const bool drop = host.colliders.empty() && !withExit;
  // Swap-remove keeps unregistering O(1) with thousands of colliders.
  const std::size_t slot = p->slot;
  std::swap(proxies_[slot], proxies_.back());
  proxies_[slot]->slot = slot;
  proxies_.pop_back();
  if (drop) DropHost(host);
}

void PhysicsBackend::Adopt(World& world) {
  if (adopted_) return;
  adopted_ = true;
  world_ = &world;
  for (Collider2D* c : world.FindObjectsOfType<Collider2D>())
    if (c->IsActiveAndEnabled() && !c->Proxy()) c->OnEnable();
}

void PhysicsBackend::DestroyFixtures(ColliderProxy& p) {
  for (b2Fixture* f : p.fixtures) p.host->body->DestroyFixture(f);
  p.fixtures.clear();
}

void PhysicsBackend::BuildFixtures(ColliderProxy& p) {
  DestroyFixtures(p);
  ShapePieces pieces;
  p.collider->BuildPieces(pieces);
  p.collider->MarkShapeBuilt();
  p.trigger = p.collider->isTrigger;
  const Affine2& m = p.host->shapeMatrix;
  b2FixtureDef def;
  def.isSensor = p.trigger;
  def.density = 1;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&p);
  auto add = [&](const b2Shape& shape) {
    def.shape = &shape;
    b2Fixture* f = p.host->body->CreateFixture(&def);
    p.fixtures.push_back(f);
    GrowExtent(*f);
  };
  for (auto& poly : pieces.polygons) {
    std::vector<b2Vec2> pts;
    for (Vector2 v : poly.points) pts.push_back(ToB2(m.ApplyVector(v)));
    if (pts.size() > static_cast<std::size_t>(b2_maxPolygonVertices) || !UsablePolygon(pts)) continue;
    b2PolygonShape shape;
    shape.Set(pts.data(), static_cast<int32>(pts.size()));
    add(shape);
  }
  for (auto& circle : pieces.circles) {
    const float r = circle.radius * m.MaxScale();
    if (!(r > b2_linearSlop * 0.5f)) continue;
    b2CircleShape shape;
    shape.m_p = ToB2(m.ApplyVector(circle.center));
    shape.m_radius = r;
    add(shape);
  }
  for (auto& edge : pieces.edges) {
    const b2Vec2 a = ToB2(m.ApplyVector(edge.a)), b = ToB2(m.ApplyVector(edge.b));
    if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) continue;
    b2EdgeShape shape;
    shape.SetTwoSided(a, b);
    add(shape);
  }
}

void PhysicsBackend::GrowExtent(const b2Fixture& f) {
  for (int32 i = 0; i < f.GetShape()->GetChildCount(); ++i) {
    const b2AABB& box = f.GetAABB(i);
    if (!hasExtent_) extent_ = box;
    else extent_.Combine(box);
    hasExtent_ = true;
  }
}

void PhysicsBackend::SyncHost(BodyHost& h) {
  if (h.colliders.empty()) return;
  GameObject& go = *h.object;
  const RigidbodyType2D oldType = h.type;
  const float oldGravity = h.gravityScale;
  ReadRigidbody(h);
  if (h.type != oldType) h.body->SetType(ToB2(h.type));
  if (h.gravityScale != oldGravity) h.body->SetGravityScale(h.gravityScale);
  if (go.layer != h.layer) {
    h.layer = go.layer;
    for (b2Fixture* f = h.body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
  }
  const std::uint64_t changes = go.GetTransform().GetChangeCount();
  if (changes != h.transformChanges) {
    h.transformChanges = changes;
    SyncPlacement(h);
  }
  for (ColliderProxy* p : h.colliders)
    if (p->collider->ShapeChanged() || p->trigger != p->collider->isTrigger) BuildFixtures(*p);
}

void PhysicsBackend::SyncPlacement(BodyHost& h) {
  const Transform& tr = h.object->GetTransform();
  const Affine2 m = Affine2::FromTransform(tr);
  h.z = tr.GetPosition().z;
  // A set to the same placement is no move: static pairs stay silent.
  if (m.NearlyEquals(h.placement, 1e-6f)) return;
  const Affine2 oldShape = h.shapeMatrix;
  h.moved = true;
  PlaceBody(h, m);
  if (!h.shapeMatrix.NearlyEquals(oldShape, 1e-5f))
    for (ColliderProxy* p : h.colliders) BuildFixtures(*p);
}

void PhysicsBackend::Sync() {
  dynamicHosts_ = 0;
  movable_.clear();
  for (BodyHost* h : hostList_) {
    SyncHost(*h);
    if (h->type == RigidbodyType2D::Dynamic) ++dynamicHosts_;
    if (h->simulated || h->moved) movable_.push_back(h);
  }
  if (world_) {
    syncFrame_ = world_->GetTime().frameCount;
    syncPhase_ = world_->GetPhase();
  }
}

void PhysicsBackend::SyncIfStale() {
  if (!world_) return;
  if (world_->GetTime().frameCount != syncFrame_ || world_->GetPhase() != syncPhase_) Sync();
}

void PhysicsBackend::Simulate(float dt) {
  // Step even without moving bodies: the step is what empties Box2D's buffer of moved
  // proxies, which otherwise grows with every placement and slows every fixture rebuild.
  // Only dynamic bodies need time to pass; a zero step skips the passes over every body.
  const bool simulate = dynamicHosts_ > 0 && dt > 0;
  b2world_.Step(simulate ? dt : 0.0f, 8, 3);
  if (!simulate) return;
  for (BodyHost* h : hostList_)
    if (h->type == RigidbodyType2D::Dynamic) WriteBack(*h);
}

void PhysicsBackend::WriteBack(BodyHost& h) {
  const b2Vec2 pos = h.body->GetPosition();
  const float angle = h.body->GetAngle();
  Transform& t = h.object->GetTransform();
  const float oldAngle = std::atan2(h.placement.x.y, h.placement.x.x);
  if (pos.x == h.placement.t.x && pos.y == h.placement.t.y && angle == oldAngle) return;
  t.SetPosition(Vector3(pos.x, pos.y, t.GetPosition().z));
  if (angle != oldAngle) t.SetRotation(Quaternion::Euler(0, 0, angle * Mathf::Rad2Deg));
  // What the simulation did is not a move by the game: remember it as synced.
  h.placement = Affine2::FromTransform(t);
  h.transformChanges = t.GetChangeCount();
  h.moved = true;
}

}  // namespace engine
