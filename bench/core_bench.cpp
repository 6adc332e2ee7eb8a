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

// Times three costs: stepping a world full of small components, instantiating an object tree, and
// loading scenes of growing size. The template and scene runs write generated JSON into a temp
// folder, then read it back through the loaders of a BenchWorld. The copy run uses the same world
// setup but clones a live object instead of a file. Spinner is the component in all of them, with
// an Update just big enough to be real work.
class Spinner : public Component {
 public:
  float angle = 0;
  float speed = 1;
  void Update() override { angle += speed * GetTime().deltaTime; }
};

void Register(TypeRegistry& r) { r.Component<Spinner>("Spinner").Field("angle", &Spinner::angle).Field("speed", &Spinner::speed); }

// Per-frame cost of Update and LateUpdate dispatch, reported per component.
void BM_FrameDispatch(benchmark::State& state) {
  World world({.logToStderr = false});
  const int n = static_cast<int>(state.range(0));
  // Ten components share one object, so 10000 gives 1000 objects. Arguments must be multiples of
  // 10, because the counter below divides by n.
  for (int i = 0; i < n / 10; ++i) {
    auto& go = world.CreateGameObject("g");
    for (int j = 0; j < 10; ++j) go.AddComponent<Spinner>();
  }
  world.Step(1.0f / 60);
  for (auto _ : state) world.Step(1.0f / 60);
  // Inverting the rate gives seconds per component: 10000 components in a 50 us frame come out as
  // 5e-9, printed as 5n.
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The folder is shared by all runs and stays on disk; existing directories are accepted and files
// of the same name are overwritten.
std::filesystem::path TempFolder() {
  auto d = std::filesystem::temp_directory_path() / "nibblet-bench";
  std::filesystem::create_directories(d / "Resources");
  std::filesystem::create_directories(d / "Scenes");
  return d;
}

// The type string must match the name given in Register. Entry 3 is named o3 and sits at x 0.3.
Json ObjectEntry(int i) {
  return Json{{"id", i}, {"name", std::string("o").append(std::to_string(i))}, {"position", {i * 0.1, 0, 0}},
              {"components", Json::array({Json{{"type", "Spinner"}, {"speed", 2.0}}})}};
}

struct BenchWorld {
  World world{{.logToStderr = false}};
  Resources* res = nullptr;
  explicit BenchWorld(const std::filesystem::path& dir) {
    auto& reg = world.AddSystem<TypeRegistry>();
    Register(reg);
    res = &world.AddSystem<Resources>(world, reg, std::vector<std::string>{(dir / "Resources").string()},
                                      (dir / "Scenes").string());
    // The callback keeps this, so a BenchWorld must not move while its world can load scenes.
    world.GetSceneManager().SetSource(
        [this](const std::string& n, std::string& e) { return res->GetSceneLoader().Prepare(n, e); });
  }
};

void PerObject(benchmark::State& state) {
  // Expects the object count as the first argument. The 1e-6 turns seconds into microseconds: 1000
  // objects in 500 us give 0.5.
  state.counters["us_per_object"] = benchmark::Counter(static_cast<double>(state.range(0)) * 1e-6,
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

// A template of one root with n - 1 children, instantiated and dropped again.
void BM_InstantiateTemplate(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto dir = TempFolder();
  Json root = ObjectEntry(0);
  Json children = Json::array();
  for (int i = 1; i < n; ++i) children.push_back(ObjectEntry(i));
  root["children"] = children;
  const std::string name = "Big" + std::to_string(n);
  // The temporary stream closes at the end of this statement, so the file is complete before Load
  // reads it.
  std::ofstream(dir / "Resources" / (name + ".json")) << Json{{"object", root}}.dump();
  BenchWorld b(dir);
  auto* t = b.res->Load<Template>(name);
  for (auto _ : state) {
    GameObject* go = b.res->Instantiate(*t);
    // Destruction is untimed, and it keeps copies from piling up over the iterations.
    state.PauseTiming();
    b.world.DestroyImmediate(*go);
    state.ResumeTiming();
  }
  PerObject(state);
}
BENCHMARK(BM_InstantiateTemplate)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A copy of a live object of one root with n - 1 children (what cloning a placed object costs).
void BM_InstantiateCopy(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  BenchWorld b(TempFolder());
  auto& original = b.world.CreateGameObject("original");
  original.AddComponent<Spinner>();
  // Starts at 1 because the root counts as one of the n objects.
  for (int i = 1; i < n; ++i) b.world.CreateGameObject("child", &original).AddComponent<Spinner>();
  for (auto _ : state) {
    GameObject* go = b.res->Instantiate(original);
    state.PauseTiming();
    b.world.DestroyImmediate(*go);
    state.ResumeTiming();
  }
  PerObject(state);
}
BENCHMARK(BM_InstantiateCopy)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A scene of n root objects: reading, checking and building it (and dropping the one before).
void BM_LoadScene(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto dir = TempFolder();
  Json objects = Json::array();
  for (int i = 0; i < n; ++i) objects.push_back(ObjectEntry(i + 1));
  const std::string name = "big" + std::to_string(n);
  std::ofstream(dir / "Scenes" / (name + ".json")) << Json{{"objects", objects}}.dump();
  BenchWorld b(dir);
  for (auto _ : state) {
    if (!b.world.GetSceneManager().LoadSceneNow(name)) state.SkipWithError("load failed");
  }
  PerObject(state);
}
BENCHMARK(BM_LoadScene)->Arg(1000)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
