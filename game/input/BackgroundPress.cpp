/*
 * Keeps one press event per world; the private Pressed type is what tells its registry value
 * apart.
 */
#include "game/input/BackgroundPress.h"

#include "engine/core/InstanceRegistry.h"

namespace game {

namespace {
struct Pressed {
  BackgroundPress::Event event;
};
}  // namespace

BackgroundPress::Event& BackgroundPress::Of(engine::World& world) {
  return engine::InstanceRegistry::Of(world).Value<Pressed>().event;
}

}  // namespace game
