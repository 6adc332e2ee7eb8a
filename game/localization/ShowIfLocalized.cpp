/*
 * Turns one translation lookup into the active state of the whole object. Start, a language change
 * and a replaced term all end in UpdateVisibility, which asks Localization afresh and stores no
 * result.
 */
#include "game/localization/ShowIfLocalized.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"

namespace game {

bool ShowIfLocalized::IsLocalized(const engine::Localization* loc, std::string_view term) {
  return loc && IsUsable(loc->GetTranslation(term));
}

void ShowIfLocalized::Start() {
  if (auto* loc = GetWorld().GetSystem<engine::Localization>())
    languageChanged_ = loc->languageChanged.AddListener([this] { UpdateVisibility(); });
  UpdateVisibility();
}

void ShowIfLocalized::SetTerm(std::string newTerm) {
  term = std::move(newTerm);
  // Before Start the term is only stored, because Start evaluates it anyway.
  if (HasStarted()) UpdateVisibility();
}

void ShowIfLocalized::OnDestroy() { languageChanged_.Disconnect(); }

void ShowIfLocalized::UpdateVisibility() {
  GetGameObject().SetActive(IsLocalized(GetWorld().GetSystem<engine::Localization>(), term));
}

}  // namespace game
