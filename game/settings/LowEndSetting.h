#pragma once
// LowEndSetting: "Low-end: on / off", kept in the settings store under its own
// key beside the saved record (whose stored form stays as it is). Off, the
// default, plays as always; on lightens the game for old two-core machines:
// 30 frames per second whatever the saved frame rate, the half-size pictures,
// and leaf sway and far ambient movement paused sooner. The saved texture
// quality "low" asks for the half-size pictures on its own. The command line can
// turn it on for one run without storing it.
namespace engine {
class World;
}

namespace game {

class LowEndSetting {
 public:
  static constexpr const char* kKey = "LOW_END";
  static constexpr const char* kOn = "on";
  static constexpr const char* kOff = "off";
  /// The frame rate the preset holds.
  static constexpr int kFrameRate = 30;

  /// On when stored as on or turned on for this run; off when missing or unreadable.
  [[nodiscard]] static bool IsOn(engine::World& world);
  /// Turns the preset on for this run only (the store is left as it is).
  static void SetForRun(engine::World& world);
  /// Stores a choice and saves the store; false when saving failed (the choice still holds for this run).
  static bool Set(engine::World& world, bool on);
  /// Applies the preset (picture size, frame rate) with the saved record's choices; call before pictures load.
  static void Apply(engine::World& world);
  /// Asks for the half-size pictures when the preset is on or `lowQuality` (the saved texture quality).
  static void ApplyPictures(engine::World& world, bool lowQuality);
};

}  // namespace game
