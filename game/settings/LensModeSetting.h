#pragma once
// LensModeSetting: "Lens: drag / tap", kept in the settings store under its own
// key beside the saved record. Drag, the default, is the lens as it always was:
// held while the button is down. Tap is for hands that cannot hold and drag: a
// tap picks the lens up, it follows the pointer, and the next tap sets it down.
namespace engine {
class World;
}

namespace game {

class LensModeSetting {
 public:
  static constexpr const char* kKey = "LENS_MODE";
  static constexpr const char* kDrag = "drag";
  static constexpr const char* kTap = "tap";

  /// The stored choice; drag when none is stored or it is unreadable.
  [[nodiscard]] static bool IsTap(engine::World& world);
  /// Stores a choice and saves the store; false when saving failed.
  static bool Set(engine::World& world, bool tap);
};

}  // namespace game
