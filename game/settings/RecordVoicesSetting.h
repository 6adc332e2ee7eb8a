#pragma once
// RecordVoicesSetting: "Record voices: on / off", kept in the settings store under its
// own key. It sits on the second settings page, behind the parental gate, so only a
// grown-up turns it on: then every card shows the record controls (where the machine
// has a sound input), and a grown-up can record their own reading of the card in place
// of the baked voice. Off, the default, the cards look and sound as they always did.
namespace engine {
class World;
}

namespace game {

class RecordVoicesSetting {
 public:
  static constexpr const char* kKey = "RECORD_VOICES";
  static constexpr const char* kOn = "on";
  static constexpr const char* kOff = "off";

  /// The stored choice; off when none is stored or it is unreadable.
  [[nodiscard]] static bool IsOn(engine::World& world);
};

}  // namespace game
