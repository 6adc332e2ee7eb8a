#pragma once
// TabScreenshotsRun: `--tab-screenshots DIR` — loads the tool scene (a scene
// outside the build list, so neither players nor the monkey ever reach it),
// points its TabScreenshotsTool at DIR, starts it, prints one line per
// picture ("n/N language card") and says when the run is over.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
}

namespace game {
class TabScreenshotsTool;
}

namespace nibblet {

class TabScreenshotsRun {
 public:
  static constexpr const char* kSceneName = "tabscreenshots";

  /// Non-owning; the world must outlive the run. `outputDir` receives "Tabs/...".
  TabScreenshotsRun(engine::World& world, std::string outputDir);

  /// Loads the tool scene and starts the tool. False with `error` when it cannot.
  bool Start(std::string& error);
  /// Before and after each frame: true while the tool is still photographing. A tool that
  /// went away (or stopped) without saying it finished ends the run as a failure.
  bool Running();
  /// Ends a run that cannot go on (the game quit, a frame limit); nothing once it is over.
  void Abandon(const std::string& reason);
  /// 0 once every picture was written, 1 when the run stopped or has not finished.
  [[nodiscard]] int ExitCode() const { return done_ && failure_.empty() ? 0 : 1; }
  /// Why the run stopped; empty when it succeeded.
  [[nodiscard]] const std::string& Failure() const { return failure_; }

 private:
  void OnFinished(const std::string& reason);

  engine::World& world_;
  std::string outputDir_;
  engine::Ref<game::TabScreenshotsTool> tool_;
  engine::ScopedConnection picture_, finished_;
  bool done_ = false;
  std::string failure_;
};

}  // namespace nibblet
