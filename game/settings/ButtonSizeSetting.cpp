/*
 * Converts a percent to the text kept in the store and back, with kValues as the one list that
 * both reading and writing check against.
 */
#include "game/settings/ButtonSizeSetting.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/World.h"
#include "game/settings/StoredChoice.h"

namespace game {

int ButtonSizeSetting::Percent(engine::World& world) {
  // The first entry doubles as the fallback, so reordering kValues would change the default.
  return std::stoi(StoredChoice::Get(world, kKey, {std::begin(kValues), std::end(kValues)}, kValues[0]));
}

bool ButtonSizeSetting::Set(engine::World& world, int percent) {
  const std::string value = std::to_string(percent);
  // The match is on text: 110 becomes "110", equals no entry and returns before the store is
  // touched.
  if (std::find(std::begin(kValues), std::end(kValues), value) == std::end(kValues)) return false;
  return StoredChoice::Set(world, kKey, value);
}

}  // namespace game
