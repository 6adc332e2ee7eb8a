#include "tools/lint/ContentLinter.h"

#include <filesystem>

#include "engine/audio/AudioTypes.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "game/Registry.h"
#include "game/camera/CameraBounds.h"
#include "game/navigation/CharacterMovementController.h"
#include "game/navigation/Waypoint.h"

namespace tools {

namespace fs = std::filesystem;

ContentLinter::ContentLinter(std::string contentDir, std::string bakedDir)
    : contentDir_(std::move(contentDir)), bakedDir_(std::move(bakedDir)) {}

void ContentLinter::CheckBuildList(std::vector<std::string>& problems) const {
  const std::string file = contentDir_ + "/BuildList.json";
  try {
    auto doc = engine::SceneLoader::ParseFile(file);
    if (!doc.contains("scenes") || !doc["scenes"].is_array()) {
      problems.push_back(file + ": needs a \"scenes\" list");
      return;
    }
    for (auto& s : doc["scenes"])
      if (!s.is_string() || !fs::is_regular_file(contentDir_ + "/Scenes/" + s.get<std::string>() + ".json"))
        problems.push_back(file + ": scene " + s.dump() + " has no file in Scenes/");
  } catch (const engine::LoadError& e) {
    problems.push_back(e.what());
  }
}

namespace {

/// Names the objects of type T under `root` whose world z is not 0.
template <class T>
void CheckFlat(const engine::GameObject& root, const std::string& what, const std::string& file,
               std::vector<std::string>& problems) {
  for (const T* c : root.GetComponentsInChildren<T>(true)) {
    const float z = c->GetTransform().GetPosition().z;
    if (z != 0.0f)
      problems.push_back(file + ": " + what + " " + c->GetName() + " is at z = " + std::to_string(z) +
                         " (walking, the camera clamp and hit tests work in the plane z = 0)");
  }
}

}  // namespace

void ContentLinter::CheckPlane(engine::Resources& resources, const fs::path& sceneFile,
                               std::vector<std::string>& problems) const {
  // Built into a scratch world without creation steps: only placement is read.
  engine::World scratch({.logToStderr = false});
  scratch.BeginConstruction();
  try {
    auto doc = engine::SceneLoader::ParseFile(sceneFile.string());
    resources.GetSceneLoader().BuildScene(scratch, doc, sceneFile.string());
  } catch (const engine::LoadError&) {
    return;  // already reported by the strict load
  }
  for (const auto& root : scratch.GetActiveScene()->Roots()) {
    CheckFlat<game::Waypoint>(*root, "waypoint", sceneFile.string(), problems);
    CheckFlat<game::CharacterMovementController>(*root, "character", sceneFile.string(), problems);
    CheckFlat<game::CameraBounds>(*root, "camera area", sceneFile.string(), problems);
  }
}

std::vector<std::string> ContentLinter::Run() {
  std::vector<std::string> problems;
  engine::World world({.logToStderr = false});
  auto& registry = world.AddSystem<engine::TypeRegistry>();
  game::RegisterAllTypes(registry);
  auto& resources = world.AddSystem<engine::Resources>(
      world, registry, std::vector<std::string>{contentDir_ + "/Resources", bakedDir_ + "/Resources"},
      contentDir_ + "/Scenes");
  engine::RegisterAudioLoaders(resources);
  // Sprites only need to exist here: the linter has no renderer to upload them to.
  resources.RegisterLoader(typeid(engine::Sprite), ".png", [](const std::string&, std::string&) {
    return std::unique_ptr<engine::Asset>(std::make_unique<engine::Sprite>());
  });
  CheckBuildList(problems);

  std::error_code ec;
  for (auto& e : fs::recursive_directory_iterator(contentDir_ + "/Scenes", ec)) {
    if (e.path().extension() != ".json") continue;
    std::string error;
    if (!resources.GetSceneLoader().Prepare(e.path().stem().string(), error)) problems.push_back(error);
    else CheckPlane(resources, e.path(), problems);
  }
  const fs::path res = contentDir_ + "/Resources";
  for (auto& e : fs::recursive_directory_iterator(res, ec)) {
    if (e.path().extension() != ".json") continue;
    std::string rel = fs::relative(e.path(), res).replace_extension().string();
    std::string error;
    if (!resources.TryLoad(rel, typeid(engine::Asset), error)) problems.push_back(rel + ": " + error);
  }
  return problems;
}

}  // namespace tools
