// The build list decides which scenes load by name: one left off the list is refused like one
// that does not exist, by every way of loading; a world without a list (tests building scenes in
// code) loads whatever its source knows. Every refused or failed load is told to listeners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {

struct Empty : PreparedScene {
  bool Build(World& w, Scene&, std::string&) override {
    w.CreateGameObject("built");
    return true;
  }
};

struct SceneManagerTest : ::testing::Test {
  World world{{.logToStderr = false}};
  SceneManager& scenes = world.GetSceneManager();
  std::vector<std::string> failures;
  ScopedConnection failed = scenes.sceneLoadFailed.AddListener(
      [this](const std::string& name, const std::string& error) { failures.push_back(name + ": " + error); });

  SceneManagerTest() {
    // The source knows every name but "missing", as a scenes folder would.
    scenes.SetSource([](const std::string& name, std::string& error) -> std::unique_ptr<PreparedScene> {
      if (name == "missing") {
        error = "no such file";
        return nullptr;
      }
      return std::make_unique<Empty>();
    });
  }
};

TEST_F(SceneManagerTest, SceneOffTheBuildListIsRefusedLikeAnUnknownOne) {
  scenes.SetBuildList({"menu", "forest"});
  for (const char* name : {"unlisted", "nowhere"}) {
    failures.clear();
    EXPECT_FALSE(scenes.LoadScene(name));
    EXPECT_FALSE(scenes.LoadSceneNow(name));
    auto op = scenes.LoadSceneAsync(name);
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_TRUE(op->failed) << name;
    const std::string expected = std::string(name) + ": no scene named \"" + name + "\" in the build list";
    EXPECT_EQ(failures, (std::vector<std::string>(3, expected))) << name;
    EXPECT_TRUE(world.GetLog().Contains(std::string("Cannot load scene ") + name + ": no scene named \"" + name +
                                        "\" in the build list"));
    EXPECT_EQ(world.GetActiveScene()->GetName(), "Untitled") << "nothing replaced the loaded scene";
  }
  EXPECT_TRUE(scenes.LoadSceneNow("forest"));
  EXPECT_EQ(world.GetActiveScene()->GetName(), "forest");
}

TEST_F(SceneManagerTest, WithoutABuildListAnySceneTheSourceKnowsLoads) {
  EXPECT_TRUE(scenes.LoadSceneNow("anything"));
  EXPECT_NE(world.FindGameObject("built"), nullptr);
  EXPECT_FALSE(scenes.LoadSceneNow("missing"));
  EXPECT_EQ(failures, (std::vector<std::string>{"missing: no such file"}));
  EXPECT_EQ(world.GetActiveScene()->GetName(), "anything") << "a failed load leaves the loaded scene";
}

TEST_F(SceneManagerTest, AFailureListenerMayAskForASceneBuiltInCodeInTheSameStep) {
  scenes.SetBuildList({"menu"});
  ScopedConnection fallback = scenes.sceneLoadFailed.AddListener([this](const std::string&, const std::string&) {
    scenes.LoadScene("error", std::make_unique<Empty>());
  });
  scenes.SetSource([](const std::string&, std::string& error) -> std::unique_ptr<PreparedScene> {
    error = "broken";
    return nullptr;
  });
  EXPECT_TRUE(scenes.LoadScene("menu"));
  world.Step(0.1f);
  EXPECT_EQ(world.GetActiveScene()->GetName(), "error") << "built in code, outside the build list";
  EXPECT_FALSE(scenes.IsLoadPending());
}

}  // namespace
}  // namespace engine
