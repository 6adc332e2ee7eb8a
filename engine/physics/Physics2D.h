#pragma once
// Physics2D: the queries of a world's PhysicsWorld, for code that holds a World
// (components call Physics2D::Raycast(GetWorld(), ...)). Without a PhysicsWorld
// every query finds nothing.
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

class World;

class Physics2D {
 public:
  static constexpr int AllLayers = PhysicsWorld::AllLayers;

  /// See PhysicsWorld::OverlapPoint. Valid until the end of the call.
  [[nodiscard]] static Collider2D* OverlapPoint(World& world, Vector2 point, int layerMask = AllLayers,
                                                float minDepth = -Mathf::Infinity,
                                                float maxDepth = Mathf::Infinity);
  /// See PhysicsWorld::OverlapPointAll. Valid until the end of the call.
  [[nodiscard]] static std::vector<Collider2D*> OverlapPointAll(World& world, Vector2 point,
                                                                int layerMask = AllLayers,
                                                                float minDepth = -Mathf::Infinity,
                                                                float maxDepth = Mathf::Infinity);
  /// See PhysicsWorld::Raycast.
  [[nodiscard]] static RaycastHit2D Raycast(World& world, Vector2 origin, Vector2 direction,
                                            float distance = Mathf::Infinity, int layerMask = AllLayers,
                                            float minDepth = -Mathf::Infinity, float maxDepth = Mathf::Infinity);
};

}  // namespace engine
