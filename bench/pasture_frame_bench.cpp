// Pasture frame: boots the game headless (software drawing at 1280 x 720) on the farm, walks
// the mouse along the track to a place and lets the view settle, then times single frames
// there: the start by the hen house, under the barn, the field with the cow and the horse,
// the sheep's hilltop, the pond and the orchard's knoll, and walking (the mouse sent to and
// fro across the field, so every timed frame moves it and the camera). Reports the thread's
// CPU time per frame for update and render, as bench_forest_frame does, and the peak RSS.
// BM_MenuToPasture times a level button's load of the pasture until its last fade has ended:
// extra_s is the game time beyond the authored fades (headless, on the fixed frame time).
#include <benchmark/benchmark.h>

#include "ForestBench.h"
#include "app/GameApp.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/navigation/CharacterMovementController.h"

namespace {

using forestbench::FrameMarks;

enum View { kStart, kBarn, kField, kSheepHill, kPond, kOrchard, kWalking };

/// Sends the mouse to `goal` and steps until it has arrived.
void Walk(engine::World& world, engine::Vector2 goal, float dt) {
  for (int frame = 0; frame < 1800; ++frame) {
    auto* mouse = game::CharacterMovementController::Instance(world);
    if (mouse && frame == 1) mouse->FindWaypoinstPath(goal);
    world.Step(dt);
    if (frame > 1 && mouse && !mouse->movementSequence) break;
  }
}

/// Walks the track from the start to the view's place, a camera area at a time (a walk goes no
/// further than the current area shows, as a press does).
void GoTo(engine::World& world, int view, float dt) {
  const engine::Vector2 track[] = {{20, 2.42f}, {31, 2.44f}, {43.5f, 2.91f}, {53, 2.8f}, {63, 2.7f}, {76.5f, 6.8f},
                                   {63, 2.7f}, {83.5f, 2.15f}, {88, 1.9f}, {103, 2.8f}, {116.5f, 6.9f}};
  const int stops[] = {0, 2, 4, 6, 9, 11, 4};  // how far along `track` each view goes
  for (int k = 0; k < stops[view]; ++k) {
    if (view >= kPond && k == 5) continue;  // the pond and the orchard skip the sheep's trail
    if (view >= kPond && k == 6) continue;
    Walk(world, track[k], dt);
  }
}

void BM_PastureFrame(benchmark::State& state) {
  const int view = static_cast<int>(state.range(0));
  const nibblet::AppOptions options = forestbench::SceneOptions("pasture", "nibblet-bench-pasture-frame");
  nibblet::GameApp app(options);
  FrameMarks marks;
  auto* device = forestbench::StartSoftwareRun(app, state, marks);
  if (!device) return;
  engine::World& world = app.GetWorld();
  auto* render = world.GetSystem<engine::RenderSystem>();
  for (int frame = 0; frame < 120; ++frame) world.Step(options.fixedDt);  // the enter transition
  GoTo(world, view, options.fixedDt);
  for (int frame = 0; frame < 120; ++frame) world.Step(options.fixedDt);  // the camera easing

  forestbench::FrameTotals totals;
  bool east = true;
  for (auto _ : state) {
    auto* mouse = game::CharacterMovementController::Instance(world);
    if (view == kWalking && mouse && !mouse->movementSequence) {
      mouse->FindWaypoinstPath(east ? engine::Vector2{62, 2.64f} : engine::Vector2{46, 2.96f});
      east = !east;
    }
    totals.Step(world, options.fixedDt, marks);
  }
  totals.Report(state);
  state.counters["drawn"] = render->LastStats().drawn;
  if (auto* mouse = game::CharacterMovementController::Instance(world))
    state.counters["x"] = mouse->GetTransform().GetPosition().x;
  forestbench::ReportPeakMemory(state);
}
BENCHMARK(BM_PastureFrame)->ArgName("view")->DenseRange(kStart, kWalking)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_MenuToPasture(benchmark::State& state) {
  forestbench::MenuToScene(state, "pasture", "nibblet-bench-menu-pasture");
}
BENCHMARK(BM_MenuToPasture)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
