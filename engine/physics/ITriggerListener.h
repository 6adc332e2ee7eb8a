#pragma once
// ITriggerListener: implemented by components that want to hear about colliders
// entering and leaving trigger areas. Both objects of a pair are told, during
// the physics step. Listeners are called whether or not they are enabled (a
// component that should ignore events while disabled checks IsEnabled itself).
namespace engine {

class Collider2D;

class ITriggerListener {
 public:
  virtual ~ITriggerListener() = default;
  /// `other` started to overlap a collider of this object (one of the two is a trigger).
  virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
  /// `other` stopped overlapping, or one of the two was disabled or deactivated.
  /// Not called when either was destroyed.
  virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
  /// Every physics step while the pair keeps overlapping (after the step of its enter).
  virtual void OnTriggerStay2D(Collider2D& other) { (void)other; }
};

}  // namespace engine
