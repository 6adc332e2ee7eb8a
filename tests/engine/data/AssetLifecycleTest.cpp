// Data assets hear when Resources first loads them (with their fields read) and
// when their world is torn down, after the scene objects and before the systems.
#include "DataFixture.h"

using namespace engine;
using namespace datatest;

namespace {

using Calls = std::vector<std::string>;

class Probe : public Asset {
 public:
  std::string label;
  // Each probe starts with a list of its own, so the calls of two probes do not mix; a test can
  // replace it with a shared list to see the order between them.
  std::shared_ptr<Calls> calls = std::make_shared<Calls>();
  World* world = nullptr;
  ScopedConnection sceneLoads;
  void OnLoaded(World& w) override {
    world = &w;
    calls->push_back("loaded:" + label);
    // The listener holds `this`, so the connection must not outlive the probe; OnUnloaded cuts it.
    sceneLoads = w.GetSceneManager().sceneLoaded.AddListener([this](Scene& s) { calls->push_back("scene:" + s.GetName()); });
  }
  void OnUnloaded() override {
    calls->push_back("unloaded:" + label);
    sceneLoads.Disconnect();
  }
};

class Farewell : public Component {
 public:
  std::shared_ptr<Calls> calls;
  void OnDestroy() override { calls->push_back("object destroyed"); }
};

struct LastSystem : WorldSystem {
  std::shared_ptr<Calls> calls;
  // The destructor is what marks the time here, so `calls` must be set before the world is torn
  // down.
  ~LastSystem() override { calls->push_back("systems gone"); }
};

void RegisterProbe(TypeRegistry& r) { r.Asset<Probe>("Probe").Field("label", &Probe::label); }

}  // namespace

TEST_F(DataTest, ADataAssetHearsItsFirstLoadOnlyWithItsFieldsRead) {
  RegisterProbe(*world.GetSystem<TypeRegistry>());
  Write("Resources/Probes/a.json", R"({"type": "Probe", "label": "A"})");
  Write("Resources/Probes/b.json", R"({"type": "Probe", "label": "B"})");
  Write("Scenes/s.json", R"({"objects": [{"id": 1}]})");
  auto* a = resources->Load<Probe>("Probes/a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->world, &world);
  resources->Load<Probe>("Probes/a");
  auto req = resources->LoadAsync<Probe>("Probes/a");
  // Gives the asynchronous load a frame to finish, so that a second OnLoaded would show in the
  // list.
  world.Step(0.1f);
  resources->LoadAll("Probes", typeid(Probe));
  EXPECT_EQ(*a->calls, (Calls{"loaded:A"})) << "one shared instance, started once";
  auto* b = resources->Load<Probe>("Probes/b");
  // LoadAll above already created b and called its OnLoaded; this Load returns that instance, so
  // there is still a single entry.
  EXPECT_EQ(*b->calls, (Calls{"loaded:B"})) << "LoadAll started the one it loaded first";
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("s"));
  EXPECT_EQ(a->calls->back(), "scene:s") << "subscribed to scene loads in OnLoaded";
}

TEST(AssetLifecycle, TeardownUnloadsAfterTheObjectsAndBeforeTheSystemsLatestFirst) {
  auto calls = std::make_shared<Calls>();
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "nibblet-asset-lifecycle";
  std::filesystem::create_directories(dir / "Probes");
  std::ofstream(dir / "Probes/a.json") << R"({"type": "Probe", "label": "A"})";
  // The temporary stream closes at the end of the statement, so the file is complete before
  // Resources reads it.
  std::ofstream(dir / "Probes/b.json") << R"({"type": "Probe", "label": "B"})";
  {
    // The inner scope ends the world's life before the check, while `calls` outside it stays
    // readable.
    World world({.logToStderr = false});
    auto& reg = world.AddSystem<TypeRegistry>();
    RegisterProbe(reg);
    auto& resources = world.AddSystem<Resources>(world, reg, std::vector<std::string>{dir.string()});
    world.AddSystem<LastSystem>().calls = calls;
    // The shared list is put in after Load has returned, so the "loaded:" entries went to the
    // probe's own list and only the teardown is recorded here.
    resources.Load<Probe>("Probes/a")->calls = calls;
    resources.Load<Probe>("Probes/b")->calls = calls;
    world.CreateGameObject("o").AddComponent<Farewell>().calls = calls;
  }
  std::filesystem::remove_all(dir);
  // A was loaded before B, so B is unloaded first.
  EXPECT_EQ(*calls, (Calls{"object destroyed", "unloaded:B", "unloaded:A", "systems gone"}));
}
