#pragma once
// ErrorScreen: what a start shows when its first scenes cannot load — a plain
// screen that says the game cannot start and why, in place of a splash that
// would wait for ever. Escape (or closing the window) quits.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class ErrorScreen : public engine::Component {
 public:
  /// Name of the scene the screen is built in (it is built in code, never from a file).
  static constexpr const char* kSceneName = "error";

  /// Replaces the loaded scene with the error screen showing `reason` at the end of this frame.
  static void Show(engine::World& world, const std::string& reason);
  /// The same at once, outside a frame (start-up). False (and a log line) when even that fails.
  static bool ShowNow(engine::World& world, const std::string& reason);
  /// The text the screen shows for a reason.
  [[nodiscard]] static std::string Message(const std::string& reason);

  void Update() override;
};

}  // namespace game
