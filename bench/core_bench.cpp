// Core and data benchmarks: per-frame dispatch, template instantiation, scene loading.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"

using namespace engine;

namespace {

// Times three engine paths with one small component, which is either added directly or built from
// JSON. The two data benchmarks write their input under a temp folder and register the component,
// so that the type and field names in the JSON can be resolved, before their timed loops start.
class Spinner : public Component {
 public:
  float angle = 0;
  float speed = 1;
  void Update() override { angle += speed * GetTime().deltaTime; }
};

// These strings must match the "type" and field keys that ObjectEntry writes.
void Register(TypeRegistry& r) { r.Component<Spinner>("Spinner").Field("angle", &Spinner::angle).Field("speed", &Spinner::speed); }

// Per-frame cost of Update and LateUpdate dispatch, reported per component.
void BM_FrameDispatch(benchmark::State& state) {
  World world({.logToStderr = false});
  const int n = static_cast<int>(state.range(0));
  // The count should be a multiple of 10, since the counter below divides by n: 10000 gives 1000
  // objects of ten components.
  for (int i = 0; i < n / 10; ++i) {
    auto& go = world.CreateGameObject("g");
    for (int j = 0; j < 10; ++j) go.AddComponent<Spinner>();
  }
  // One untimed step keeps first-frame work out of the measurement.
  world.Step(1.0f / 60);
  for (auto _ : state) world.Step(1.0f / 60);
  // The inverted rate is time / (iterations * n), in seconds: a 50 us frame with 10000 components
  // gives 5e-9, or 5 ns.
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Existing folders are no error, so repeated runs reuse them and overwrite their files.
std::filesystem::path TempFolder() {
  auto d = std::filesystem::temp_directory_path() / "nibblet-bench";
  std::filesystem::create_directories(d / "Resources");
  std::filesystem::create_directories(d / "Scenes");
  return d;
}

Json ObjectEntry(int i) {
  return Json{{"id", i}, {"name", std::string("o").append(std::to_string(i))}, {"position", {i * 0.1, 0, 0}},
              {"components", Json::array({Json{{"type", "Spinner"}, {"speed", 2.0}}})}};
}

void BM_InstantiateTemplate100(benchmark::State& state) {
  auto dir = TempFolder();
  Json root = ObjectEntry(0);
  Json children = Json::array();
  // Starting at 1 gives 99 children, which with the root make 100 objects.
  for (int i = 1; i < 100; ++i) children.push_back(ObjectEntry(i));
  root["children"] = children;
  // The temporary stream closes at the end of this statement, so the file is complete before Load
  // reads it.
  std::ofstream(dir / "Resources" / "Big.json") << Json{{"object", root}}.dump();
  World world({.logToStderr = false});
  auto& reg = world.AddSystem<TypeRegistry>();
  Register(reg);
  auto& res = world.AddSystem<Resources>(world, reg, std::vector<std::string>{(dir / "Resources").string()});
  auto* t = res.Load<Template>("Big");
  for (auto _ : state) {
    GameObject* go = res.Instantiate(*t);
    // Destruction is untimed, and stops instances piling up across iterations.
    state.PauseTiming();
    world.DestroyImmediate(*go);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateTemplate100)->Unit(benchmark::kMicrosecond);

void BM_LoadScene5000(benchmark::State& state) {
  auto dir = TempFolder();
  Json objects = Json::array();
  for (int i = 0; i < 5000; ++i) objects.push_back(ObjectEntry(i + 1));
  std::ofstream(dir / "Scenes" / "big.json") << Json{{"objects", objects}}.dump();
  World world({.logToStderr = false});
  auto& reg = world.AddSystem<TypeRegistry>();
  Register(reg);
  auto& res = world.AddSystem<Resources>(world, reg, std::vector<std::string>{(dir / "Resources").string()},
                                         (dir / "Scenes").string());
  // The lambda holds res by reference, so res must stay alive for as long as scenes are loaded
  // through it.
  world.GetSceneManager().SetSource(
      [&res](const std::string& n, std::string& e) { return res.GetSceneLoader().Prepare(n, e); });
  for (auto _ : state) {
    if (!world.GetSceneManager().LoadSceneNow("big")) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_LoadScene5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
