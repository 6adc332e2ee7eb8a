#include "game/settings/ReadAloudSetting.h"

#include <algorithm>
#include <array>

#include "engine/core/World.h"
#include "engine/data/SettingsStore.h"
#include "engine/loc/Language.h"
#include "engine/loc/Localization.h"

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
  if (auto* store = world.GetSystem<engine::SettingsStore>()) {
    const std::string stored = store->GetString(kKey, "");
    if (stored == kOn) return true;
    if (stored == kOff) return false;
  }
  auto* loc = world.GetSystem<engine::Localization>();
  return DefaultFor(loc ? std::string_view(loc->GetCurrentLanguageCode()) : std::string_view("en"));
}

bool ReadAloudSetting::Set(engine::World& world, bool on) {
  auto* store = world.GetSystem<engine::SettingsStore>();
  if (!store) return false;
  store->SetString(kKey, on ? kOn : kOff);
  return store->Save();
}

}  // namespace game
