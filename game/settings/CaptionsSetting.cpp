/*
 * Maps a boolean to one of two stored words and back; any word other than kOn reads as off.
 */
#include "game/settings/CaptionsSetting.h"

#include "engine/core/World.h"
#include "game/settings/StoredChoice.h"

namespace game {

bool CaptionsSetting::IsOn(engine::World& world) {
  return StoredChoice::Get(world, kKey, {kOn, kOff}, kOff) == kOn;
}

bool CaptionsSetting::Set(engine::World& world, bool on) {
  return StoredChoice::Set(world, kKey, on ? kOn : kOff);
}

}  // namespace game
