#pragma once
// ICameraTarget: what the camera code needs of the object it follows — where
// the camera should look, and which object that is (it alone switches camera
// areas, and the enter transition opens around it). The character implements
// it and registers as its world's target, so camera code never reaches up to
// the character's own class.
#include "engine/core/Math.h"

namespace engine {
class Component;
class GameObject;
class World;
}  // namespace engine

namespace game {

class ICameraTarget {
 public:
  /// Where the camera should look now, already clamped into the current camera area.
  [[nodiscard]] virtual engine::Vector3 CameraTargetPosition() const = 0;
  /// The followed object.
  [[nodiscard]] virtual engine::GameObject& CameraTargetObject() const = 0;

  /// The registered target of `world`; nullptr when there is none or it has been destroyed.
  /// Valid until the end of the call.
  [[nodiscard]] static ICameraTarget* Of(engine::World& world);
  /// Makes `target` (a component implementing this interface) its world's target.
  static void Register(engine::Component& target);

 protected:
  ~ICameraTarget() = default;
};

}  // namespace game
