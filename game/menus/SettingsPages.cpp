#include "game/menus/SettingsPages.h"

#include "engine/core/GameObject.h"
#include "game/menus/ParentalGate.h"

namespace game {

void SettingsPages::ShowPage(int index) {
  if (index < 0 || index >= static_cast<int>(pages.size())) return;
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == index);
  current_ = index;
}

void SettingsPages::OpenGatedPage(int index) {
  if (!gate) {
    ShowPage(index);
    return;
  }
  engine::Ref<SettingsPages> self(this);
  gate->ShowParentalGate([self, index] {
    // The panel may have closed while the gate was shown: the page waits for its next opening.
    if (self && self->GetGameObject().IsActiveInHierarchy()) self->ShowPage(index);
  });
}

}  // namespace game
