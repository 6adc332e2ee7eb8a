#pragma once
// A small world with a waypoint manager whose object holds the test's waypoints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/navigation/Waypoint.h"
#include "game/navigation/WaypointManager.h"
#include "game/navigation/WaypointSequence.h"

namespace navtest {

using engine::Vector2;
using engine::Vector3;
using game::Waypoint;
using game::WaypointManager;
using game::WaypointPosition;
using game::WaypointSequence;

inline constexpr float kFrame = 1.0f / 60.0f;

/// Names of the listed waypoints ("null" for destroyed ones).
inline std::vector<std::string> Names(const std::vector<engine::Ref<Waypoint>>& list) {
  std::vector<std::string> out;
  for (auto& w : list) out.push_back(w ? w->GetName() : "null");
  return out;
}

inline void ExpectNear(Vector3 got, Vector3 want, const char* what = "") {
  EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-5f) << what;
}
inline void ExpectNear(Vector2 got, Vector2 want, const char* what = "") { ExpectNear(Vector3(got), Vector3(want), what); }

class GraphTest : public ::testing::Test {
 protected:
  /// A waypoint at world position `p`, under the manager's object unless `parent` is given.
  Waypoint& Add(const std::string& name, Vector3 p, engine::GameObject* parent = nullptr) {
    auto& go = world.CreateGameObject(name, parent ? parent : &root);
    go.GetTransform().SetPosition(p);
    return go.AddComponent<Waypoint>();
  }
  static void Link(Waypoint& a, Waypoint& b) {
    a.targetWaypoints.emplace_back(&b);
    b.targetWaypoints.emplace_back(&a);
  }
  static void LinkOneWay(Waypoint& from, Waypoint& to) { from.targetWaypoints.emplace_back(&to); }
  /// An object to move along the graph (not a waypoint).
  engine::Transform& Mover(Vector3 p) {
    auto& go = world.CreateGameObject("Mover");
    go.GetTransform().SetPosition(p);
    return go.GetTransform();
  }

  engine::World world{{.logToStderr = false}};
  engine::GameObject& root = world.CreateGameObject("Graph");
  WaypointManager& manager = root.AddComponent<WaypointManager>();
};

}  // namespace navtest
