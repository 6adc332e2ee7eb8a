// Waypoint graph benchmarks: FindPath on scene-like grids (with diagonals) of
// 200 and 1,000 nodes, with the heap search and with the plain list scan it
// replaces, and FindClosestPosition over 1,000 edges.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/World.h"
#include "game/navigation/Waypoint.h"
#include "game/navigation/WaypointManager.h"

using engine::Vector3;
using game::Waypoint;
using game::WaypointManager;

namespace {

/// A world whose manager holds a graph; the manager has had its first frame.
struct GraphWorld {
  engine::World world{{.logToStderr = false}};
  engine::GameObject& root = world.CreateGameObject("Graph");
  WaypointManager& manager = root.AddComponent<WaypointManager>();

  Waypoint& Add(Vector3 p) {
    auto& go = world.CreateGameObject("W", &root);
    go.GetTransform().SetPosition(p);
    return go.AddComponent<Waypoint>();
  }
  static void Link(Waypoint& a, Waypoint& b) {
    a.targetWaypoints.emplace_back(&b);
    b.targetWaypoints.emplace_back(&a);
  }
};

/// cols x rows nodes 2 units apart, slightly jittered like hand-placed ones, each linked to its
/// right, upper and both diagonal neighbours (up to 8 edges per node, both directions).
void BuildGrid(GraphWorld& g, int cols, int rows) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> jitter(-0.3f, 0.3f);
  std::vector<Waypoint*> nodes;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x) nodes.push_back(&g.Add({2.0f * x + jitter(rng), 2.0f * y + jitter(rng)}));
  auto at = [&](int x, int y) -> Waypoint& { return *nodes[static_cast<std::size_t>(y * cols + x)]; };
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x) {
      if (x + 1 < cols) GraphWorld::Link(at(x, y), at(x + 1, y));
      if (y + 1 < rows) GraphWorld::Link(at(x, y), at(x, y + 1));
      if (x + 1 < cols && y + 1 < rows) GraphWorld::Link(at(x, y), at(x + 1, y + 1));
      if (x > 0 && y + 1 < rows) GraphWorld::Link(at(x, y), at(x - 1, y + 1));
    }
  g.world.Step(1.0f / 60);
}

// Corner to opposite corner: the search settles nearly every node.
void BM_FindPath(benchmark::State& state) {
  const int cols = static_cast<int>(state.range(0));
  const int rows = static_cast<int>(state.range(1));
  GraphWorld g;
  BuildGrid(g, cols, rows);
  g.manager.searchStrategy = state.range(2) ? WaypointManager::SearchStrategy::Linear : WaypointManager::SearchStrategy::Heap;
  const Vector3 from{0.7f, 0.4f}, to{2.0f * (cols - 1) - 0.6f, 2.0f * (rows - 1) - 0.9f};
  for (auto _ : state) {
    auto path = g.manager.FindPath(from, to);
    benchmark::DoNotOptimize(path);
    if (!path) state.SkipWithError("no path");
  }
  state.SetLabel(std::to_string(cols * rows) + " nodes, " + (state.range(2) ? "list scan" : "heap"));
}
BENCHMARK(BM_FindPath)
    ->Args({20, 10, 0})
    ->Args({20, 10, 1})
    ->Args({40, 25, 0})
    ->Args({40, 25, 1})
    ->Unit(benchmark::kMicrosecond);

// A winding path of 1,001 nodes: 1,000 two-way edges (2,000 directed entries scanned).
void BM_FindClosestPosition(benchmark::State& state) {
  GraphWorld g;
  Waypoint* last = &g.Add({0, 0});
  for (int i = 1; i <= 1000; ++i) {
    Waypoint& next = g.Add({0.5f * i, 3.0f * std::sin(0.05f * i)});
    GraphWorld::Link(*last, next);
    last = &next;
  }
  g.world.Step(1.0f / 60);
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> x(0, 500), y(-5, 5);
  std::vector<Vector3> queries;
  for (int i = 0; i < 64; ++i) queries.push_back({x(rng), y(rng)});
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(g.manager.FindClosestPosition(queries[i++ % queries.size()]));
  }
}
BENCHMARK(BM_FindClosestPosition)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
