#pragma once
// A small game world for the flow and audio tests: the type registry, resources
// from a temporary content folder holding the mixer "AudioMixer" and the fade
// material "AutoFade", a settings store in that folder (as with --pref-dir),
// the link-free Application, injected input, and scenes built in code by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/SettingsStore.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "game/Registry.h"

namespace flowtest {

/// Exposes "MusicVolume" and "AnimationsVolume"; snapshots "Menu" and "Forest".
inline constexpr const char* kMixerJson = R"({
  "type": "AudioMixer",
  "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"},
             {"name": "Animations", "parent": "Master"}, {"name": "Ambience", "parent": "Master"}],
  "exposedParameters": [{"name": "MusicVolume", "group": "Music"},
                        {"name": "AnimationsVolume", "group": "Animations"}],
  "snapshots": [{"name": "Menu", "volumes": {"Ambience": 0}},
                {"name": "Forest", "volumes": {"Ambience": -10}}],
  "startSnapshot": "Menu"
})";

/// A scene made by a function: the world is constructing while it runs.
class CodeScene : public engine::PreparedScene {
 public:
  explicit CodeScene(std::function<void(engine::World&)> build) : build_(std::move(build)) {}
  bool Build(engine::World& world, engine::Scene&, std::string&) override {
    if (build_) build_(world);
    return true;
  }

 private:
  std::function<void(engine::World&)> build_;
};

class FlowTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  std::filesystem::path folder = MakeFolder();
  engine::World world{{.logToStderr = false}};
  engine::TypeRegistry& registry = AddRegistry();
  engine::Resources& resources =
      world.AddSystem<engine::Resources>(world, registry, std::vector<std::string>{(folder / "Resources").string()});
  engine::SettingsStore& store =
      world.AddSystem<engine::SettingsStore>((folder / "prefs" / "settings.json").string(), world.GetLog());
  engine::Application& app = world.AddSystem<engine::Application>(world, nullptr);
  engine::Input& input = world.AddSystem<engine::Input>(nullptr);
  /// Scenes by name; a name not listed does not exist.
  std::map<std::string, std::function<void(engine::World&)>> scenes;

  FlowTest() {
    world.GetSceneManager().SetBuildList({"splash", "menu", "loading", "forest"});
    world.GetSceneManager().SetSource([this](const std::string& name, std::string& error)
                                          -> std::unique_ptr<engine::PreparedScene> {
      auto it = scenes.find(name);
      if (it == scenes.end()) {
        error = "no scene named " + name;
        return nullptr;
      }
      return std::make_unique<CodeScene>(it->second);
    });
    for (const char* name : {"splash", "menu", "loading", "forest"}) scenes[name] = nullptr;
  }
  ~FlowTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  void Frame(float dt = kFrame) { world.Step(dt); }
  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  /// Presses a key for one frame, releasing it before the next.
  void PressKey(engine::KeyCode key, float dt = kFrame) {
    input.Inject(engine::PlatformEvent::Key(engine::PlatformEventType::KeyDown, key));
    Frame(dt);
    input.Inject(engine::PlatformEvent::Key(engine::PlatformEventType::KeyUp, key));
  }
  [[nodiscard]] std::string SceneName() { return world.GetSceneManager().GetActiveSceneName(); }
  [[nodiscard]] bool Logged(const std::string& prefix) { return world.GetLog().CountStartingWith(prefix) > 0; }
  [[nodiscard]] engine::AudioMixer& Mixer() { return *resources.Load<engine::AudioMixer>("AudioMixer"); }
  [[nodiscard]] float Parameter(const std::string& name) {
    float value = 12345;
    EXPECT_TRUE(Mixer().GetFloat(name, value)) << name;
    return value;
  }

 private:
  engine::TypeRegistry& AddRegistry() {
    auto& r = world.AddSystem<engine::TypeRegistry>();
    game::RegisterAllTypes(r);
    return r;
  }
  static std::filesystem::path MakeFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto path = std::filesystem::temp_directory_path() /
                ("nibblet_flow_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path / "Resources");
    std::ofstream(path / "Resources" / "AudioMixer.json") << kMixerJson;
    std::ofstream(path / "Resources" / "AutoFade.json") << R"({"type": "Material"})";
    return path;
  }
};

}  // namespace flowtest
