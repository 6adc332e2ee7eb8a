/*
 * Fronts the 2D physics of a world: queries, gravity and layer pairs go to the PhysicsBackend,
 * which owns the Box2D world, while layer names are kept here. OnPhysics runs one step in a fixed
 * order. Queries let the backend sync first when its placements are stale, then turn its proxies
 * into colliders. Each registered collider points back here through physics_.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBackend.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : backend_(std::make_unique<PhysicsBackend>()) {}

PhysicsWorld::~PhysicsWorld() {
  // Colliders can outlive this object; without the reset they would keep a dangling pointer. The
  // backend still exists while this body runs.
  for (Collider2D* c : backend_->Colliders()) c->physics_ = nullptr;
}

void PhysicsWorld::SetGravity(Vector2 g) { backend_->Box2D().SetGravity({g.x, g.y}); }

Vector2 PhysicsWorld::GetGravity() const {
  const b2Vec2 g = backend_->Box2D().GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  // Both rows are written to keep the matrix symmetric, so GetLayerCollision can read just one.
  // For layers 2 and 5 this changes bit 5 of row 2 and bit 2 of row 5.
  auto set = [&](int row, int bit) {
    auto& r = backend_->layerMatrix[static_cast<std::size_t>(row)];
    r = collide ? (r | (1u << bit)) : (r & ~(1u << bit));
  };
  set(a, b);
  set(b, a);
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (backend_->layerMatrix[static_cast<std::size_t>(a)] >> b) & 1u;
}

void PhysicsWorld::SetLayerName(int layer, std::string name) {
  if (layer >= 0 && layer < 32) layerNames_[static_cast<std::size_t>(layer)] = std::move(name);
}

const std::string& PhysicsWorld::LayerToName(int layer) const {
  // Static, so the returned reference stays valid after the call.
  static const std::string none;
  return layer >= 0 && layer < 32 ? layerNames_[static_cast<std::size_t>(layer)] : none;
}

int PhysicsWorld::NameToLayer(std::string_view name) const {
  // Unnamed layers hold "", so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < layerNames_.size(); ++i)
    if (layerNames_[i] == name) return static_cast<int>(i);
  return -1;
}

void PhysicsWorld::SetSortKeyFunction(std::function<SortKey(const GameObject&)> fn) {
  backend_->sortKeyOf = std::move(fn);
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, int layerMask, float minDepth, float maxDepth) {
  auto found = backend_->QueryPoint(point, layerMask, minDepth, maxDepth);
  ColliderProxy* p = backend_->Front(found);
  return p ? p->collider : nullptr;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vector2 point, int layerMask, float minDepth,
                                                       float maxDepth) {
  auto found = backend_->QueryPoint(point, layerMask, minDepth, maxDepth);
  backend_->SortFrontFirst(found);
  std::vector<Collider2D*> out;
  out.reserve(found.size());
  for (ColliderProxy* p : found) out.push_back(p->collider);
  return out;
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                   float minDepth, float maxDepth) {
  return backend_->CastRay(origin, direction, distance, layerMask, minDepth, maxDepth);
}

void PhysicsWorld::SyncTransforms() { backend_->Sync(); }

void PhysicsWorld::OnPhysics(World& world) {
  backend_->SetWorld(world);
  backend_->Adopt(world);
  // Sync follows Adopt so that new colliders are placed before the simulation, and it builds the
  // list of movable objects that the trigger pass uses up.
  backend_->Sync();
  backend_->Simulate(world.GetTime().deltaTime);
  backend_->FindAndDeliverTriggers();
}

void PhysicsWorld::Register(Collider2D& collider) {
  collider.physics_ = this;
  backend_->Register(collider);
}

void PhysicsWorld::Unregister(Collider2D& collider) { backend_->Unregister(collider, true); }

void PhysicsWorld::Forget(Collider2D& collider) { backend_->Unregister(collider, false); }

}  // namespace engine
