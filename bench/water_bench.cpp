// Water benchmarks: SwimmingBounds::CanMoveToPosition, asked for every swimming
// step, on a concave 160-vertex seabed-and-rocks outline of the size of a
// scene's water, for points spread over its bounding box (inside and out).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/navigation/SwimmingBounds.h"

namespace {

/// A bay 40 wide: a flat surface at y 0, a seabed between y -14 and -10 that rises and falls
/// with rocks (80 points), and rocks hanging from the surface edge (80 points).
std::vector<engine::Vector2> BayOutline() {
  std::vector<engine::Vector2> out;
  constexpr int kSide = 80;
  for (int i = 0; i < kSide; ++i) {  // the seabed, left to right
    const float x = -20 + 40.0f * static_cast<float>(i) / (kSide - 1);
    out.push_back({x, -12 + 2 * std::sin(x * 0.7f) + (i % 7 == 3 ? 1.5f : 0.0f)});
  }
  for (int i = 0; i < kSide; ++i) {  // the surface with its notches, right to left
    const float x = 20 - 40.0f * static_cast<float>(i) / (kSide - 1);
    out.push_back({x, (i % 5 == 2) ? -1.5f : 0.0f});
  }
  return out;
}

void BM_CanMoveToPosition(benchmark::State& state) {
  engine::World world{{.logToStderr = false}};
  world.AddSystem<engine::PhysicsWorld>();
  auto& go = world.CreateGameObject("Water");
  go.GetTransform().SetPosition({3, -2, 0});
  auto& polygon = go.AddComponent<engine::PolygonCollider2D>();
  polygon.isTrigger = true;
  polygon.points = BayOutline();
  auto& water = go.AddComponent<game::SwimmingBounds>();
  water.waterPolygon = &polygon;
  world.Step(1.0f / 60);
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> x(-17, 23), y(-16, -1);
  std::vector<engine::Vector2> points(1024);
  for (auto& p : points) p = {x(rng), y(rng)};
  std::size_t i = 0, inside = 0;
  for (auto _ : state) {
    const bool in = water.CanMoveToPosition(points[i++ & 1023]);
    inside += in;
    benchmark::DoNotOptimize(in);
  }
  state.counters["vertices"] = static_cast<double>(polygon.points.size());
  state.counters["insideShare"] = static_cast<double>(inside) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CanMoveToPosition);

}  // namespace

BENCHMARK_MAIN();
