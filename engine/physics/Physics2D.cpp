/*
 * Forwards each query to the PhysicsWorld of the given World, looked up on every call, so no state
 * is held here and several worlds can be queried side by side. Without that system the result is
 * nullptr, an empty vector or a default RaycastHit2D.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/World.h"

namespace engine {

Collider2D* Physics2D::OverlapPoint(World& world, Vector2 point, int layerMask, float minDepth, float maxDepth) {
  auto* p = world.GetSystem<PhysicsWorld>();
  return p ? p->OverlapPoint(point, layerMask, minDepth, maxDepth) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(World& world, Vector2 point, int layerMask, float minDepth,
                                                    float maxDepth) {
  auto* p = world.GetSystem<PhysicsWorld>();
  return p ? p->OverlapPointAll(point, layerMask, minDepth, maxDepth) : std::vector<Collider2D*>{};
}

// The direction is passed on as given, without being normalised here.
RaycastHit2D Physics2D::Raycast(World& world, Vector2 origin, Vector2 direction, float distance, int layerMask,
                                float minDepth, float maxDepth) {
  auto* p = world.GetSystem<PhysicsWorld>();
  return p ? p->Raycast(origin, direction, distance, layerMask, minDepth, maxDepth) : RaycastHit2D{};
}

}  // namespace engine
