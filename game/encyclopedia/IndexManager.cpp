#include "game/encyclopedia/IndexManager.h"

namespace game::Index {

std::vector<IndexTabLink>& IndexManager::GetSortedTabs() { return tabLinks; }

void IndexManager::Open(bool value) { IndexOpened.Invoke(value); }

void IndexManager::OpenTabPlaceInScene(Tab&, const std::string&) {}

void IndexManager::MoveCharacterToTab() {}

void IndexManager::OnLoaded(engine::World& world) { world_ = &world; }

void IndexManager::OnUnloaded() { sceneLoaded_.Disconnect(); }

}  // namespace game::Index
