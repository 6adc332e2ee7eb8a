#include "app/GameSystems.h"

#include <cstdio>
#include <filesystem>

#include "app/automation/AutomationTypes.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SettingsStore.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/loc/Localization.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputEventSource.h"
#include "engine/ui/UiSystem.h"
#include "game/Registry.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/WebContentPackages.h"
#endif

namespace nibblet {

namespace fs = std::filesystem;

namespace {

/// Where an object draws, for picking the front-most of overlapping colliders: its own
/// renderer, else the first one among its children (a sprite under a tap area). An object
/// that draws nothing (a camera area) lies behind everything drawn.
engine::SortKey DrawSortKey(const engine::GameObject& go) {
  const float z = go.GetTransform().GetPosition().z;
  const engine::Renderer* r = go.GetComponent<engine::Renderer>();
  // Children are asked only when the object has no renderer of its own, so its own renderer wins
  // even over a child that draws further in front.
  if (!r) r = go.GetComponentInChildren<engine::Renderer>();
  if (!r) return {.sortingLayer = -1, .order = 0, .depth = z};
  // Layer and order may come from a child's renderer, but the depth stays the z of the object
  // itself.
  return {.sortingLayer = r->SortingLayerIndex(), .order = r->sortingOrder, .depth = z};
}

}  // namespace

std::unique_ptr<engine::Platform> GameSystems::StartPlatform(const engine::PlatformDef& def, std::string& error) {
  auto platform = engine::CreateSdlPlatform(def, error);
  if (platform) return platform;
  if (!def.headless) {
    error = "cannot open the game window: " + error;
    return nullptr;
  }
  // Headless runs still go on without SDL: everything but drawing works on the null backend.
  std::fprintf(stderr, "nibblet: off-screen drawing unavailable (%s); running without it\n", error.c_str());
  // The reason was printed above; a caller that gets a platform must not also find an error text.
  error.clear();
  return engine::CreateNullPlatform(def);
}

void GameSystems::RegisterTypes(engine::TypeRegistry& registry) {
  game::RegisterAllTypes(registry);
  RegisterAutomationTypes(registry);
}

// Systems are added in the order their hooks must run within each frame slot:
// input before the event system (step 1), physics (2), animators (4), the
// cameras' rendering before the UI drawn over them (6), audio at the end of the frame (7).
void GameSystems::Add(engine::World& w, engine::Platform* p, const GameSystemsDef& def) {
  auto& registry = w.AddSystem<engine::TypeRegistry>();
  RegisterTypes(registry);
  const std::string baked = def.bakedDir.empty() ? std::string(NIBBLET_DEFAULT_BAKED_DIR) : def.bakedDir;
  auto& resources = w.AddSystem<engine::Resources>(
      w, registry, std::vector<std::string>{def.contentDir + "/Resources", baked + "/Resources"},
      def.contentDir + "/Scenes");
  engine::RegisterAudioLoaders(resources);
  auto& settings = w.AddSystem<engine::SettingsStore>(def.preferenceFolder + "settings.json", w.GetLog());
#ifdef __EMSCRIPTEN__
  // The page starts with the menu and the forest; later habitats arrive when first visited.
  w.ExposeSystemAs<engine::ContentPackages>(w.AddSystem<engine::WebContentPackages>());
#endif
  w.GetSceneManager().SetSource(
      [&resources](const std::string& name, std::string& error) { return resources.GetSceneLoader().Prepare(name, error); });

  auto& screen = w.AddSystem<engine::Screen>(p);
  w.AddSystem<engine::Application>(w, p);
  auto& input = w.AddSystem<engine::Input>(p);
  auto& loc = w.AddSystem<engine::Localization>(
      w.GetLog(), engine::LocalizationDef{.settings = &settings,
                                          .folder = def.contentDir + "/localization",
                                          .preferenceFolder = def.preferenceFolder,
                                          .languageOverride = def.language});
  if (fs::is_directory(def.contentDir + "/localization")) loc.Initialize();
  auto& events = w.AddSystem<engine::EventSystem>(w);
  events.SetInput(std::make_unique<engine::InputEventSource>(input));
  auto& physics = w.AddSystem<engine::PhysicsWorld>();
  physics.SetSortKeyFunction(DrawSortKey);
  engine::PhysicsSettings::LoadAndApply(resources, physics, w.GetLog());
  engine::AnimatorSystem::Ensure(w);
  const std::string fonts = def.contentDir + "/fonts.json";
  w.AddSystem<engine::RenderSystem>(w, p, engine::RenderDef{.fontTable = fs::is_regular_file(fonts) ? fonts : ""});
  auto& ui = w.AddSystem<engine::UiSystem>(w);
  ui.SetScreenSizeSource([&screen] {
    return engine::Vector2{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
  });
  w.AddSystem<engine::AudioSystem>(engine::AudioSystemDef{.openDevice = def.openAudioDevice, .platform = p});
}

// The names are collected first and handed over only when all of them are strings, so a failure
// leaves the scene manager's list as it was. Only LoadError becomes `error`; other exceptions pass
// through to the caller.
bool GameSystems::LoadBuildList(engine::World& world, const std::string& contentDir, std::string& error) {
  const std::string file = contentDir + "/BuildList.json";
  try {
    engine::Json doc = engine::SceneLoader::ParseFile(file);
    // The order of the tests matters: doc["scenes"] is read only once the document is known to be
    // an object with that key. An empty list is refused because GameApp starts with the list's
    // front element.
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array() || doc["scenes"].empty())
      throw engine::LoadError(file + ": needs a non-empty \"scenes\" list");
    std::vector<std::string> names;
    for (auto& s : doc["scenes"]) {
      if (!s.is_string()) throw engine::LoadError(file + ": scene names are strings");
      names.push_back(s.get<std::string>());
    }
    world.GetSceneManager().SetBuildList(std::move(names));
    return true;
  } catch (const engine::LoadError& e) {
    error = e.what();
    return false;
  }
}

}  // namespace nibblet
