#pragma once
// ButtonSizeSetting: "Button size: 100 % / 125 % / 150 %", kept in the settings
// store under its own key beside the saved record. Larger controls are easier
// to hit for small or unsteady hands; 100 % is the game as it always was.
namespace engine {
class World;
}

namespace game {

class ButtonSizeSetting {
 public:
  static constexpr const char* kKey = "BUTTON_SIZE";
  static constexpr const char* kValues[] = {"100", "125", "150"};

  /// The stored size in percent (100, 125 or 150); 100 when none is stored or it is unreadable.
  [[nodiscard]] static int Percent(engine::World& world);
  /// The stored size as a scale factor (1, 1.25 or 1.5).
  [[nodiscard]] static float Factor(engine::World& world) { return static_cast<float>(Percent(world)) / 100.0f; }
  /// Stores one of the three sizes and saves the store; false for any other percent or when saving failed.
  static bool Set(engine::World& world, int percent);
};

}  // namespace game
