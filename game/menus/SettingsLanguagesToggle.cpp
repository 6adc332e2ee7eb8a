/*
 * Turns a copied list entry into the one for a given language, giving it a caption, the template's
 * parent and the template's toggle group.
 */
#include "game/menus/SettingsLanguagesToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

void SettingsLanguagesToggle::Init(SettingsLanguagesToggle& originalToggle, int i, const std::string& l) {
  index = i;
  language = l;
  if (text) {
    auto* loc = GetWorld().GetSystem<engine::Localization>();
    text->SetText(loc ? loc->GetTranslation("MENU/LANGUAGE_NAME", i) : l);
  }
  engine::Transform* parent = originalToggle.GetTransform().GetParent();
  GetTransform().SetParent(parent, false);
  if (toggle && originalToggle.toggle) toggle->SetGroup(originalToggle.toggle->GetGroup());
  // Comes last, so a copy of an inactive template appears only once it is complete.
  GetGameObject().SetActive(true);
}

}  // namespace game
