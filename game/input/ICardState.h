#pragma once
// ICardState: the little the gamepad needs of the component that shows
// encyclopedia cards — whether one is on screen, and closing it. The card
// host registers here too, so the input folder never reaches up to the
// encyclopedia.
namespace engine {
class Component;
class World;
}  // namespace engine

namespace game {

class ICardState {
 public:
  /// True from the first step of opening a card until the end of the frame in which it closed.
  [[nodiscard]] virtual bool IsOpened() const = 0;
  /// Closes the card on screen; nothing when none is shown.
  virtual void Close() = 0;

  /// The registered card state of `world`; nullptr when there is none or it has been destroyed.
  /// Valid until the end of the call.
  [[nodiscard]] static ICardState* Of(engine::World& world);
  /// Makes `host` (a component implementing this interface) its world's card state.
  static void Register(engine::Component& host);

 protected:
  ~ICardState() = default;
};

}  // namespace game
