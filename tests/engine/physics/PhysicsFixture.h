#pragma once
// A small world with a PhysicsWorld, and helpers to place colliders.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::test {

class PhysicsFixture : public ::testing::Test {
 protected:
  World world{{.logToStderr = false}};
  PhysicsWorld& physics = world.AddSystem<PhysicsWorld>();

  GameObject& Object(const char* name, Vector3 pos = {}, int layer = 0) {
    GameObject& go = world.CreateGameObject(name);
    go.GetTransform().SetPosition(pos);
    go.layer = layer;
    return go;
  }
  BoxCollider2D& Box(const char* name, Vector3 pos, Vector2 size = {1, 1}, int layer = 0) {
    auto& c = Object(name, pos, layer).AddComponent<BoxCollider2D>();
    c.size = size;
    return c;
  }
  PolygonCollider2D& Polygon(const char* name, std::vector<Vector2> pts, Vector3 pos = {}) {
    auto& c = Object(name, pos).AddComponent<PolygonCollider2D>();
    c.points = std::move(pts);
    return c;
  }
  void Frame() { world.Step(1.0f / 60); }
};

/// An L: the unit square at the origin plus arms to the right and up, 3 x 3 overall.
inline std::vector<Vector2> LShape() { return {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}; }
/// A U opening upward: 3 wide, 3 high, a 1-wide notch from y = 1 to the top.
inline std::vector<Vector2> UShape() { return {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}; }

}  // namespace engine::test
