#pragma once
// IGamepadPressable: a scene object that the gamepad marker's right trigger
// can press. The marker finds it by the same hit test as a tap, and tells it
// whether it is the lens at the moment, so a creature opens its card under the
// lens and plays its animation under the plain marker.
namespace game {

class IGamepadPressable {
 public:
  /// The right trigger pulled with the marker over this object.
  virtual void GamepadPressed(bool asLens) = 0;

 protected:
  ~IGamepadPressable() = default;
};

}  // namespace game
