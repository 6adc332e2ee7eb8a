/*
 * Sorts the index's cards by translated name and carries the character to a card's place in the
 * world. A travel request leaves its link in `tabToTeleport`; the move happens at once when the
 * card's scene is already active, otherwise when `sceneLoaded` fires after the load. OnLoaded must
 * have supplied the world before travel can work.
 */
#include "game/encyclopedia/IndexManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "game/encyclopedia/IndexCharacterPlacement.h"
#include "game/encyclopedia/Tab.h"
#include "game/flow/AutoFade.h"
#include "game/flow/Loading.h"
#include "game/navigation/CharacterMovementController.h"

namespace game::Index {

std::vector<IndexTabLink>& IndexManager::GetSortedTabs() {
  auto* loc = world_ ? world_->GetSystem<engine::Localization>() : nullptr;
  if (!loc) return tabLinks;
  // Each name is translated once; the stable sort keeps equal names in authored order.
  std::vector<std::pair<std::string, IndexTabLink>> named;
  named.reserve(tabLinks.size());
  // std::move is only a cast here, so the name is translated before the link's strings are moved
  // out.
  for (auto& link : tabLinks) named.emplace_back(loc->GetTranslation(link.tabName), std::move(link));
  std::stable_sort(named.begin(), named.end(), [loc](const auto& a, const auto& b) {
    // Empty names come first and count as equal among themselves, which keeps the ordering strict
    // as stable_sort requires.
    if (a.first.empty() || b.first.empty()) return a.first.empty() && !b.first.empty();
    return loc->Compare(a.first, b.first) < 0;
  });
  for (std::size_t i = 0; i < named.size(); ++i) tabLinks[i] = std::move(named[i].second);
  return tabLinks;
}

void IndexManager::Open(bool value) { IndexOpened.Invoke(value); }

void IndexManager::OpenTabPlaceInScene(Tab& tab, const std::string& tabLink) {
  if (!world_) return;
  SceneSettingAsset* setting = tab.SettingAsset();
  if (!setting || setting->sceneName.empty()) {
    world_->GetLog().Warning("Card " + tabLink + " names no scene: the character stays");
    tabToTeleport.clear();
    return;
  }
  // Set before loading starts, as the sceneLoaded listener reads it.
  tabToTeleport = tabLink;
  if (world_->GetSceneManager().GetActiveSceneName() != setting->sceneName) {
    // A scene change already under way would ignore this one: then nothing stays pending.
    if (AutoFade::IsFading(*world_) || Loading::InProgress(*world_)) {
      tabToTeleport.clear();
      return;
    }
    Loading::StartLoading(*world_, setting->sceneName, Loading::kLevelFadeColor);
    return;
  }
  Open(false);
  MoveCharacterToTab();
}

void IndexManager::MoveCharacterToTab() {
  if (!world_ || tabToTeleport.empty()) return;
  // While the loading scene is the active one, the link stays pending for the scene that follows.
  if (world_->GetSceneManager().GetActiveSceneName() == Loading::kSceneName) return;
  for (IndexCharacterPlacement* placement : world_->FindObjectsOfType<IndexCharacterPlacement>()) {
    if (!placement->IsActiveAndEnabled() || placement->TabPath() != tabToTeleport) continue;
    if (auto* character = CharacterMovementController::Instance(*world_)) {
      character->Teleport(placement->GetTransform().GetPosition());
      ++travels;
    }
    break;
  }
  // Cleared even when no placement matched, so a later scene load doesn't move the character.
  tabToTeleport.clear();
}

void IndexManager::OnLoaded(engine::World& world) {
  world_ = &world;
  sceneLoaded_ = world.GetSceneManager().sceneLoaded.AddListener([this](engine::Scene&) { MoveCharacterToTab(); });
}

void IndexManager::OnUnloaded() {
  sceneLoaded_.Disconnect();
  world_ = nullptr;
}

}  // namespace game::Index
