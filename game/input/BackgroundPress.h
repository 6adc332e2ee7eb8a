#pragma once
// BackgroundPress: presses on the scene background, as one event per world.
// The camera areas cover the background and raise it when pressed (tap objects
// without animations pass theirs on the same way); the character listens and
// turns it into a pending press. The press travels one way: from the event
// system through the pressed object to whoever listens.
#include "engine/core/Event.h"

namespace engine {
class PointerEventData;
class World;
}  // namespace engine

namespace game {

class BackgroundPress {
 public:
  using Event = engine::Event<engine::PointerEventData&>;

  /// The background-press event of `world`.
  [[nodiscard]] static Event& Of(engine::World& world);
};

}  // namespace game
