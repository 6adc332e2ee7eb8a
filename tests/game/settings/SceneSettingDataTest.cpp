// Scene settings and the slice's components as authored in data files: the
// defaults of a settings asset, its movement type by name, a strict error for
// an unknown field, and a scene using every component of the slice by its
// registered name and fields.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "game/Registry.h"
#include "game/camera/CameraBoundsController.h"
#include "game/camera/CameraController.h"
#include "game/encyclopedia/TabHolder.h"
#include "game/settings/SceneAssetManager.h"
#include "game/input/CameraManager.h"
#include "game/input/CursorPointer.h"
#include "game/navigation/CharacterMovementController.h"

namespace {

namespace fs = std::filesystem;
using game::CharacterMovementController;
using game::SceneSettingAsset;

// Gives each test its own content folder on disk and a world that loads from it, so assets and
// scenes pass through the real JSON loaders. A test writes its files first and then loads them by
// name.
class SceneSettingData : public ::testing::Test {
 protected:
  SceneSettingData() {
    // The test's name is part of the path, so tests of this fixture do not share or delete each
    // other's files.
    root = fs::temp_directory_path() /
           ("nibblet-settings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(root / "Resources/Settings");
    fs::create_directories(root / "Scenes");
    // The registry is filled before anything is loaded, because the data files name their types as
    // text. The engine's types are needed beside the game's: the scene below uses Camera and
    // BoxCollider2D.
    auto& registry = world.AddSystem<engine::TypeRegistry>();
    engine::RegisterPhysicsTypes(registry);
    engine::RegisterRenderTypes(registry);
    engine::RegisterAudioTypes(registry);
    engine::RegisterAnimTypes(registry);
    game::RegisterAllTypes(registry);
    resources = &world.AddSystem<engine::Resources>(world, registry, std::vector<std::string>{(root / "Resources").string()},
                                                    (root / "Scenes").string());
    // Lets the scene manager find scenes by name in the Scenes folder; without it LoadSceneNow
    // would have no link to the files written here. The lambda uses the fixture's resources
    // pointer, which must be set before the first scene load.
    world.GetSceneManager().SetSource(
        [this](const std::string& n, std::string& e) { return resources->GetSceneLoader().Prepare(n, e); });
  }
  ~SceneSettingData() override { fs::remove_all(root); }
  // The path is relative to the content root. The stream is a temporary that closes at the end of
  // the statement, so the text is on disk before a test loads it.
  void Write(const fs::path& file, const std::string& text) { std::ofstream(root / file) << text; }
  // The name has no folder or extension: "pond" is read from Resources/Settings/pond.json. Returns
  // null when loading fails or the asset has another type. Each call overwrites lastError, so
  // check it before loading the next asset.
  SceneSettingAsset* LoadSettings(const std::string& name) {
    std::string error;
    auto* asset = resources->TryLoad("Settings/" + name, typeid(SceneSettingAsset), error);
    lastError = error;
    return dynamic_cast<SceneSettingAsset*>(asset);
  }

  fs::path root;
  engine::World world{{.logToStderr = false}};
  // Not owned: it points to the system that the world holds, and is set in the constructor.
  engine::Resources* resources = nullptr;
  std::string lastError;
};

TEST_F(SceneSettingData, UnauthoredFieldsReadTheirDefaultsAndTheMovementTypeReadsByName) {
  Write("Resources/Settings/plain.json", R"({"type": "SceneSettingAsset", "sceneName": "plain"})");
  // The authored values differ from the defaults checked on the plain asset, such as 5.5 against
  // 7.68 and Swimming against Waypoints, so a field that was silently skipped would show.
  Write("Resources/Settings/pond.json",
        R"({"type": "SceneSettingAsset", "sceneName": "pond", "sceneIndex": 3, "cameraSize": 5.5,
            "sceneLocalizationKey": "Scenes/Pond", "movementType": "Swimming"})");
  const SceneSettingAsset* plain = LoadSettings("plain");
  ASSERT_NE(plain, nullptr) << lastError;
  EXPECT_EQ(plain->sceneName, "plain");
  EXPECT_FLOAT_EQ(plain->cameraSize, 7.68f);
  EXPECT_EQ(plain->movementType, CharacterMovementController::MovementType::Waypoints);
  EXPECT_FALSE(plain->movementAudioClip);
  const SceneSettingAsset* pond = LoadSettings("pond");
  ASSERT_NE(pond, nullptr) << lastError;
  EXPECT_EQ(pond->sceneIndex, 3);
  EXPECT_FLOAT_EQ(pond->cameraSize, 5.5f);
  EXPECT_EQ(pond->sceneLocalizationKey, "Scenes/Pond");
  EXPECT_EQ(pond->movementType, CharacterMovementController::MovementType::Swimming);
}

TEST_F(SceneSettingData, AnUnknownFieldOrMovementTypeIsAnErrorNamingIt) {
  // Differs from the real field cameraSize only in the case of one letter, so field names must
  // match exactly. A lenient reader would leave the camera at its default size without a word.
  Write("Resources/Settings/typo.json", R"({"type": "SceneSettingAsset", "camerasize": 5})");
  Write("Resources/Settings/fly.json", R"({"type": "SceneSettingAsset", "movementType": "Flying"})");
  EXPECT_EQ(LoadSettings("typo"), nullptr);
  // A null result alone could have another cause, such as a file that was not found; the name in
  // the message ties the failure to the bad field.
  EXPECT_NE(lastError.find("camerasize"), std::string::npos) << lastError;
  EXPECT_EQ(LoadSettings("fly"), nullptr);
  EXPECT_NE(lastError.find("Flying"), std::string::npos) << lastError;
}

TEST_F(SceneSettingData, ASceneAuthorsEveryComponentOfTheSliceByName) {
  // A size of 3 is not the default 7.68, so the camera check at the end can only pass if this
  // asset was applied.
  Write("Resources/Settings/glade.json", R"({"type": "SceneSettingAsset", "sceneName": "glade", "cameraSize": 3})");
  // A ref points to an id within the same file, and ids may belong to components as well as
  // objects: 3 is the Camera component on the Main Camera object, while 7 is the child object
  // Walk. The settings asset is instead named by its resource path.
  Write("Scenes/glade.json", R"({"objects": [
    {"id": 1, "name": "Settings", "components": [
      {"type": "SceneAssetManager", "sceneSettingAsset": {"asset": "Settings/glade"}}]},
    {"id": 2, "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
      {"type": "Camera", "id": 3}, {"type": "GameCamera", "transitionDuration": 0.5},
      {"type": "CameraController", "skipEnterTransition": true}]},
    {"id": 4, "name": "Managers", "components": [
      {"type": "CameraManager", "mainCamera": {"ref": 3}, "guiCamera": {"ref": 3}, "raycastCameras": [{"ref": 3}],
       "raycastMask": 5},
      {"type": "CameraBoundsController"}, {"type": "TabHolder"}]},
    {"id": 5, "name": "Area", "position": [10, 0, 0], "components": [
      {"type": "BoxCollider2D", "size": [40, 10]}, {"type": "CameraBounds", "startingBounds": true}]},
    {"id": 6, "name": "Cursor", "components": [
      {"type": "CursorPointer", "isActive": true, "defaultState": "MoveWalk", "moveWalkCursor": {"ref": 7}}],
     "children": [{"id": 7, "name": "Walk"}]},
    {"id": 8, "name": "Mouse", "components": [
      {"type": "CharacterMovementController", "speed": 7, "maximalGraphDistance": 25, "rotateCharacter": false,
       "swimmingCameraOffset": [0, 1]}]}
  ]})");
  // A misspelled type or field anywhere in the scene makes the load fail, and the last log line is
  // printed to show which.
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("glade")) << world.GetLog().Lines().back().text;
  // Runs one frame before the checks, so they look at the components at work and not just at the
  // loaded fields.
  world.Step(1.0f / 60);
  ASSERT_TRUE(CharacterMovementController::Instance(world));
  EXPECT_EQ(CharacterMovementController::Instance(world)->maximalGraphDistance, 25);
  EXPECT_EQ(game::CursorPointer::Instance(world)->currentState, game::CursorPointer::State::MoveWalk);
  EXPECT_EQ(game::CameraManager::LAYER_MASK(world), 5);
  EXPECT_EQ(game::CameraManager::MAIN_CAMERA(world)->orthographicSize, 3);  // from the scene settings
  // The area is 40 wide and centred on x = 10, so it spans -10 to 30 and contains the camera at x
  // = 0. It is also the one marked as the starting bounds.
  EXPECT_EQ(game::CameraBoundsController::Instance(world)->currentCameraBounds->GetName(), "Area");
  EXPECT_TRUE(game::TabHolder::Instance(world));
  EXPECT_EQ(game::SceneAssetManager::Current(world)->sceneName, "glade");
}

}  // namespace
