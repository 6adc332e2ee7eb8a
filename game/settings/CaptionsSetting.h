#pragma once
// CaptionsSetting: "Captions: on / off", kept in the settings store under its own
// key beside the saved record (whose stored form stays as it is). Off, the
// default, shows nothing; on, the sounds that carry meaning show a short
// caption at the bottom of every game scene.
namespace engine {
class World;
}

namespace game {

class CaptionsSetting {
 public:
  static constexpr const char* kKey = "CAPTIONS";
  static constexpr const char* kOn = "on";
  static constexpr const char* kOff = "off";

  /// The stored choice; off when none is stored or it is unreadable.
  [[nodiscard]] static bool IsOn(engine::World& world);
  /// Stores a choice and saves the store; false when saving failed (the choice still holds for this run).
  static bool Set(engine::World& world, bool on);
};

}  // namespace game
