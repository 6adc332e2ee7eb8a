#pragma once
// TabScreenshotsRun: `--tab-screenshots DIR` — loads the tool scene (a scene
// outside the build list, so neither players nor the monkey ever reach it),
// points its TabScreenshotsTool at DIR, starts it, prints one line per
// picture ("n/N language card") and says when the run is over.
#include <string>

#include "app/ToolRun.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
}

namespace game {
class TabScreenshotsTool;
}

namespace nibblet {

class TabScreenshotsRun : public ToolRun {
 public:
  /// Non-owning; the world must outlive the run. `outputDir` receives "Tabs/...".
  TabScreenshotsRun(engine::World& world, std::string outputDir);

  bool Start(std::string& error) override;
  [[nodiscard]] const char* Name() const override { return "tab screenshots"; }
  [[nodiscard]] const char* Unfinished() const override { return "every card was photographed"; }

 private:
  [[nodiscard]] bool ToolWorking() const override;
  [[nodiscard]] const char* ToolGone() const override { return "the screenshot tool went away before it finished"; }

  engine::World& world_;
  std::string outputDir_;
  engine::Ref<game::TabScreenshotsTool> tool_;
  engine::ScopedConnection picture_, finished_;
};

}  // namespace nibblet
