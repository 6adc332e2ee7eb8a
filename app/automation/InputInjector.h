#pragma once
// InputInjector: how automation drivers (the script runner, the monkey) feed
// the game. Every event goes through Input::Inject as a platform event, so the
// event system sees exactly what a real pointer, finger, key or window would
// give. Screen points are output pixels with the origin at the bottom left (as
// the cameras and the locator give them); events want the top-left origin.
#include "engine/core/Math.h"
#include "engine/platform/PlatformEvent.h"

namespace engine {
class Platform;
class World;
}

namespace nibblet {

class InputInjector {
 public:
  /// Non-owning; `platform` (for window-to-output scaling) may be null.
  InputInjector(engine::World& world, engine::Platform* platform) : world_(world), platform_(platform) {}

  /// Queues an event for the next frame; false when the world has no Input.
  bool Inject(engine::PlatformEvent e) const;
  /// Mouse move then press (or release) at a screen point.
  bool PressAt(engine::Vector2 screen, bool down) const;
  /// Mouse move to a screen point.
  bool MoveTo(engine::Vector2 screen) const;
  /// A touch event at a screen point.
  bool TouchAt(engine::PlatformEventType type, long long finger, engine::Vector2 screen) const;

  /// Window points (origin top left) to output pixels (origin top left).
  [[nodiscard]] engine::Vector2 WindowToOutput(float x, float y) const;
  /// Screen point (origin bottom left) to event coordinates (origin top left).
  [[nodiscard]] engine::Vector2 ScreenToOutput(engine::Vector2 screen) const;

 private:
  engine::World& world_;
  engine::Platform* platform_;
};

}  // namespace nibblet
