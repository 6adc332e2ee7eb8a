// Living-scene components as authored in data files: a one-shot sensor whose
// occupation starts a hedgehog's once path (events wired by name, the filter by
// tag), a leaf sway on a shared asset, a woodpecker whose "Peck" state fires a
// named action (a state behaviour in a controller file), the ambient fields by
// their names, and a strict error for a misspelt field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Registry.h"
#include "game/animation/AdvancedLeafAnimation.h"
#include "game/animation/FloatingAnimation.h"
#include "game/animation/MovingObject.h"
#include "game/animation/RotationAnimation.h"
#include "game/interaction/CollisionTrigger.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own, named after the test, with resources and scenes in it. The
// world loads them through the same registry and loaders as data files, so a name that is not
// registered shows up here.
class LivingSceneData : public ::testing::Test {
 protected:
  LivingSceneData() {
    root = fs::temp_directory_path() /
           ("nibblet-living-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(root / "Resources/Anim");
    fs::create_directories(root / "Scenes");
    // The order counts: the registry must exist and know the game's types before Resources is
    // built on it, since the files name their components by type.
    auto& registry = world.AddSystem<engine::TypeRegistry>();
    game::RegisterAllTypes(registry);
    world.AddSystem<engine::PhysicsWorld>();
    resources = &world.AddSystem<engine::Resources>(world, registry, std::vector<std::string>{(root / "Resources").string()},
                                                    (root / "Scenes").string());
    // Scenes are looked up when a load is asked for, so a test can write its scene file after the
    // constructor has run.
    world.GetSceneManager().SetSource(
        [this](const std::string& n, std::string& e) { return resources->GetSceneLoader().Prepare(n, e); });
    // Equal minimum and maximum clip length leave nothing to chance, so the test can expect
    // exactly 2.
    Write("Resources/Anim/leafs.json", R"({"type": "AdvancedLeafAnimationAsset", "minClipLength": 2, "maxClipLength": 2,
      "clips": [{"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 8}], "interpolation": "Linear"}]})");
    Write("Resources/Anim/woodpecker.json", R"({"type": "AnimatorController",
      "parameters": [{"name": "Click", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
        {"name": "Idle", "transitions": [{"destination": "Peck", "conditions": [{"mode": "If", "parameter": "Click"}]}]},
        {"name": "Peck", "behaviours": [{"type": "SMBActionOnEnter", "actionName": "Knock"}]}]}]})");
  }
  ~LivingSceneData() override { fs::remove_all(root); }
  // The path is relative to root. The stream is a temporary that closes at the end of the
  // statement, so the text is on disk before anything loads it.
  void Write(const fs::path& file, const std::string& text) { std::ofstream(root / file) << text; }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
  }

  engine::World world{{.logToStderr = false}};
  // Points to the system that the world owns; not to be deleted here.
  engine::Resources* resources = nullptr;
  fs::path root;
};

// The ids tie the parts together: the mover follows spline 2 and moves transform 10, the sensor's
// event calls mover 11, and the "Knock" action calls the wheel's rotation 61. References may point
// forward, as the action's does.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "HedgehogPath", "components": [{"type": "BezierSpline", "id": 2, "wrapMode": "Once",
    "points": [{"position": [0, 0, 0]}, {"position": [10, 0, 0]}]}]},
  {"id": 10, "name": "Hedgehog", "position": [0, 0, 0], "components": [
    {"type": "MovingObject", "id": 11, "spline": {"ref": 2}, "targetTransform": {"ref": 10}, "speed": 6,
     "flipX": true}]},
  {"id": 20, "name": "PathSensor", "position": [20, 0, 0], "components": [
    {"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true},
    {"type": "CollisionTrigger", "id": 21, "disableTriggerOnEnter": true, "approveTags": ["Player"],
     "approveLayers": 4294967295, "m_onBeginBeingOccupied": [{"target": 11, "method": "ActivateMovement"}]}]},
  {"id": 30, "name": "Mouse", "tag": "Player", "position": [30, 0, 0],
   "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
  {"id": 40, "name": "Tree", "components": [
    {"type": "AdvancedLeafAnimation", "animationAsset": {"asset": "Anim/leafs"}, "disableCulling": true}],
   "children": [{"id": 41, "name": "Leaf", "components": [{"type": "SpriteRenderer"}]}]},
  {"id": 50, "name": "Woodpecker", "components": [
    {"type": "Animator", "id": 51, "controller": {"asset": "Anim/woodpecker"}},
    {"type": "SMBAnimatorAction", "actions": [{"name": "Knock", "action": [{"target": 61, "method": "Activate",
      "arg": false}]}]},
    {"type": "AnimatorTypeParam", "animator": {"ref": 51}, "typeValue": 2},
    {"type": "AnimatorStartOffset"}]},
  {"id": 60, "name": "Wheel", "components": [{"type": "RotationAnimation", "id": 61, "speed": 45},
    {"type": "FloatingAnimation", "xFrequency": 1, "xAmplitude": 0.5, "yFrequency": 2, "yAmplitude": 0.25}]}
]})";

