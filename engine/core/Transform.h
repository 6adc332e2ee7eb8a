#pragma once
// Transform: placement of a GameObject relative to its parent (position,
// rotation, scale), and world-space placement computed through the parents.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
 public:
  Transform() { SetReceivesFrameCalls(false); }
  [[nodiscard]] Vector3 GetLocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; Changed(); }
  [[nodiscard]] Quaternion GetLocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) { localRotation_ = q.Normalized(); Changed(); }
  [[nodiscard]] Vector3 GetLocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; Changed(); }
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

  /// Called after every change of the local placement (subclasses lay out).
 protected:
  virtual void Changed() {}

 private:
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
};

}  // namespace engine
