#include "game/settings/PictureSetting.h"

#include "engine/core/World.h"
#include "engine/data/SettingsStore.h"
#include "engine/render/RenderSystem.h"

namespace game {

bool PictureSetting::IsSharp(engine::World& world) {
  auto* store = world.GetSystem<engine::SettingsStore>();
  return store && store->GetString(kKey, kAutomatic) == kSharp;
}

void PictureSetting::Apply(engine::World& world) {
  if (auto* render = world.GetSystem<engine::RenderSystem>()) render->SetAutomaticPicture(!IsSharp(world));
}

bool PictureSetting::Set(engine::World& world, bool sharp) {
  auto* store = world.GetSystem<engine::SettingsStore>();
  bool saved = false;
  if (store) {
    store->SetString(kKey, sharp ? kSharp : kAutomatic);
    saved = store->Save();
  }
  if (auto* render = world.GetSystem<engine::RenderSystem>()) render->SetAutomaticPicture(!sharp);
  return saved;
}

}  // namespace game
