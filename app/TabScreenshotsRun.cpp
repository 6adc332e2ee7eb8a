/*
 * Photographs the cards through a tool loaded from its own scene: Start points it at the output
 * folder and sets it going, then ToolWorking tells whether it is still busy.
 */
#include "app/TabScreenshotsRun.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/World.h"
#include "game/encyclopedia/TabScreenshotsTool.h"

namespace nibblet {

TabScreenshotsRun::TabScreenshotsRun(engine::World& world, std::string outputDir)
    : world_(world), outputDir_(std::move(outputDir)) {}

bool TabScreenshotsRun::Start(std::string& error) {
  tool_ = LoadToolScene(world_, error);
  if (!tool_) return false;
  // The pictures go where the run was told, whatever the working folder.
  std::error_code ec;
  tool_->SetProjectFolder(std::filesystem::absolute(outputDir_, ec).string());
  picture_ = tool_->pictureTaken.AddListener([](int n, int total, const std::string& language, const std::string& card) {
    std::printf("%d/%d %s %s\n", n, total, language.c_str(), card.c_str());
    // Flushed per picture, so progress shows at once even when stdout is a pipe.
    std::fflush(stdout);
  });
  finished_ = tool_->finished.AddListener([this](const std::string& reason) { Abandon(reason); });
  // Last, so both listeners already hear whatever the tool reports from its first step.
  tool_->TakeScreenshots();
  return true;
}

bool TabScreenshotsRun::ToolWorking() const { return tool_ && tool_->IsRunning(); }

}  // namespace nibblet
