#pragma once
// ICardHost: what the scene needs of the component that shows encyclopedia
// cards — whether a card is on screen, and asking it to open or close one.
// The tab holder implements it and registers as its world's host, so tap
// objects, the character and the game controller never reach up to the
// encyclopedia's own classes.
#include <string>

#include "game/input/ICardState.h"

namespace engine {
class Component;
class World;
}  // namespace engine

namespace game {

class ICardHost : public ICardState {
 public:
  /// Shows the card whose template is "Tabs/" + `tab`.
  virtual void Open(const std::string& tab) = 0;
  /// Reads the card's template ahead (on a later frame), so that opening it builds it without
  /// reading files in that frame. Hosts that build cards cheaply need not.
  virtual void Prepare(const std::string& /*tab*/) {}

  /// The registered host of `world`; nullptr when there is none or it has been destroyed.
  /// Valid until the end of the call.
  [[nodiscard]] static ICardHost* Of(engine::World& world);
  /// Makes `host` (a component implementing this interface) its world's host, and its card state.
  static void Register(engine::Component& host);
  /// True when a registered host has a card open; false when there is no host.
  [[nodiscard]] static bool IsCardOpen(engine::World& world);

 protected:
  ~ICardHost() = default;
};

}  // namespace game
