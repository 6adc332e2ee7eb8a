/*
 * Keeps the state of a tool run and loads the scene that holds its tool. A run ends once, through
 * Abandon, and Running calls that itself when the tool no longer works.
 */
#include "app/ToolRun.h"

#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "game/encyclopedia/TabScreenshotsTool.h"

namespace nibblet {

bool ToolRun::Running() {
  if (done_) return false;
  if (ToolWorking()) return true;
  Abandon(ToolGone());
  return false;
}

void ToolRun::Abandon(const std::string& reason) {
  // The first ending wins: a tool that reported success and then goes away still leaves exit code
  // 0.
  if (done_) return;
  done_ = true;
  failure_ = reason;
}

game::TabScreenshotsTool* ToolRun::LoadToolScene(engine::World& world, std::string& error) {
  auto* resources = world.GetSystem<engine::Resources>();
  if (!resources) {
    error = "this run has no resources";
    return nullptr;
  }
  const std::string scene = kSceneName;
  auto prepared = resources->GetSceneLoader().Prepare(scene, error);
  if (!prepared) return nullptr;
  if (!world.GetSceneManager().LoadSceneNow(scene, *prepared)) {
    error = "the scene \"" + scene + "\" cannot load (see the log)";
    return nullptr;
  }
  // Searched only after the load, since the tool is an object of that scene.
  auto* tool = world.FindObjectOfType<game::TabScreenshotsTool>();
  if (!tool) error = "the scene \"" + scene + "\" has no TabScreenshotsTool";
  return tool;
}

}  // namespace nibblet
