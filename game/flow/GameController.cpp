#include "game/flow/GameController.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "game/interaction/ICardHost.h"
#include "game/interaction/ILens.h"
#include "game/flow/AutoFade.h"
#include "game/settings/ClassroomMode.h"

namespace game {

void GameController::Start() {
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  if (!loc) return;
  // Must come before the lookup below, which searches for the current code.
  if (loc->GetCurrentLanguageCode().empty() && !loc->Sources().empty()) loc->SelectStartLanguage();
  languages = loc->GetLanguageCodes(true);
  auto it = std::find(languages.begin(), languages.end(), loc->GetCurrentLanguageCode());
  // With codes "en", "de" and "de" current, the index is 1.
  currentLanguageIndex = it == languages.end() ? -1 : static_cast<std::int32_t>(it - languages.begin());
}

void GameController::Update() {
  auto* input = GetWorld().GetSystem<engine::Input>();
  if (!input) return;
  // The gamepad's Back and Start leave the scene as Escape does.
  const bool back = input->GetKeyDown(engine::KeyCode::Escape) ||
                    input->GetGamepadButtonDown(engine::GamepadButton::Back) ||
                    input->GetGamepadButtonDown(engine::GamepadButton::Start);
  // A classroom run's window close goes to the menu, whose parental gate answers it.
  if (!back && !ClassroomMode::CloseRequested(GetWorld())) return;
  if (ICardHost::IsCardOpen(GetWorld())) return;
  // A lens held up by a tap is put down first; the next Escape leaves.
  if (ILens* lens = ILens::Of(GetWorld()); lens && lens->PutBack()) return;
  AutoFade::LoadLevel(GetWorld(), "menu", kMenuFadeTime, kMenuFadeTime, kMenuFadeColor, false, nullptr);
}

}  // namespace game
