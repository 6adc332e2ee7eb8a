// Waypoints authored in scene files, and temporary nodes made from the
// repository's "Waypoint" template (or in code when it cannot be loaded).
#include <filesystem>
#include <fstream>

#include "NavigationFixture.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "game/navigation/NavigationTypes.h"

namespace navtest {
namespace {

namespace fs = std::filesystem;

// Loads waypoints from scene text and from the "Waypoint" template, then checks the graph the
// manager builds from them. The fixture registers the navigation types before it creates the
// resources, and then lets the scene manager fetch scenes through those resources. A test writes
// its scene into the scratch folder, loads it and steps the world once before it looks at the
// graph. A derived fixture passes a resource folder that does not exist, to reach the way nodes
// are made without the template.
class NavigationDataTest : public ::testing::Test {
 protected:
  /// A world with the navigation types and resources read from `resourceRoot`; scenes from a scratch folder.
  explicit NavigationDataTest(std::string resourceRoot = NIBBLET_SOURCE_DIR "/content/Resources") {
    // Named after the running test, so tests with different names do not write into or delete each
    // other's folder.
    scenes = fs::temp_directory_path() /
             ("nibblet-nav-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(scenes);
    auto& registry = world.AddSystem<engine::TypeRegistry>();
    game::RegisterNavigationTypes(registry);
    resources = &world.AddSystem<engine::Resources>(world, registry, std::vector<std::string>{std::move(resourceRoot)},
                                                    scenes.string());
    // The callback holds `this` and reads `resources` when a scene is prepared; both it and the
    // world that keeps it belong to this fixture.
    world.GetSceneManager().SetSource(
        [this](const std::string& n, std::string& e) { return resources->GetSceneLoader().Prepare(n, e); });
  }
  ~NavigationDataTest() override { fs::remove_all(scenes); }

  engine::World world{{.logToStderr = false}};
  engine::Resources* resources = nullptr;
  fs::path scenes;
};

// A ref may name a Waypoint component (11, 21) or the object that carries one: 30 is the object C,
// whose component is 31. B's list ends in a null on purpose, and D takes its Waypoint from the
// template while setting its own targets.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "Graph", "components": [{"type": "WaypointManager", "id": 2, "activeEditorMode": "connect"}],
   "children": [
     {"id": 10, "name": "A", "position": [0, 0, 0],
      "components": [{"type": "Waypoint", "id": 11, "targetWaypoints": [{"ref": 21}], "cameraOffset": [0, 1]}]},
     {"id": 20, "name": "B", "position": [10, 0, 0],
      "components": [{"type": "Waypoint", "id": 21, "targetWaypoints": [{"ref": 11}, {"ref": 30}, null],
                      "rotateCharacter": false}]},
     {"id": 30, "name": "C", "position": [10, 10, 0], "components": [{"type": "Waypoint", "id": 31}]},
     {"template": "Waypoint", "id": 40, "name": "D", "position": [20, 0, 0],
      "components": [{"type": "Waypoint", "targetWaypoints": [{"ref": 21}]}]}
   ]}
]})";

TEST_F(NavigationDataTest, SceneAuthoredWaypointsKeepTheirConnectionsAsListed) {
  std::ofstream(scenes / "walk.json") << kScene;
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("walk")) << world.GetLog().Lines().back().text;
  world.Step(kFrame);
  auto* manager = WaypointManager::Instance(world);
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->activeEditorMode, WaypointManager::EditorMode::connect);
  EXPECT_EQ(Names(manager->waypoints), (std::vector<std::string>{"A", "B", "C", "D", "startWaypoint", "endWaypoint"}));
  auto& nodes = manager->waypoints;
  EXPECT_EQ(Names(nodes[0]->targetWaypoints), (std::vector<std::string>{"B"}));
  // The null entry keeps its place in the list and reads as "null" here, so code that walks the
  // targets has to expect empty references.
  EXPECT_EQ(Names(nodes[1]->targetWaypoints), (std::vector<std::string>{"A", "C", "null"}));
  EXPECT_TRUE(nodes[2]->targetWaypoints.empty()) << "B -> C is one-way";
  EXPECT_EQ(Names(nodes[3]->targetWaypoints), (std::vector<std::string>{"B"}));
  EXPECT_FALSE(nodes[1]->rotateCharacter);
  // The scene gives two numbers for this offset; the missing z is read as 0.
  EXPECT_EQ(nodes[0]->cameraOffset, (Vector3{0, 1, 0}));
  EXPECT_EQ(world.GetLog().CountStartingWith("Waypoint template unavailable"), 0) << "the real template was used";
  EXPECT_TRUE(manager->startWaypoint->GetGameObject().GetParent() == &manager->GetGameObject());

  auto path = manager->FindPath({2, 0}, {10, 8});
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(Names(path->waypoints), (std::vector<std::string>{"startWaypoint", "B", "endWaypoint"}));
  // 8 along A-B to the junction, then 8 up B-C, which is one-way but walked in its own direction.
  EXPECT_FLOAT_EQ(path->length, 16);
}

TEST_F(NavigationDataTest, CreateWaypointUsesTheTemplateAndConnectsBack) {
  auto& root = world.CreateGameObject("Graph");
  auto& manager = root.AddComponent<WaypointManager>();
  auto& anchor = world.CreateGameObject("Anchor", &root).AddComponent<Waypoint>();
  Waypoint& made = manager.CreateWaypoint({3, 4, 5}, {&anchor}, "Made");
  EXPECT_EQ(made.GetName(), "Made");
  EXPECT_EQ(made.Position(), (Vector3{3, 4, 5}));
  EXPECT_EQ(made.GetGameObject().GetParent(), &root);
  // The new node is handed the anchor as its neighbour, and the anchor's own list must gain the
  // way back.
  EXPECT_EQ(Names(anchor.targetWaypoints), (std::vector<std::string>{"Made"}));
  // An empty log also shows that the template was loaded, since falling back to code writes a
  // line.
  EXPECT_TRUE(world.GetLog().Lines().empty());
}

class MissingTemplateTest : public NavigationDataTest {
 protected:
  MissingTemplateTest() : NavigationDataTest(fs::temp_directory_path().string() + "/nibblet-nav-no-such-root") {}
};

TEST_F(MissingTemplateTest, WaypointsAreMadeInCodeAndThatIsSaidOnce) {
  auto& root = world.CreateGameObject("Graph");
  auto& manager = root.AddComponent<WaypointManager>();
  world.Step(kFrame);
  ASSERT_TRUE(manager.startWaypoint);
  ASSERT_TRUE(manager.endWaypoint);
  EXPECT_EQ(manager.endWaypoint->GetName(), "endWaypoint");
  // Two temporary nodes were made without the template, yet the message stands in the log once.
  EXPECT_EQ(world.GetLog().CountStartingWith("Waypoint template unavailable"), 1);
}

}  // namespace
}  // namespace navtest
