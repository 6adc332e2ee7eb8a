#include "app/GameApp.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SettingsStore.h"
#include "engine/data/TypeRegistry.h"
#include "game/Registry.h"

namespace nibblet {

namespace fs = std::filesystem;

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() = default;

std::string GameApp::PreferenceFolder() const {
  if (!options_.prefDir.empty()) return options_.prefDir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/nibblet";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/nibblet";
  return ".nibblet";
}

void GameApp::AddSystems() {
  auto& registry = world_->AddSystem<engine::TypeRegistry>();
  game::RegisterAllTypes(registry);
  const std::string baked = options_.bakedDir.empty() ? std::string(NIBBLET_DEFAULT_BAKED_DIR) : options_.bakedDir;
  auto& resources = world_->AddSystem<engine::Resources>(
      *world_, registry, std::vector<std::string>{options_.contentDir + "/Resources", baked + "/Resources"},
      options_.contentDir + "/Scenes");
  world_->AddSystem<engine::SettingsStore>(PreferenceFolder() + "/settings.json", world_->GetLog());
  world_->GetSceneManager().SetSource(
      [&resources](const std::string& name, std::string& error) { return resources.GetSceneLoader().Prepare(name, error); });
}

bool GameApp::LoadBuildList(std::string& error) {
  const std::string file = options_.contentDir + "/BuildList.json";
  try {
    engine::Json doc = engine::SceneLoader::ParseFile(file);
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array() || doc["scenes"].empty())
      throw engine::LoadError(file + ": needs a non-empty \"scenes\" list");
    std::vector<std::string> names;
    for (auto& s : doc["scenes"]) {
      if (!s.is_string()) throw engine::LoadError(file + ": scene names are strings");
      names.push_back(s.get<std::string>());
    }
    world_->GetSceneManager().SetBuildList(std::move(names));
    return true;
  } catch (const engine::LoadError& e) {
    error = e.what();
    return false;
  }
}

bool GameApp::Boot(std::string& error) {
  world_ = std::make_unique<engine::World>(engine::WorldDef{.seed = options_.seed});
  if (!options_.logFile.empty() && !world_->GetLog().OpenFile(options_.logFile)) {
    error = "cannot open the log file " + options_.logFile;
    return false;
  }
  AddSystems();
  if (!LoadBuildList(error)) return false;
  auto& scenes = world_->GetSceneManager();
  const std::string first = options_.scene.empty() ? scenes.BuildList().front() : options_.scene;
  if (!fs::is_regular_file(options_.contentDir + "/Scenes/" + first + ".json")) {
    error = "no scene named \"" + first + "\" in " + options_.contentDir + "/Scenes";
    return false;
  }
  if (!scenes.LoadSceneNow(first)) {
    error = "scene \"" + first + "\" failed to load (see the log)";
    return false;
  }
  return true;
}

int GameApp::Run() {
  std::string error;
  if (!Boot(error)) {
    std::fprintf(stderr, "nibblet: %s\n", error.c_str());
    return 2;
  }
  long long frame = 0;
  while (!options_.frames || frame < *options_.frames) {
    world_->Step(options_.fixedDt);
    ++frame;
  }
  return 0;
}

}  // namespace nibblet
