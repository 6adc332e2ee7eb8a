/*
 * Awake, SetTerm and SetTarget all end in Refresh, which looks the term up in the world's
 * Localization, keeps the result in text_ and hands it to the setter or, without one, to the
 * object's ITextTarget. A language change takes the same path through the listener added in Awake.
 */
#include "engine/loc/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/loc/ITextTarget.h"
#include "engine/loc/Localization.h"

namespace engine {

void LocalizedText::Awake() {
  if (auto* loc = GetWorld().GetSystem<Localization>())
    languageChanged_ = loc->languageChanged.AddListener([this] { Refresh(); });
  Refresh();
}

// The listener captures this, so it must not outlive the component.
void LocalizedText::OnDestroy() { languageChanged_.Disconnect(); }

void LocalizedText::SetTerm(std::string newTerm) {
  term = std::move(newTerm);
  Refresh();
}

void LocalizedText::SetTarget(std::function<void(const std::string&)> setter) {
  setter_ = std::move(setter);
  Refresh();
}

// Without a term there is nothing to show: the authored text stays.
void LocalizedText::Refresh() {
  if (term.empty()) return;
  auto* loc = GetWorld().GetSystem<Localization>();
  // Without a Localization system the target receives an empty string.
  text_ = loc ? loc->GetTranslation(term) : std::string();
  if (loc && !loc->HasTerm(term)) GetLog().Warning("Localization: no term " + term, this);
  if (setter_) setter_(text_);
  else if (auto* target = GetComponent<ITextTarget>()) target->SetLocalizedText(text_);
}

}  // namespace engine
