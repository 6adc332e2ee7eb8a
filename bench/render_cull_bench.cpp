// Render culling with many objects: n sprite renderers of which 500 lie in the
// camera's view, the rest spread over a field far wider and taller than it. One
// iteration is the render system's frame (collecting, culling, visibility; there
// is no device, so nothing is drawn). Budget: 1 ms per frame at 50,000 objects.
// "Moving" also moves 1 % of the objects every frame.
#include <benchmark/benchmark.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int kVisible = 500;

struct Field {
  engine::World world{{.logToStderr = false}};
  engine::RenderSystem* render = nullptr;
  std::vector<engine::Transform*> objects;

  explicit Field(int n) {
    render = &world.AddSystem<engine::RenderSystem>(world, nullptr);
    auto& cam = world.CreateGameObject("Main Camera");
    cam.GetTransform().SetPosition({0, 0, -10});
    auto& c = cam.AddComponent<engine::Camera>();
    c.orthographicSize = 5;
    c.aspect = 16.0f / 9;
    // A square field of n objects at 1 unit apart; the view (17.8 x 10) holds a block of 500.
    int side = 1;
    while (side * side < n) ++side;
    for (int i = 0; i < n; ++i) {
      auto& go = world.CreateGameObject("o");
      const bool seen = i < kVisible;
      const float x = seen ? static_cast<float>(i % 25) * 0.7f - 8.5f : 20.0f + static_cast<float>(i % side);
      const float y = seen ? static_cast<float>(i / 25) * 0.45f - 4.5f : 20.0f + static_cast<float>(i / side);
      go.GetTransform().SetPosition({x, y, 0});
      go.AddComponent<engine::SpriteRenderer>();
      objects.push_back(&go.GetTransform());
    }
    world.Step(1.0f / 60);
  }
};

void Cull(benchmark::State& state, bool moving) {
  Field field(static_cast<int>(state.range(0)));
  std::size_t next = 0;
  float t = 0;
  for (auto _ : state) {
    if (moving)
      for (std::size_t k = 0; k < field.objects.size() / 100; ++k) {
        engine::Transform* o = field.objects[next++ % field.objects.size()];
        engine::Vector3 p = o->GetPosition();
        o->SetPosition({p.x, p.y + (t += 1e-6f), 0});
      }
    field.world.Step(1.0f / 60);
  }
  state.counters["visible"] = field.render->LastStats().visible;
}
BENCHMARK_CAPTURE(Cull, still, false)->Arg(1000)->Arg(5000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Cull, moving, true)->Arg(50000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
