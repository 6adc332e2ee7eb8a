// Captions: what captions on add to a frame — the look over every audio source of
// the loaded scene for sounds that began (SoundStartWatch), timed over the forest
// booted headless, the mouse at its start. Captions off, nothing of it runs.
#include <benchmark/benchmark.h>

#include "ForestBench.h"
#include "app/GameApp.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/audio/SoundStartWatch.h"

namespace {

void BM_ForestSoundWatch(benchmark::State& state) {
  nibblet::GameApp app(forestbench::SceneOptions("forest", "nibblet-bench-captions"));
  if (!forestbench::Boot(app, state)) return;
  engine::World& world = app.GetWorld();
  for (int frame = 0; frame < 120; ++frame) world.Step(1.0f / 60);
  game::SoundStartWatch watch;
  (void)watch.Started(world);
  for (auto _ : state) benchmark::DoNotOptimize(watch.Started(world));
  state.counters["sources"] = static_cast<double>(world.FindObjectsOfType<engine::AudioSource>().size());
}
BENCHMARK(BM_ForestSoundWatch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
