#pragma once
// PlayerData: the saved settings record — music switch, texture quality, frame
// rate and whether the intro has been completed. Setting `musicOn` or `fps`
// also applies it at once (the mixer's "MusicVolume", the target frame rate),
// so reading a stored record puts the saved settings into effect, member by
// member in document order. A record made without a world only stores values.
#include <cstdint>

#include "engine/xml/XmlRecord.h"

namespace engine {
class World;
}

namespace game {

class PlayerData {
 public:
  /// Mixer parameter levels of the music switch, dB.
  static constexpr float kMusicOnVolume = 0;
  static constexpr float kMusicOffVolume = -80;
  /// The default record's values: a stored value that is unreadable or out of range reads as these.
  static constexpr bool kDefaultTutorialFinished = false;
  static constexpr bool kDefaultMusicOn = true;
  static constexpr std::int32_t kDefaultTextureQuality = 0;
  static constexpr std::int32_t kDefaultFps = 1;
  /// The quality index of "MENU/QUALITY_LOW".
  static constexpr std::int32_t kLowTextureQuality = 2;
  /// Number of choices of each switcher: quality indexes 0..2, frame-rate indexes 0..1.
  static constexpr std::int32_t kTextureQualities = 3;
  static constexpr std::int32_t kFpsChoices = 2;

  /// A record whose setters store values only (tests, tools).
  PlayerData() = default;
  /// A record whose setters apply music, picture size and frame rate to `world`, which must outlive it.
  explicit PlayerData(engine::World& world) : world_(&world) {}

  /// The intro sequence has been completed once.
  bool tutorialFinished = false;

  [[nodiscard]] bool GetMusicOn() const { return _musicOn; }
  /// Stores the switch and sets "MusicVolume" of the mixer "AudioMixer" to 0 dB (on) or -80 dB (off).
  void SetMusicOn(bool value);
  /// Index in the quality switcher: 0 high, 1 medium, 2 low; stored as given.
  [[nodiscard]] std::int32_t GetTextureQuality() const { return _textureQuality; }
  /// Stores the index; low asks for the half-size pictures (as the low-end preset does), the others
  /// for the full ones unless the preset is on. Pictures already loaded keep their size.
  void SetTextureQuality(std::int32_t value);
  /// Index in the frame-rate switcher: 0 = 30 fps, 1 = 60 fps.
  [[nodiscard]] std::int32_t GetFps() const { return _fps; }
  /// Stores the index; 1 sets the target frame rate to 60, 0 to 30, any other value changes nothing else.
  void SetFps(std::int32_t value);

  /// The stored form: public fields, then properties, each in declaration order. Reading it, a
  /// value that does not parse or is outside its switcher's choices sets the default record's value.
  static engine::XmlRecord<PlayerData> XmlMembers();

 private:
  bool _musicOn = false;
  std::int32_t _textureQuality = 0;
  std::int32_t _fps = kDefaultFps;
  /// Non-owning: the world whose mixer and frame rate the setters change; null: none.
  engine::World* world_ = nullptr;
};

}  // namespace game
