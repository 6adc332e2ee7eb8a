#pragma once
// TabHolder: shows the encyclopedia cards. One per playable scene, reachable
// through Instance(world); other components read `opened` to know whether a card is
// on screen (the character ignores presses meanwhile). Registration and the
// flag live here; opening and closing cards grow on this class.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/interaction/ICardHost.h"

namespace engine {
class World;
}

namespace game {

class TabHolder : public engine::Component, public ICardHost {
 public:
  /// The registered holder of `world`; nullptr once its object is destroyed. Nothing clears it
  /// on destruction: the next scene's holder simply takes it. Valid until the end of the call.
  [[nodiscard]] static TabHolder* Instance(engine::World& world);

  /// True from the first step of opening a card until the end of the frame in which the card
  /// was closed. Written only by the holder itself; everyone else reads it.
  bool opened = false;

  /// Registers, or — when another live holder is registered — logs
  /// "Destroying other tab holder" and destroys this newcomer without doing anything else.
  void Awake() override;

  /// True when a registered holder has a card open; false when there is no holder.
  [[nodiscard]] static bool IsCardOpen(engine::World& world);

  [[nodiscard]] bool IsOpened() const override { return opened; }
  /// Shows the card "Tabs/" + `tab`.
  void Open(const std::string& tab) override;
  /// Closes the shown card.
  void Close() override;

  /// {"opened", "openedTab"} of the registered holder, null when there is none.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  /// The rest of the creation step (backdrop, card frame); runs only for the registered holder.
  void Initialise() {}
};

}  // namespace game
