// Physics benchmarks: point queries among 5,000 colliders (target <= 5 us per
// query), the same through a zero-direction ray as the event system casts, one
// physics step of that scene with a few moving trigger areas, one step of 2,000
// still colliders and 50 moving ones (target <= 50 us), and the Transform change
// count that decides which objects a step syncs.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace engine;

namespace {

constexpr int kColliders = 5000;

// A 100 x 50 grid, 2 units apart, of boxes, circles and L-shaped polygons
// about 2.5 units wide, so that neighbours overlap as scene props do.
struct Scene {
  World world{{.logToStderr = false}};
  PhysicsWorld& physics = world.AddSystem<PhysicsWorld>();
  std::vector<Vector2> probes;

  explicit Scene(bool sorted) {
    for (int i = 0; i < kColliders; ++i) {
      GameObject& go = world.CreateGameObject(std::to_string(i));
      go.GetTransform().SetPosition({static_cast<float>(i % 100) * 2, static_cast<float>(i / 100) * 2, 0});
      go.layer = i % 8;
      if (i % 3 == 0) go.AddComponent<BoxCollider2D>().size = {2.5f, 2.5f};
      else if (i % 3 == 1) go.AddComponent<CircleCollider2D>().radius = 1.25f;
      else go.AddComponent<PolygonCollider2D>().points = {{0, 0}, {2.5f, 0}, {2.5f, 1}, {1, 1}, {1, 2.5f}, {0, 2.5f}};
    }
    if (sorted)
      physics.SetSortKeyFunction([](const GameObject& go) { return SortKey{go.layer % 4, 0, 0}; });
    world.Step(1.0f / 60);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-2, 202), y(-2, 102);
    for (int i = 0; i < 1024; ++i) probes.push_back({x(rng), y(rng)});
  }
};

void BM_OverlapPoint5000(benchmark::State& state) {
  Scene scene(state.range(0) != 0);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(scene.physics.OverlapPoint(scene.probes[i++ & 1023], PhysicsWorld::AllLayers));
  }
}
BENCHMARK(BM_OverlapPoint5000)->Arg(0)->Arg(1)->ArgName("sortKeys");

void BM_PointRaycast5000(benchmark::State& state) {
  Scene scene(true);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(scene.physics.Raycast(scene.probes[i++ & 1023], {0, 0}, 3.4028235e38f, 0x0F));
  }
}
BENCHMARK(BM_PointRaycast5000);

void BM_Raycast5000(benchmark::State& state) {
  Scene scene(false);
  std::size_t i = 0;
  for (auto _ : state) {
    Vector2 p = scene.probes[i++ & 1023];
    benchmark::DoNotOptimize(scene.physics.Raycast({-10, p.y}, {1, 0.05f}, 300, 1 << 3));
  }
}
BENCHMARK(BM_Raycast5000);

void BM_PhysicsStep5000(benchmark::State& state) {
  Scene scene(false);
  std::vector<Transform*> movers;
  for (int i = 0; i < 10; ++i) {
    GameObject& go = scene.world.CreateGameObject("Area");
    auto& box = go.AddComponent<BoxCollider2D>();
    box.size = {8, 8};
    box.isTrigger = true;
    movers.push_back(&go.GetTransform());
  }
  float t = 0;
  for (auto _ : state) {
    t += 1.0f / 60;
    for (std::size_t i = 0; i < movers.size(); ++i)
      movers[i]->SetPosition({std::fmod(t * 10 + static_cast<float>(i) * 20, 200.0f), static_cast<float>(i) * 10, 0});
    scene.world.Step(1.0f / 60);
  }
}
BENCHMARK(BM_PhysicsStep5000)->Unit(benchmark::kMicrosecond);


// 2,000 colliders that never move (a quarter of them trigger areas, as camera
// areas and hot spots are) and 50 that the game moves every frame: one frame's
// physics step (target <= 50 us).
void BM_PhysicsStep2000Static50Moving(benchmark::State& state) {
  World world{{.logToStderr = false}};
  world.AddSystem<PhysicsWorld>();
  for (int i = 0; i < 2000; ++i) {
    GameObject& go = world.CreateGameObject("Static");
    go.GetTransform().SetPosition({static_cast<float>(i % 50) * 4, static_cast<float>(i / 50) * 4, 0});
    if (i % 2 == 0) go.AddComponent<BoxCollider2D>().size = {2.5f, 2.5f};
    else go.AddComponent<CircleCollider2D>().radius = 1.25f;
    if (i % 4 == 0) go.GetComponent<Collider2D>()->isTrigger = true;
  }
  std::vector<Transform*> movers;
  for (int i = 0; i < 50; ++i) {
    GameObject& go = world.CreateGameObject("Mover");
    go.AddComponent<CircleCollider2D>().radius = 0.5f;
    movers.push_back(&go.GetTransform());
  }
  world.Step(1.0f / 60);
  float t = 0;
  for (auto _ : state) {
    t += 1.0f / 60;
    for (std::size_t i = 0; i < movers.size(); ++i)
      movers[i]->SetPosition({std::fmod(t * 3 + static_cast<float>(i) * 4, 200.0f), static_cast<float>(i) * 3.2f, 0});
    world.Step(1.0f / 60);
  }
}
BENCHMARK(BM_PhysicsStep2000Static50Moving)->Unit(benchmark::kMicrosecond);

// The change count physics reads for each collider's object: a sum along the
// parents, so its cost grows with the depth (a set stays O(1) at any depth).
void BM_TransformChangeCount(benchmark::State& state) {
  World world{{.logToStderr = false}};
  GameObject* go = &world.CreateGameObject("0");
  for (int d = 1; d < state.range(0); ++d) go = &world.CreateGameObject(std::to_string(d), go);
  const Transform& t = go->GetTransform();
  for (auto _ : state) benchmark::DoNotOptimize(t.GetChangeCount());
}
BENCHMARK(BM_TransformChangeCount)->Arg(1)->Arg(4)->Arg(16)->ArgName("depth");

}  // namespace

BENCHMARK_MAIN();
