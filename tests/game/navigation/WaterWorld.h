#pragma once
// WaterWorld: a PlayWorld whose scene starts swimming, with a small concave
// water area on physics layer 4: the box (-4, -4)..(4, 2) with a dry rock
// (-1, -1)..(1, 2) rising from its top edge between two bays. The mouse's
// animator has every parameter the swimming, stance, idle, lens and boat
// code uses. Frames are 1/60 s; the mouse swims at 3 (0.05 a frame).
#include <algorithm>
#include <string>

#include "../camera/PlayWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/navigation/SwimmingBounds.h"

namespace playtest {

inline constexpr int kWaterLayer = 4;

/// An animator controller with floats "speed", "xSpeed", "idleVar", integer "stance", bool
/// "lupa" and triggers "BoatIn", "BoatOut", and one empty state.
inline std::unique_ptr<engine::AnimatorController> MouseController() {
  auto c = MakeController({"speed", "xSpeed", "idleVar"}, {"BoatIn", "BoatOut"});
  c->parameters.push_back({.name = "stance", .type = engine::AnimatorParameterType::Int});
  c->parameters.push_back({.name = "lupa", .type = engine::AnimatorParameterType::Bool});
  return c;
}

struct WaterWorld : PlayWorld {
  game::SwimmingBounds* water = nullptr;

  /// `withWater` false: a swimming scene that lacks its water area. `start` false: the mouse
  /// and the first frame wait for Start, so a derived world can add nodes and props first.
  explicit WaterWorld(Vector3 mouse = {-2, 0, 0}, float speed = 3, bool withWater = true, bool start = true) {
    settings->movementType = game::MovementType::Swimming;
    mouseController = MouseController();
    if (withWater) MakeWater();
    if (start) Start(mouse, speed);
  }
  void Start(Vector3 mouse, float speed) {
    Mouse(mouse, speed);
    Frame();
  }

  void MakeWater() {
    auto& go = world.CreateGameObject("Water");
    go.layer = kWaterLayer;
    auto& polygon = go.AddComponent<engine::PolygonCollider2D>();
    polygon.isTrigger = true;
    polygon.points = {{-4, -4}, {4, -4}, {4, 2}, {1, 2}, {1, -1}, {-1, -1}, {-1, 2}, {-4, 2}};
    water = &go.AddComponent<game::SwimmingBounds>();
    water->waterPolygon = &polygon;
  }

  /// Runs frames until the mouse rests (at most `limit`); the frames run.
  int SwimToRest(int limit = 2000) {
    int n = 0;
    do {
      Frame();
      ++n;
    } while (character->moving && n < limit);
    return n;
  }
  /// How many log lines contain `text`.
  [[nodiscard]] int LogCount(const std::string& text) {
    const auto& lines = world.GetLog().Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const engine::LogLine& l) {
      return l.text.find(text) != std::string::npos;
    }));
  }
  void Hold(const std::string& axis, float value) { input.Inject(engine::PlatformEvent::Axis(axis, value)); }
};

}  // namespace playtest
