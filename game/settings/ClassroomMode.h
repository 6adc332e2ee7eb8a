#pragma once
// ClassroomMode: a run on a shared classroom machine (--kiosk). The children cannot leave
// the game, reach the parents' corner or an outgoing link, and whatever they change stays
// in memory only, so the next child starts from the teacher's settings. A world without
// this system is an ordinary run.
#include "engine/core/WorldSystem.h"

namespace engine {
class World;
}

namespace game {

class ClassroomMode : public engine::WorldSystem {
 public:
  /// Keeps the settings store in memory and holds the window's close requests for the game.
  explicit ClassroomMode(engine::World& world);

  /// Whether `world` runs in classroom mode.
  [[nodiscard]] static bool IsOn(engine::World& world);
  /// Whether the window asked to close and the game has not answered yet (false outside
  /// classroom mode, where closing quits at once).
  [[nodiscard]] static bool CloseRequested(engine::World& world);
  /// Takes the waiting close request; true when there was one.
  static bool TakeCloseRequest(engine::World& world);
};

}  // namespace game
