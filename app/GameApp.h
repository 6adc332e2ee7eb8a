#pragma once
// GameApp: boots the engine and the game from the command line's options and
// runs the frame loop until the game quits, the frame limit is reached or the
// automation script ends.
#include <memory>
#include <string>

#include "app/AppOptions.h"

namespace engine {
class World;
}

namespace nibblet {

class GameApp {
 public:
  explicit GameApp(AppOptions options);
  ~GameApp();
  /// Runs the game; returns the process exit code.
  int Run();
  /// Creates the world and its systems and loads the first scene. False with `error` on failure.
  bool Boot(std::string& error);
  [[nodiscard]] engine::World& GetWorld() { return *world_; }
  [[nodiscard]] const AppOptions& Options() const { return options_; }

 private:
  void AddSystems();
  bool LoadBuildList(std::string& error);
  [[nodiscard]] std::string PreferenceFolder() const;

  AppOptions options_;
  std::unique_ptr<engine::World> world_;
};

}  // namespace nibblet
