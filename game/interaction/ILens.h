#pragma once
// ILens: what the scene needs of the magnifying lens — whether the player is
// holding it, and which camera shows it. The lens implements it and registers
// as its world's lens, so the intro never reaches up to the encyclopedia's own
// classes.
namespace engine {
class Camera;
class Component;
class World;
}  // namespace engine

namespace game {

class ILens {
 public:
  /// True from the press on the lens until its release.
  [[nodiscard]] virtual bool IsDragging() const = 0;
  /// The camera in whose view the lens is drawn and moved; nullptr when it has none.
  [[nodiscard]] virtual engine::Camera* ViewCamera() const = 0;
  /// Puts a lens that was picked up by a tap (and so is held without a button) back to rest,
  /// opening nothing; true when it did, so that the key that asked for it is spent.
  virtual bool PutBack() { return false; }

  /// The registered lens of `world`; nullptr when there is none or it has been destroyed.
  /// Valid until the end of the call.
  [[nodiscard]] static ILens* Of(engine::World& world);
  /// Makes `lens` (a component implementing this interface) its world's lens.
  static void Register(engine::Component& lens);

 protected:
  ~ILens() = default;
};

}  // namespace game
