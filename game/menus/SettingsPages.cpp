#include "game/menus/SettingsPages.h"

#include "engine/core/GameObject.h"

namespace game {

void SettingsPages::ShowPage(int index) {
  if (index < 0 || index >= static_cast<int>(pages.size())) return;
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == index);
  current_ = index;
}

}  // namespace game
