#pragma once
// Transform: placement of a GameObject relative to its parent (position,
// rotation, scale), and world-space placement computed through the parents.
//
// GetChangeCount() tells readers that cache a world placement (physics) whether
// it may have changed, without recomputing it. Each Transform counts its own
// local changes; the change count is the sum of the counts along the chain of
// parents, so a set costs O(1), a read costs the depth, and a change anywhere
// above shows below. A new parent raises the own count far enough that the sum
// still grows.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
 public:
  Transform() { SetReceivesFrameCalls(false); }
  [[nodiscard]] Vector3 GetLocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; Touch(); }
  [[nodiscard]] Quaternion GetLocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) { localRotation_ = q.Normalized(); Touch(); }
  [[nodiscard]] Vector3 GetLocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; Touch(); }
  [[nodiscard]] Vector3 GetLocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 deg) { SetLocalRotation(Quaternion::Euler(deg)); }

  /// World position.
  [[nodiscard]] Vector3 GetPosition() const;
  void SetPosition(Vector3 p);
  [[nodiscard]] Quaternion GetRotation() const;
  void SetRotation(Quaternion q);
  [[nodiscard]] Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
  void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
  /// World scale as the product of local scales (ignores skew from rotated parents).
  [[nodiscard]] Vector3 GetLossyScale() const;

  [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
  [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;
  [[nodiscard]] Vector3 TransformDirection(Vector3 local) const { return GetRotation() * local; }
  [[nodiscard]] Vector3 InverseTransformDirection(Vector3 world) const { return GetRotation().Inverse() * world; }
  [[nodiscard]] Vector3 TransformVector(Vector3 local) const;
  [[nodiscard]] Vector3 GetRight() const { return GetRotation() * Vector3::Right(); }
  [[nodiscard]] Vector3 GetUp() const { return GetRotation() * Vector3::Up(); }
  void Translate(Vector3 worldDelta) { SetPosition(GetPosition() + worldDelta); }

  [[nodiscard]] Transform* GetParent() const;
  /// Moves under `parent` (nullptr: scene root). With worldPositionStays the
  /// world placement is kept, otherwise the local values are.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  [[nodiscard]] int GetChildCount() const;
  [[nodiscard]] Transform* GetChild(int i) const;
  [[nodiscard]] Transform* Find(std::string_view path) const;
  [[nodiscard]] int GetSiblingIndex() const;
  void SetSiblingIndex(int i);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  [[nodiscard]] bool IsChildOf(const Transform& other) const;

  /// Grows whenever the world placement may have changed: a set of this Transform
  /// (even to the same value), of any parent above it, or a new parent. Never shrinks.
  [[nodiscard]] std::uint64_t GetChangeCount() const;

  /// Called after every change of the local placement (subclasses lay out).
 protected:
  virtual void Changed() {}

 private:
  friend class GameObject;  // a replacing Transform continues the old one's count
  void Touch() { ++ownChanges_; Changed(); }

  std::uint64_t ownChanges_ = 0;  ///< local changes, raised further by a new parent (first: read every step)
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
};

}  // namespace engine
