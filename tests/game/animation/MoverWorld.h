#pragma once
// MoverWorld: a path along x from (0, 0) to (10, 0) (length 10) on an object
// of its own, a target object "Bird" at (-3, 2), and a mover built inactive
// so its fields are set before its creation step. Frames are 1/64 s, so a
// speed of 7 moves 0.109375 a frame and reaches an end in frame 92. The
// mover's events are counted, with the frame of the last lap and finish.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "engine/spline/BezierSpline.h"
#include "game/animation/MovingObject.h"

namespace movertest {

inline constexpr float kDt = 1.0f / 64.0f;
inline constexpr float kSpeed = 7;
inline constexpr float kStep = kSpeed * kDt;  ///< 0.109375
inline constexpr int kEndFrame = 92;          ///< the first frame whose step reaches an end

struct MoverWorld {
  engine::World world{{.logToStderr = false}};
  engine::GameObject& pathObject = world.CreateGameObject("Path");
  engine::BezierSpline& path = pathObject.AddComponent<engine::BezierSpline>();
  engine::GameObject& bird = world.CreateGameObject("Bird");
  game::MovingObject* mover = nullptr;
  int frame = 0;
  int laps = 0, finishes = 0, activations = 0, deactivations = 0, lapFrame = -1, finishFrame = -1;
  std::vector<float> progress;  ///< every onProgressUpdate value
  std::vector<engine::Connection> connections;

  explicit MoverWorld(engine::WrapMode mode = engine::WrapMode::Once) {
    path.SetPoints({{{0, 0, 0}, {}, {}}, {{10, 0, 0}, {}, {}}});
    path.SetWrapMode(mode);
    bird.GetTransform().SetPosition({-3, 2, 0});
  }
  /// The mover on its own object: `setup` sets its fields, then the object is activated.
  game::MovingObject& Mover(const std::function<void(game::MovingObject&)>& setup = {}, bool activate = true) {
    auto& go = world.CreateGameObject("Mover");
    go.SetActive(false);
    auto& m = go.AddComponent<game::MovingObject>();
    m.spline = &path;
    m.targetTransform = &bird.GetTransform();
    m.speed = kSpeed;
    connections.push_back(m.onMovementRepeated.AddListener([this] { ++laps, lapFrame = frame; }));
    connections.push_back(m.onMovementFinished.AddListener([this] { ++finishes, finishFrame = frame; }));
    connections.push_back(m.onActivateMovement.AddListener([this] { ++activations; }));
    connections.push_back(m.onDeactivateMovement.AddListener([this] { ++deactivations; }));
    connections.push_back(m.onProgressUpdate.AddListener([this](float p) { progress.push_back(p); }));
    if (setup) setup(m);
    if (activate) go.SetActive(true);
    mover = &m;
    return m;
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      world.Step(kDt);
    }
  }
  [[nodiscard]] engine::Vector3 BirdAt() const { return bird.GetTransform().GetPosition(); }
};

}  // namespace movertest
