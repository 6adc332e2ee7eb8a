// Area sensors: sequences of entries and exits told to the sensor (same
// collider twice, two colliders, an exit without entry, one-shots, layer and
// tag filters, a disabled sensor), then the physics step's own notices: an
// occupant switched off inside, one destroyed inside (it counts for nothing and
// the next entry begins the occupation), the sensor switched off itself; the
// snapshot.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/interaction/CollisionTrigger.h"

namespace {

using game::CollisionTrigger;

/// A sensor (a 4 x 4 trigger at the origin) whose events are written to `events` as
/// "begin A", "enter A", "exit A", "stop A".
struct SensorWorld {
  // Has to stay the first member: the initialiser of physics below calls into it, and members are
  // initialised in declaration order.
  engine::World world{{.logToStderr = false}};
  engine::PhysicsWorld& physics = world.AddSystem<engine::PhysicsWorld>();
  CollisionTrigger* sensor = nullptr;
  std::vector<std::string> events;
  std::vector<engine::Connection> connections;

  // All four events are recorded into one list, so a test checks their order against each other
  // and not just that each one fired.
  SensorWorld() {
    auto& go = world.CreateGameObject("Log");
    auto& area = go.AddComponent<engine::BoxCollider2D>();
    // Reaches from -2 to 2 on both axes. A body moved to x = 1 or x = -1 is well inside, while the
    // starting place at x = 50 is far out.
    area.size = {4, 4};
    area.isTrigger = true;
    sensor = &go.AddComponent<CollisionTrigger>();
    Record(sensor->onBeginBeingOccupied, "begin");
    Record(sensor->onTriggerEnter, "enter");
    Record(sensor->onTriggerExit, "exit");
    Record(sensor->onStopBeingOccupied, "stop");
  }
  void Record(CollisionTrigger::TriggerEvent& event, std::string what) {
    // `what` is captured by copy because the parameter is gone once Record returns. `this` is
    // captured as a pointer, so a SensorWorld must stay where it was built. An event sent without
    // a collider is logged as "null" instead of being dereferenced.
    connections.push_back(event.AddListener([this, what](engine::Collider2D* c) {
      events.push_back(what + " " + (c ? c->GetGameObject().GetName() : "null"));
    }));
  }
  /// A 1 x 1 collider far outside the area.
  engine::BoxCollider2D& Body(const std::string& name, int layer = 0, const std::string& tag = "Untagged") {
    auto& go = world.CreateGameObject(name);
    go.layer = layer;
    go.tag = tag;
    // Starting outside means that the physics step has no overlap to report until a test moves the
    // body in.
    go.GetTransform().SetPosition({50, 0, 0});
    return go.AddComponent<engine::BoxCollider2D>();
  }
  void Step() { world.Step(1.0f / 60); }
  [[nodiscard]] std::string Events() const {
    std::string out;
    for (const auto& e : events) out += (out.empty() ? "" : ", ") + e;
    return out;
  }
};

// Calls the sensor's two handlers directly and never steps the world, so each logged event comes
// from the listed operations alone.
TEST(CollisionTriggerSequence, EventsFollowTheAcceptedEntriesAndExits) {
  struct Case {
    const char* name;
    const char* ops;  ///< "+A" entry, "-A" exit, "off" / "on" the sensor's enabled flag
    const char* events;
    const char* inside;  ///< the list afterwards
    // One bit per layer, all set by default. The row that uses ~(1u << 3) clears bit 3, the layer
    // of body C, so C neither enters nor leaves.
    std::uint32_t layers = 0xFFFFFFFFu;
    std::vector<std::string> tags = {};
    bool oneShotEnter = false;
    bool oneShotExit = false;
  };
  // "begin" belongs to the entry that finds the list empty, and "stop" comes just before the
  // "exit" of the last one to leave. With "+A +B -A -B", A's exit has no stop because B is still
  // inside. A repeated entry sends "enter" again but lists the collider once, and an exit without
  // an entry sends "exit" but no "stop". After a one-shot has fired, later operations are ignored,
  // so whoever was inside stays in the list.
  const Case cases[] = {
      {"same collider twice", "+A +A", "begin A, enter A, enter A", "A"},
      {"A and B in and out", "+A +B -A -B", "begin A, enter A, enter B, exit A, stop B, exit B", ""},
      {"B leaves first", "+A +B -B", "begin A, enter A, enter B, exit B", "A"},
      {"exit without entry", "-A", "exit A", ""},
      {"entered while disabled, leaves enabled", "off +A on -A", "exit A", ""},
      {"disabled sensor freezes", "+A off -A +B", "begin A, enter A", "A"},
      {"one-shot on entry", "+A -A +B", "begin A, enter A", "A", 0xFFFFFFFFu, {}, true},
      {"one-shot on exit", "+A +B -A -B", "begin A, enter A, enter B, exit A", "B", 0xFFFFFFFFu, {}, false, true},
      {"layer outside the mask", "+C -C +A", "begin A, enter A", "A", ~(1u << 3)},
      {"tag not listed", "+A +P -A -P", "begin P, enter P, stop P, exit P", "", 0xFFFFFFFFu, {"Enemy", "Player"}},
      {"empty tag list takes every tag", "+P +A", "begin P, enter P, enter A", "P A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each row, since a one-shot or an "off" would otherwise carry over into the
    // next one.
    SensorWorld w;
    w.sensor->approveLayers = c.layers;
    w.sensor->approveTags = c.tags;
    w.sensor->disableTriggerOnEnter = c.oneShotEnter;
    w.sensor->disableTriggerOnExit = c.oneShotExit;
    // All four bodies exist in each row, whether or not its operations name them. A name missing
    // from this map makes at() throw.
    std::map<std::string, engine::Collider2D*> bodies = {
        {"A", &w.Body("A")}, {"B", &w.Body("B")}, {"C", &w.Body("C", 3)}, {"P", &w.Body("P", 0, "Player")}};
    std::istringstream ops(c.ops);
    for (std::string op; ops >> op;) {
      // The words are tested before the first character; in the other tokens that character is the
      // sign, and substr(1) leaves the body's name.
      if (op == "off" || op == "on") w.sensor->SetEnabled(op == "on");
      else if (op[0] == '+') w.sensor->OnTriggerEnter2D(*bodies.at(op.substr(1)));
      else w.sensor->OnTriggerExit2D(*bodies.at(op.substr(1)));
    }
    EXPECT_EQ(w.Events(), c.events);
    std::string inside;
    // Names are joined in list order, so a collider held twice would show up as "A A" and fail the
    // first row.
    for (const auto& r : w.sensor->colliders) inside += (inside.empty() ? "" : " ") + r->GetGameObject().GetName();
    EXPECT_EQ(inside, c.inside);
    EXPECT_EQ(w.sensor->IsOccupied(), !inside.empty());
  }
}

// Here the notices come from the physics step. A walks in, then something is switched off or
// destroyed, then B walks in.
TEST(CollisionTriggerPhysics, AnOccupantSwitchedOffLeavesDestroyedOneCountsForNothing) {
  enum class Gone { Deactivated, ColliderDisabled, Destroyed, SensorCulled };
  struct Case {
    const char* name;
    Gone how;
    const char* after;  ///< events of the steps after the occupant went
    const char* back;   ///< events when B walks in (and a switched-off sensor is back)
    const char* inside;
  };
  // Switching off either side gives the same "stop A, exit A" as a real departure. Destroying A
  // sends nothing, yet B's entry still counts as the first. In the last row A never moved, so the
  // sensor reports it anew once it is back, ahead of B.
  const Case cases[] = {
      {"occupant deactivated", Gone::Deactivated, "stop A, exit A", "begin B, enter B", "B"},
      {"occupant's collider disabled", Gone::ColliderDisabled, "stop A, exit A", "begin B, enter B", "B"},
      {"occupant destroyed: the dead entry is dropped", Gone::Destroyed, "", "begin B, enter B", "B"},
      {"sensor object deactivated, A still there", Gone::SensorCulled, "stop A, exit A", "begin A, enter A, enter B",
       "A B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SensorWorld w;
    engine::BoxCollider2D& a = w.Body("A");
    w.Body("B");
    w.Step();
    a.GetTransform().SetPosition({1, 0, 0});
    w.Step();
    ASSERT_EQ(w.Events(), "begin A, enter A");
    // Cleared before the change, so that notices sent by the change itself would be logged along
    // with those of the two steps after it.
    w.events.clear();
    switch (c.how) {
      case Gone::Deactivated: a.GetGameObject().SetActive(false); break;
      case Gone::ColliderDisabled: a.SetEnabled(false); break;
      case Gone::Destroyed: w.world.Destroy(a.GetGameObject()); break;
      case Gone::SensorCulled: w.sensor->GetGameObject().SetActive(false); break;
    }
    w.Step();
    w.Step();
    EXPECT_EQ(w.Events(), c.after);
    EXPECT_FALSE(w.sensor->IsOccupied());
    // Switched back on before the log is cleared, so A's second entry has to come from the step
    // below.
    if (c.how == Gone::SensorCulled) w.sensor->GetGameObject().SetActive(true);
    w.events.clear();
    // At x = -1 B is inside the sensor but clear of A, which stands at x = 1.
    w.world.FindGameObject("B")->GetTransform().SetPosition({-1, 0, 0});
    w.Step();
    EXPECT_EQ(w.Events(), c.back);
    std::string inside;
    for (const auto& r : w.sensor->colliders) inside += (inside.empty() ? "" : " ") + r->GetGameObject().GetName();
    EXPECT_EQ(inside, c.inside);
  }
}

TEST(CollisionTriggerSnapshot, ListsSensorsWithTheirLiveOccupants) {
  SensorWorld w;
  engine::BoxCollider2D& a = w.Body("A");
  engine::BoxCollider2D& b = w.Body("B");
  w.Step();
  a.GetTransform().SetPosition({1, 0, 0});
  b.GetTransform().SetPosition({-1, 0, 0});
  w.Step();
  // Only A goes. The sensor must stay occupied through B and leave the destroyed collider out of
  // its names.
  w.world.Destroy(a.GetGameObject());
  w.Step();
  // A disabled component is still listed, with "enabled" false, whereas the sensor on an inactive
  // object below is left out.
  auto& off = w.world.CreateGameObject("Gate").AddComponent<CollisionTrigger>();
  off.SetEnabled(false);
  w.world.CreateGameObject("Hidden").AddComponent<CollisionTrigger>().GetGameObject().SetActive(false);
  const nlohmann::json want = nlohmann::json::parse(R"([
    {"name": "Log", "enabled": true, "occupied": true, "colliders": ["B"]},
    {"name": "Gate", "enabled": false, "occupied": false, "colliders": []}])");
  // Arrays compare in order, so the sensors must come out in the order they were created; the
  // order of keys within an object does not matter.
  EXPECT_EQ(CollisionTrigger::SnapshotJson(w.world), want);
}

}  // namespace
