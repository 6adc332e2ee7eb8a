/*
 * Fills a switcher from one setting's key and values, and writes a pick straight back to the
 * store. Start and later language changes run InitSwitcher, which rebuilds the labels and looks up
 * the current value again, so the language-dependent default is worked out afresh too. Labels and
 * values share their indices, which lets Choose turn the switcher's index directly into a value.
 */
#include "game/menus/StoredChoiceToggle.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "game/menus/Switcher.h"
#include "game/settings/StoredChoice.h"

namespace game {

void StoredChoiceToggle::Start() {
  if (key.empty() || values.empty()) {
    GetLog().Error("Stored choice toggle needs a key and values", this);
    return;
  }
  InitSwitcher();
  if (auto* loc = GetWorld().GetSystem<engine::Localization>())
    languageChanged_ = loc->languageChanged.AddListener([this] { InitSwitcher(); });
}

std::string StoredChoiceToggle::Fallback() const {
  const auto known = [this](const std::string& v) { return std::find(values.begin(), values.end(), v) != values.end(); };
  if (auto* loc = GetWorld().GetSystem<engine::Localization>()) {
    const std::string prefix = loc->GetCurrentLanguageCode() + "=";
    // For code "cs" the prefix is "cs=", so "cs=on" yields "on". An entry whose value is not in
    // the list is passed over and the search goes on.
    for (const std::string& entry : languageDefaults)
      if (entry.starts_with(prefix) && known(entry.substr(prefix.size()))) return entry.substr(prefix.size());
  }
  return known(defaultValue) ? defaultValue : (values.empty() ? std::string() : values.front());
}

std::string StoredChoiceToggle::Current() const {
  return StoredChoice::Get(GetWorld(), key, values, Fallback());
}

std::vector<std::string> StoredChoiceToggle::Labels() const {
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  std::vector<std::string> out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const bool hasTerm = i < labelTerms.size() && !labelTerms[i].empty() && loc;
    out.push_back(hasTerm ? loc->GetTranslation(labelTerms[i]) : values[i]);
  }
  return out;
}

void StoredChoiceToggle::InitSwitcher() {
  labels = Labels();
  const auto at = std::find(values.begin(), values.end(), Current());
  // A value that is not found gives the index values.size(), which Init turns into the first
  // label.
  if (switcher) switcher->Init(labels, static_cast<int>(at - values.begin()));
}

void StoredChoiceToggle::Choose(int index) {
  if (index < 0 || index >= static_cast<int>(values.size())) return;
  StoredChoice::Set(GetWorld(), key, values[static_cast<std::size_t>(index)]);
}

}  // namespace game
