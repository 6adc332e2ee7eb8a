/*
 * Keeps the choice as a word and hands it to the renderer inverted, because the renderer's switch
 * means automatic while the setting asks for sharp.
 */
#include "game/settings/PictureSetting.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "game/settings/StoredChoice.h"

namespace game {

bool PictureSetting::IsSharp(engine::World& world) {
  return StoredChoice::Get(world, kKey, {kSharp, kAutomatic}, kAutomatic) == kSharp;
}

void PictureSetting::Apply(engine::World& world) {
  if (auto* render = world.GetSystem<engine::RenderSystem>()) render->SetAutomaticPicture(!IsSharp(world));
}

bool PictureSetting::Set(engine::World& world, bool sharp) {
  const bool saved = StoredChoice::Set(world, kKey, sharp ? kSharp : kAutomatic);
  // Uses the argument instead of reading the store back, so the picture follows the choice even
  // when saving failed.
  if (auto* render = world.GetSystem<engine::RenderSystem>()) render->SetAutomaticPicture(!sharp);
  return saved;
}

}  // namespace game
