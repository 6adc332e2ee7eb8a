/*
 * Reads the switch through StoredChoice, so only a stored "on" counts.
 */
#include "game/settings/RecordVoicesSetting.h"

#include "game/settings/StoredChoice.h"

namespace game {

bool RecordVoicesSetting::IsOn(engine::World& world) { return StoredChoice::Get(world, kKey, {kOn, kOff}, kOff) == kOn; }

}  // namespace game
