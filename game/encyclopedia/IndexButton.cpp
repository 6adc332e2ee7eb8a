/*
 * Ties one list entry to its card. Awake wires the press, and Init, called by the view right after
 * it creates the entry, supplies the term, the link and the view. A press asks the view to open
 * the card; the view's TabOpened event then reaches the entries, and each recolours its own label
 * by comparing links.
 */
#include "game/encyclopedia/IndexButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/loc/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/encyclopedia/IndexView.h"

namespace game::Index {

void IndexButton::Awake() {
  if (!button) button = GetGameObject().GetComponent<engine::Button>();
  if (button)
    click_ = button->onClick.AddListener([this] {
      if (indexView) indexView->OpenTab(tabLink, false);
    });
}

void IndexButton::Init(const std::string& newTerm, const std::string& newTabLink, IndexView& newIndexView) {
  term = newTerm;
  tabLink = newTabLink;
  indexView = &newIndexView;
  GetGameObject().SetName(kNamePrefix + tabLink);
  tabOpened_ = newIndexView.TabOpened.AddListener([this](Tab&, const std::string& link) { OnTabOpened(link); });
  if (localize) localize->SetTerm(term);
}

// Translated anew on each call, so regrouping after a language change sees the new name.
std::string IndexButton::LocalizedName() const {
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  return loc ? loc->GetTranslation(term) : std::string();
}

void IndexButton::OnTabOpened(const std::string& link) {
  if (label && indexView) label->color = link == tabLink ? indexView->highlightedButtonColor : indexView->standardButtonColor;
}

}  // namespace game::Index
