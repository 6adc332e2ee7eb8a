/*
 * Keeps one shuffle generator per world in that world's instance registry, seeded on first use by
 * two draws from the shared generator.
 */
#include "game/audio/ListUtils.h"

#include <optional>

#include "engine/core/InstanceRegistry.h"
#include "engine/core/World.h"

namespace game {

namespace {
struct ShuffleRng {
  std::optional<engine::Random> rng;
};
}  // namespace

engine::Random& ListUtils::Rng(engine::World& world) {
  auto& value = engine::InstanceRegistry::Of(world).Value<ShuffleRng>();
  if (!value.rng) {
    // Drawn in its own statement because C++ leaves the operand order of | open; two draws in one
    // expression could swap the halves and change seeded runs.
    const std::uint64_t hi = world.GetRandom().NextU32();
    value.rng.emplace(hi << 32 | world.GetRandom().NextU32());
  }
  return *value.rng;
}

}  // namespace game
