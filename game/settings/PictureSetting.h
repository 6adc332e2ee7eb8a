#pragma once
// PictureSetting: "Picture: sharp / automatic", kept in the settings store under
// its own key beside the saved record (whose stored form stays as it is).
// Automatic, the default, lets the renderer lower the world's picture scale
// while frames run late; sharp keeps the world at full resolution.
namespace engine {
class World;
}

namespace game {

class PictureSetting {
 public:
  static constexpr const char* kKey = "PICTURE";
  static constexpr const char* kSharp = "sharp";
  static constexpr const char* kAutomatic = "automatic";

  /// The stored choice; automatic when none is stored or it is unreadable.
  [[nodiscard]] static bool IsSharp(engine::World& world);
  /// Applies the stored choice to the world's renderer.
  static void Apply(engine::World& world);
  /// Stores a choice, saves the store and applies it; false when saving failed (the choice still applies).
  static bool Set(engine::World& world, bool sharp);
};

}  // namespace game
