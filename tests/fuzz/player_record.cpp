// The saved settings record read from its XML text: any input reads or is
// refused without a fault, and whatever was read writes out and reads back to
// the same values.
#include <cstdint>
#include <string_view>

#include "engine/xml/XmlRecord.h"
#include "game/settings/PlayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  game::PlayerData record;
  std::vector<std::string> skipped;
  (void)engine::XmlDeserialize(std::string_view(reinterpret_cast<const char*>(data), size), record, &skipped);
  game::PlayerData again;
  if (!engine::XmlDeserialize(engine::XmlSerialize(record), again)) __builtin_trap();
  if (again.tutorialFinished != record.tutorialFinished || again.GetMusicOn() != record.GetMusicOn() ||
      again.GetTextureQuality() != record.GetTextureQuality() || again.GetFps() != record.GetFps())
    __builtin_trap();
  return 0;
}
