/*
 * Drives one card screenshot run: Start loads the scene, finds its tool, connects to the tool's
 * events and sets it going. GameApp then asks Running around each frame, until OnFinished or
 * Abandon settles the result that ExitCode and Failure report.
 */
#include "app/TabScreenshotsRun.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "game/encyclopedia/TabScreenshotsTool.h"

namespace nibblet {

TabScreenshotsRun::TabScreenshotsRun(engine::World& world, std::string outputDir)
    : world_(world), outputDir_(std::move(outputDir)) {}

bool TabScreenshotsRun::Start(std::string& error) {
  auto* resources = world_.GetSystem<engine::Resources>();
  if (!resources) {
    error = "this run has no resources";
    return false;
  }
  // A failure here or below leaves done_ false, so ExitCode is 1.
  auto prepared = resources->GetSceneLoader().Prepare(kSceneName, error);
  if (!prepared) return false;
  if (!world_.GetSceneManager().LoadSceneNow(kSceneName, *prepared)) {
    error = "the scene \"" + std::string(kSceneName) + "\" cannot load (see the log)";
    return false;
  }
  tool_ = world_.FindObjectOfType<game::TabScreenshotsTool>();
  if (!tool_) {
    error = "the scene \"" + std::string(kSceneName) + "\" has no TabScreenshotsTool";
    return false;
  }
  // The pictures go where the run was told, whatever the working folder.
  std::error_code ec;
  tool_->SetProjectFolder(std::filesystem::absolute(outputDir_, ec).string());
  picture_ = tool_->pictureTaken.AddListener([](int n, int total, const std::string& language, const std::string& card) {
    std::printf("%d/%d %s %s\n", n, total, language.c_str(), card.c_str());
    std::fflush(stdout);
  });
  // Connected before TakeScreenshots, so that a finish raised during that call is not missed.
  finished_ = tool_->finished.AddListener([this](const std::string& reason) { OnFinished(reason); });
  tool_->TakeScreenshots();
  return true;
}

bool TabScreenshotsRun::Running() {
  if (done_) return false;
  if (tool_ && tool_->IsRunning()) return true;
  Abandon("the screenshot tool went away before it finished");
  return false;
}

// An empty reason means success, since ExitCode returns 0 only for a finished run without a
// failure text.
void TabScreenshotsRun::OnFinished(const std::string& reason) {
  done_ = true;
  failure_ = reason;
}

void TabScreenshotsRun::Abandon(const std::string& reason) {
  // The first result stands: a quit after the last picture does not turn success into failure.
  if (done_) return;
  done_ = true;
  failure_ = reason;
}

}  // namespace nibblet
