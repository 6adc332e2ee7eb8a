// GameApp. Sections: boot (platform, systems in frame order, types, build list,
// first scene, script); the frame loop; helpers.
#include "app/GameApp.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/automation/AutomationTypes.h"
#include "app/automation/ScriptParser.h"
#include "app/automation/ScriptRunner.h"
#include "engine/anim/AnimTypes.h"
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
#include "engine/loc/LocTypes.h"
#include "engine/loc/Localization.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/spline/SplineTypes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputEventSource.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "game/Registry.h"
#include "game/flow/ErrorScreen.h"
#include "game/flow/SplashScreen.h"

namespace nibblet {

namespace fs = std::filesystem;

namespace {

/// Where an object draws, for picking the front-most of overlapping colliders: its own
/// renderer, else the first one among its children (a sprite under a tap area). An object
/// that draws nothing (a camera area) lies behind everything drawn.
engine::SortKey DrawSortKey(const engine::GameObject& go) {
  const float z = go.GetTransform().GetPosition().z;
  const engine::Renderer* r = go.GetComponent<engine::Renderer>();
  if (!r) r = go.GetComponentInChildren<engine::Renderer>();
  if (!r) return {.sortingLayer = -1, .order = 0, .depth = z};
  return {.sortingLayer = r->SortingLayerIndex(), .order = r->sortingOrder, .depth = z};
}

}  // namespace

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() = default;

// --- boot ------------------------------------------------------------------

bool GameApp::StartPlatform(std::string& error) {
  engine::PlatformDef def;
  def.width = options_.windowWidth;
  def.height = options_.windowHeight;
  def.fullScreen = options_.fullscreen;
  def.headless = options_.headless;
  def.prefDir = options_.prefDir;
  platform_ = engine::CreateSdlPlatform(def, error);
  if (platform_) return true;
  if (!options_.headless) {
    error = "cannot open the game window: " + error;
    return false;
  }
  // Headless runs still go on without SDL: everything but drawing works on the null backend.
  std::fprintf(stderr, "nibblet: off-screen drawing unavailable (%s); running without it\n", error.c_str());
  error.clear();
  platform_ = engine::CreateNullPlatform(def);
  return true;
}

void GameApp::RegisterTypes(engine::TypeRegistry& registry) {
  game::RegisterAllTypes(registry);
  RegisterAutomationTypes(registry);
}

// Systems are added in the order their hooks must run within each frame slot:
// input before the event system (step 1), physics (2), animators (4), the
// cameras' rendering before the UI drawn over them (6), audio at the end of the frame (7).
void GameApp::AddSystems() {
  engine::World& w = *world_;
  engine::Platform* p = platform_.get();
  auto& registry = w.AddSystem<engine::TypeRegistry>();
  RegisterTypes(registry);
  const std::string baked = options_.bakedDir.empty() ? std::string(NIBBLET_DEFAULT_BAKED_DIR) : options_.bakedDir;
  auto& resources = w.AddSystem<engine::Resources>(
      w, registry, std::vector<std::string>{options_.contentDir + "/Resources", baked + "/Resources"},
      options_.contentDir + "/Scenes");
  engine::RegisterAudioLoaders(resources);
  auto& settings = w.AddSystem<engine::SettingsStore>(PreferenceFolder() + "settings.json", w.GetLog());
  w.GetSceneManager().SetSource(
      [&resources](const std::string& name, std::string& error) { return resources.GetSceneLoader().Prepare(name, error); });

  auto& screen = w.AddSystem<engine::Screen>(p);
  w.AddSystem<engine::Application>(w, p);
  auto& input = w.AddSystem<engine::Input>(p);
  auto& loc = w.AddSystem<engine::Localization>(
      w.GetLog(), engine::LocalizationDef{.settings = &settings,
                                          .folder = options_.contentDir + "/localization",
                                          .preferenceFolder = PreferenceFolder(),
                                          .languageOverride = options_.language});
  if (fs::is_directory(options_.contentDir + "/localization")) loc.Initialize();
  auto& events = w.AddSystem<engine::EventSystem>(w);
  events.SetInput(std::make_unique<engine::InputEventSource>(input));
  auto& physics = w.AddSystem<engine::PhysicsWorld>();
  physics.SetSortKeyFunction(DrawSortKey);
  engine::PhysicsSettings::LoadAndApply(resources, physics, w.GetLog());
  engine::AnimatorSystem::Ensure(w);
  const std::string fonts = options_.contentDir + "/fonts.json";
  w.AddSystem<engine::RenderSystem>(w, p, engine::RenderDef{.fontTable = fs::is_regular_file(fonts) ? fonts : ""});
  auto& ui = w.AddSystem<engine::UiSystem>(w);
  ui.SetScreenSizeSource([&screen] {
    return engine::Vector2{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
  });
  w.AddSystem<engine::AudioSystem>(engine::AudioSystemDef{.openDevice = !options_.headless, .platform = p});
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

bool GameApp::LoadFirstScene(std::string& error) {
  auto& scenes = world_->GetSceneManager();
  const std::string first = options_.scene.empty() ? scenes.BuildList().front() : options_.scene;
  if (!scenes.IsLoadable(first, error)) return false;
  std::string reason;
  engine::ScopedConnection failed = scenes.sceneLoadFailed.AddListener(
      [&reason](const std::string&, const std::string& e) { reason = e; });
  if (!scenes.LoadSceneNow(first)) {
    error = "scene \"" + first + "\" cannot load: " + reason;
    return false;
  }
  // A start in another scene than the splash does the splash's first step itself: the saved
  // settings are loaded and the saved frame rate applied, so every start holds the same rate.
  if (!options_.scene.empty()) game::SplashScreen::ApplySavedSettings(*world_);
  return true;
}

bool GameApp::ParseScript(Script& script, std::string& error) {
  if (options_.script.empty()) return true;
  std::vector<std::string> errors;
  script = ScriptParser::ParseFile(options_.script, errors);
  if (errors.empty()) return true;
  for (std::size_t i = 0; i + 1 < errors.size(); ++i) std::fprintf(stderr, "%s\n", errors[i].c_str());
  error = errors.back();
  return false;
}

void GameApp::StartScript(Script script) {
  if (options_.script.empty()) return;
  runner_ = std::make_unique<ScriptRunner>(
      *world_, std::move(script), ScriptRunnerDef{.platform = platform_.get(), .frameTime = options_.fixedDt});
  runner_->onFailure = [this](const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    world_->GetLog().Error(message);
  };
}

bool GameApp::Boot(std::string& error) {
  // The script is checked first: a mistake in it is reported before any window opens.
  Script script;
  if (!ParseScript(script, error) || !StartPlatform(error)) return false;
  engine::WorldDef def{.seed = options_.seed};
  // Fixed-time runs read a clock that advances by the frame time, so even
  // realtimeSinceStartup is the same in every run.
  if (FixedTime()) def.clock = [this] { return static_cast<double>(frames_) * options_.fixedDt; };
  world_ = std::make_unique<engine::World>(def);
  if (!options_.logFile.empty() && !world_->GetLog().OpenFile(options_.logFile)) {
    error = "cannot open the log file " + options_.logFile;
    return false;
  }
  AddSystems();
  if (!options_.language.empty()) {
    auto* loc = world_->GetSystem<engine::Localization>();
    if (!loc || !loc->HasLanguage(options_.language)) {
      error = "no language \"" + options_.language + "\" in " + options_.contentDir + "/localization";
      return false;
    }
  }
  if (!LoadBuildList(error)) return false;
  if (!LoadFirstScene(error)) {
    // A player who started the game from the desktop sees no terminal: the window says why.
    if (!Interactive() || !game::ErrorScreen::ShowNow(*world_, error)) return false;
    std::fprintf(stderr, "nibblet: %s\n", error.c_str());
    bootFailed_ = true;
  }
  StartScript(std::move(script));
  return true;
}

// --- the frame loop ----------------------------------------------------------

float GameApp::NextFrameTime() {
  if (FixedTime()) return options_.fixedDt;
  auto* app = world_->GetSystem<engine::Application>();
  const double fallback = 1.0 / (app ? app->TargetFrameRate() : 60);
  return static_cast<float>(pacedFrameTime_ > 0 ? pacedFrameTime_ : fallback);
}

void GameApp::EndScript(const std::string& reason) {
  if (runner_) runner_->Abandon(reason);
}

bool GameApp::RunFrame() {
  if (runner_ && !runner_->BeforeFrame()) return false;
  if (options_.frames && frames_ >= *options_.frames) {
    EndScript("stopped by --frames " + std::to_string(*options_.frames) + " before the script ended");
    return false;
  }
  world_->Step(NextFrameTime());
  ++frames_;
  auto* app = world_->GetSystem<engine::Application>();
  if (app && app->IsQuitRequested()) {
    // The game may quit as a script's last step; a script still running fails at its current line.
    if (runner_ && !runner_->BeforeFrame()) return false;
    EndScript("the game quit before this line ran");
    return false;
  }
  if (app) pacedFrameTime_ = app->WaitForNextFrame();
  return true;
}

int GameApp::ExitCode() const {
  if (bootFailed_) return 2;
  return runner_ ? runner_->ExitCode() : 0;
}

int GameApp::Run() {
  std::string error;
  if (!Boot(error)) {
    std::fprintf(stderr, "nibblet: %s\n", error.c_str());
    return 2;
  }
  while (RunFrame()) {
  }
  if (runner_ && runner_->ExitCode() == 0)
    std::printf("%s: script ended, every expect held (%d checked)\n", options_.script.c_str(), runner_->ExpectsChecked());
  return ExitCode();
}

// --- helpers -------------------------------------------------------------------

std::string GameApp::PreferenceFolder() const {
  auto withSlash = [](std::string dir) { return dir.empty() || dir.back() == '/' ? dir : dir + "/"; };
  if (!options_.prefDir.empty()) return withSlash(options_.prefDir);
  if (platform_ && !platform_->PrefPath().empty()) return withSlash(platform_->PrefPath());
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/nibblet/";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/nibblet/";
  return ".nibblet/";
}

}  // namespace nibblet