TEST_F(LivingSceneData, AuthoredSensorsMoversAndAmbientComponentsWork) {
  Write("Scenes/living.json", kScene);
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("living")) << world.GetLog().Lines().back().text;
  // The mouse is still at x 30, well clear of the 2-wide sensor at 20, so nothing may have started
  // yet.
  Step(2);
  auto* hedgehog = world.FindGameObject("Hedgehog")->GetComponent<game::MovingObject>();
  auto* sensor = world.FindGameObject("PathSensor")->GetComponent<game::CollisionTrigger>();
  ASSERT_TRUE(hedgehog && sensor);
  EXPECT_FALSE(hedgehog->movementActivated());
  // The layer mask is written as 4294967295 in the file and must arrive with all 32 bits set,
  // without passing through a signed or rounded number.
  EXPECT_EQ(sensor->approveLayers, 0xFFFFFFFFu);

  // The mouse walks into the sensor: the hedgehog sets off, and the sensor is spent.
  world.FindGameObject("Mouse")->GetTransform().SetPosition({20.5f, 0, 0});
  // A single step has to cover the overlap, the tag check, the event and the start of the
  // movement.
  Step();
  EXPECT_TRUE(hedgehog->movementActivated());
  EXPECT_FALSE(sensor->IsEnabled());
  // Ten units at speed 6 take about 1.7 s, or 100 frames. After 200 the hedgehog must rest at the
  // end, since the spline's wrap mode is "Once".
  Step(200);
  EXPECT_NEAR(world.FindGameObject("Hedgehog")->GetTransform().GetPosition().x, 10, 1e-4f);
  EXPECT_FALSE(hedgehog->movementActivated());

  auto* sway = world.FindGameObject("Tree")->GetComponent<game::AdvancedLeafAnimation>();
  ASSERT_NE(sway, nullptr);
  EXPECT_EQ(sway->scanCount, 1);
  EXPECT_EQ(sway->randClipLength[0], 2.0f);
  // The leaf starts at 0 and the curve rises from 0 to 8, so a sway that runs must have turned it
  // by now.
  EXPECT_NE(world.FindGameObject("Leaf")->GetTransform().GetLocalEulerAngles().z, 0.0f);

  auto* animator = world.FindGameObject("Woodpecker")->GetComponent<engine::Animator>();
  auto* wheel = world.FindGameObject("Wheel")->GetComponent<game::RotationAnimation>();
  // The woodpecker's controller declares only "Click", so the type component finds no parameter to
  // write its 2 to.
  EXPECT_EQ(animator->GetInteger("Type"), 0) << "no Type parameter: a warning, nothing set";
  EXPECT_TRUE(wheel->activated);
  animator->SetTrigger("Click");
  // The trigger moves "Idle" to "Peck", whose behaviour asks for "Knock"; the action of that name
  // then calls Activate with false on the wheel, all within this step.
  Step();
  EXPECT_FALSE(wheel->activated) << "the Peck state knocked";
  // The action switches the wheel off but must leave its authored speed alone.
  EXPECT_EQ(wheel->speed, 45);
  EXPECT_EQ(world.FindGameObject("Wheel")->GetComponent<game::FloatingAnimation>()->yFrequency, 2);
}

// An unknown field must stop the load and not be skipped, or a typing error in a scene would
// quietly leave the default value in place.
TEST_F(LivingSceneData, AMisspeltMoverFieldIsALoadError) {
  Write("Scenes/bad.json", R"({"objects": [{"id": 1, "name": "Beetle",
    "components": [{"type": "MovingObject", "rotateTransformAngle": 90}]}]})");
  EXPECT_FALSE(world.GetSceneManager().LoadSceneNow("bad"));
  // The last log line has to name the field, so that whoever edits the file can find the mistake.
  EXPECT_NE(world.GetLog().Lines().back().text.find("rotateTransformAngle"), std::string::npos);
}

}  // namespace
