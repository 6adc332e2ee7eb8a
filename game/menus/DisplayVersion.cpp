/*
 * Writes the build's version text on each enable, into the UI text and the scene text alike when
 * the object carries both, replacing whatever they showed.
 */
#include "game/menus/DisplayVersion.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"
#include "nibblet/Version.h"

namespace game {

const char* DisplayVersion::VersionText() { return nibblet::kVersionText; }

void DisplayVersion::OnEnable() {
  if (auto* text = GetGameObject().GetComponent<engine::Text>()) text->SetText(VersionText());
  if (auto* text = GetGameObject().GetComponent<engine::TextRenderer>()) text->text = VersionText();
}

}  // namespace game
