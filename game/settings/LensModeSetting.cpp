/*
 * Keeps the choice as one of two words; any word other than kTap reads as drag.
 */
#include "game/settings/LensModeSetting.h"

#include "engine/core/World.h"
#include "game/settings/StoredChoice.h"

namespace game {

bool LensModeSetting::IsTap(engine::World& world) {
  return StoredChoice::Get(world, kKey, {kTap, kDrag}, kDrag) == kTap;
}

bool LensModeSetting::Set(engine::World& world, bool tap) {
  return StoredChoice::Set(world, kKey, tap ? kTap : kDrag);
}

}  // namespace game
