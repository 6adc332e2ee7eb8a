/*
 * Builds, for each test, a fresh engine world whose type registry and resource loader work on a
 * temporary folder. A test puts JSON text into that folder with Write, has it loaded by path or
 * scene name, and compares the live objects with the text. Node and Settings keep their state in
 * public fields, so results can be read without helpers. A type has to be registered before a file
 * that names it is loaded.
 */
#pragma once
// A small world with a registry, resources in a temporary folder, and test types.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"

namespace datatest {

enum class Mode { Walk = 0, Swim = 1 };

class Settings : public engine::Asset {
 public:
  float cameraSize = 5;
  Mode mode = Mode::Walk;
  std::string title;
};

class Node : public engine::Component {
 public:
  int id = 0;
  float speed = 1;
  bool flag = false;
  std::string label;
  Mode mode = Mode::Walk;
  engine::Vector3 offset;
  engine::Color tint;
  std::vector<engine::Ref<Node>> targets;
  engine::Ref<engine::GameObject> other;
  engine::Ref<Settings> settings;
  engine::Event<> onPress;
  engine::Event<bool> onToggle;
  int pressed = 0;
  // Keeps order and argument: Say("x") followed by SetFlag(true) leaves {"x", "on"}.
  std::vector<std::string> calls;
  void Press() { ++pressed; }
  void Say(std::string s) { calls.push_back(s); }
  void SetFlag(bool b) { flag = b; calls.push_back(b ? "on" : "off"); }
  void Awake() override { awakePosition = GetTransform().GetPosition(); }
  // The start value tells a node whose Awake has not run from one that woke at the origin.
  engine::Vector3 awakePosition{-1, -1, -1};
};

inline void Register(engine::TypeRegistry& r) {
  r.Enum<Mode>("Mode", {{"Walk", 0}, {"Swim", 1}});
  r.Asset<Settings>("Settings")
      .Field("cameraSize", &Settings::cameraSize)
      .Field("mode", &Settings::mode)
      .Field("title", &Settings::title);
  r.Component<Node>("Node")
      .Field("id", &Node::id)
      .Field("speed", &Node::speed)
      .Field("flag", &Node::flag)
      .Field("label", &Node::label)
      .Field("mode", &Node::mode)
      .Field("offset", &Node::offset)
      .Field("tint", &Node::tint)
      .Field("targets", &Node::targets)
      .Field("other", &Node::other)
      .Field("settings", &Node::settings)
      .Field("onPress", &Node::onPress)
      .Field("onToggle", &Node::onToggle)
      .Method("Press", &Node::Press)
      .Method("Say", &Node::Say)
      .Method("SetFlag", &Node::SetFlag);
}

class DataTest : public ::testing::Test {
 protected:
  DataTest() {
    dir = std::filesystem::temp_directory_path() /
          ("nibblet-data-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The path repeats when the seed and the test name do, so files left by an earlier run are
    // cleared first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Resources");
    std::filesystem::create_directories(dir / "Scenes");
    auto& reg = world.AddSystem<engine::TypeRegistry>();
    Register(reg);
    resources = &world.AddSystem<engine::Resources>(world, reg, std::vector<std::string>{(dir / "Resources").string()},
                                                    (dir / "Scenes").string());
    // LoadSceneNow("forest") reaches the loader through this callback. It reads resources when
    // called, so that pointer must be set before the first scene load.
    world.GetSceneManager().SetSource([this](const std::string& n, std::string& e) {
      return resources->GetSceneLoader().Prepare(n, e);
    });
  }
  ~DataTest() override { std::filesystem::remove_all(dir); }
  // Makes missing subfolders first. The stream is a temporary that closes at the end of its
  // statement, so the file is complete on return.
  void Write(const std::string& rel, const std::string& text) {
    std::filesystem::create_directories((dir / rel).parent_path());
    std::ofstream(dir / rel) << text;
  }
  engine::World world{{.logToStderr = false}};
  engine::Resources* resources = nullptr;
  std::filesystem::path dir;
};

}  // namespace datatest
