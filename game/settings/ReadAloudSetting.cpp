#include "game/settings/ReadAloudSetting.h"

#include <algorithm>
#include <array>

#include "engine/core/World.h"
#include "engine/loc/Language.h"
#include "engine/loc/Localization.h"
#include "game/settings/StoredChoice.h"

namespace game {

namespace {
// Languages whose voice reads the cards clearly; Japanese, Korean and Mandarin are spoken
// flat and hard to follow, so they stay silent on opening until a parent asks for them.
constexpr std::array<std::string_view, 7> kClearVoices = {"en", "cs", "de", "fr", "es-ES", "hu", "ru"};
}  // namespace

bool ReadAloudSetting::DefaultFor(std::string_view languageCode) {
  return std::any_of(kClearVoices.begin(), kClearVoices.end(),
                     [&](std::string_view code) { return engine::SameLanguageCode(code, languageCode); });
}

bool ReadAloudSetting::IsOn(engine::World& world) {
  const std::string stored = StoredChoice::Get(world, kKey, {kOn, kOff}, "");
  if (!stored.empty()) return stored == kOn;
  auto* loc = world.GetSystem<engine::Localization>();
  return DefaultFor(loc ? std::string_view(loc->GetCurrentLanguageCode()) : std::string_view("en"));
}

bool ReadAloudSetting::Set(engine::World& world, bool on) {
  return StoredChoice::Set(world, kKey, on ? kOn : kOff);
}

}  // namespace game
