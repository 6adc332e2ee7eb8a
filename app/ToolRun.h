#pragma once
// ToolRun: a run of one of the game's tools in place of play (the card screenshots,
// the card sheets) — started once, asked around every frame whether it still works,
// ended by its tool or abandoned when the game cannot go on. It exits with 0 only
// when its tool finished without a failure.
#include <string>

namespace engine {
class World;
}

namespace game {
class TabScreenshotsTool;
}

namespace nibblet {

class ToolRun {
 public:
  /// The card screenshot tool's scene, outside the build list: neither players nor the
  /// monkey ever reach it.
  static constexpr const char* kSceneName = "tabscreenshots";

  virtual ~ToolRun() = default;

  /// Loads the tool's scene and starts it. False with `error` when it cannot.
  virtual bool Start(std::string& error) = 0;
  /// Before and after each frame: true while the tool works. A tool that went away (or
  /// stopped) without saying it finished ends the run as a failure.
  bool Running();
  /// Ends the run: `reason` is empty when the tool finished well. Nothing once it is over.
  void Abandon(const std::string& reason);
  /// 0 once the tool finished well, 1 when the run stopped or has not finished.
  [[nodiscard]] int ExitCode() const { return done_ && failure_.empty() ? 0 : 1; }
  /// Why the run stopped; empty when it succeeded.
  [[nodiscard]] const std::string& Failure() const { return failure_; }
  /// What the run makes, for its messages ("tab screenshots").
  [[nodiscard]] virtual const char* Name() const = 0;
  /// What a run stopped early leaves undone ("every card was photographed").
  [[nodiscard]] virtual const char* Unfinished() const = 0;

 protected:
  /// Loads the card screenshot tool's scene now and finds its tool; null with `error`.
  static game::TabScreenshotsTool* LoadToolScene(engine::World& world, std::string& error);
  /// Whether the run's tool is still there and working.
  [[nodiscard]] virtual bool ToolWorking() const = 0;
  /// The failure when the tool went away without finishing.
  [[nodiscard]] virtual const char* ToolGone() const = 0;

 private:
  bool done_ = false;
  std::string failure_;
};

}  // namespace nibblet
