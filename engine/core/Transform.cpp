/*
 * Converts between a transform's local space and world space by walking up its parents. Only local
 * position, rotation and scale are stored; world values are worked out on each call, and the world
 * setters turn their argument into a local value first. The hierarchy itself belongs to
 * GameObject, to which the parent, child and sibling methods pass their calls. Change counts add
 * up along the same chain of parents.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// A zero scale flattens an axis, so it has no inverse; 0 keeps the result finite.
float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

Transform* Transform::GetParent() const {
  GameObject* p = GetGameObject().GetParent();
  return p ? &p->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then rotation, then offset. Unrotated, with scale 2 and position (10, 0, 0), the point
  // (1, 0, 0) becomes (12, 0, 0) in the parent's space.
  Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  const Transform* parent = GetParent();
  return parent ? parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* parent = GetParent();
  // The parents are undone first, from the root down, then this transform's own steps in the
  // reverse order of TransformPoint.
  Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  Vector3 r = localRotation_.Inverse() * (inParent - localPosition_);
  return {SafeDiv(r.x, localScale_.x), SafeDiv(r.y, localScale_.y), SafeDiv(r.z, localScale_.z)};
}

// Leaves out the positions, so the result is a direction with length, not a place.
Vector3 Transform::TransformVector(Vector3 local) const {
  Vector3 v = localRotation_ * Vector3::Scale(localScale_, local);
  const Transform* parent = GetParent();
  return parent ? parent->TransformVector(v) : v;
}

Vector3 Transform::GetPosition() const {
  const Transform* parent = GetParent();
  return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
  const Transform* parent = GetParent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::GetRotation() const {
  const Transform* parent = GetParent();
  return parent ? parent->GetRotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
  const Transform* parent = GetParent();
  // World rotation is parent * local, so the parent's inverse must stand on the left.
  SetLocalRotation(parent ? parent->GetRotation().Inverse() * q : q);
}

Vector3 Transform::GetLossyScale() const {
  const Transform* parent = GetParent();
  // Multiplies axis by axis and takes no account of rotations between the levels.
  return parent ? Vector3::Scale(parent->GetLossyScale(), localScale_) : localScale_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Read before Reparent, because all of these values depend on the current chain of parents.
  Vector3 pos = GetPosition();
  Quaternion rot = GetRotation();
  Vector3 scale = GetLossyScale();
  const std::uint64_t before = GetChangeCount();
  GetGameObject().Reparent(parent ? &parent->GetGameObject() : nullptr);
  // The chain of parents differs now: lift the own count so the sum passes the old one.
  const Transform* now = GetParent();
  const std::uint64_t above = now ? now->GetChangeCount() : 0;
  // With before 10, own 3 and above 2, the own count becomes 9 and the sum 11. With above 20 the
  // subtraction would wrap below zero, so 0 is used and the own count just goes up to 4.
  ownChanges_ = std::max(ownChanges_ + 1, before + 1 > above ? before + 1 - above : 0);
  if (!worldPositionStays) return;
  SetPosition(pos);
  SetRotation(rot);
  Vector3 ps = parent ? parent->GetLossyScale() : Vector3::One();
  // Divides out the new parent's scale: world scale 6 under a parent of 2 gives local 3.
  SetLocalScale({SafeDiv(scale.x, ps.x), SafeDiv(scale.y, ps.y), SafeDiv(scale.z, ps.z)});
}

int Transform::GetChildCount() const { return GetGameObject().GetChildCount(); }

Transform* Transform::GetChild(int i) const {
  GameObject* c = GetGameObject().GetChild(i);
  return c ? &c->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  GameObject* c = GetGameObject().Find(path);
  return c ? &c->GetTransform() : nullptr;
}

int Transform::GetSiblingIndex() const { return GetGameObject().GetSiblingIndex(); }
void Transform::SetSiblingIndex(int i) { GetGameObject().SetSiblingIndex(i); }
void Transform::SetAsLastSibling() { GetGameObject().SetSiblingIndex(1 << 30); }

std::uint64_t Transform::GetChangeCount() const {
  std::uint64_t sum = ownChanges_;
  // Adding the ancestors' counts lets a change to a parent show in its descendants without
  // visiting them.
  for (const GameObject* o = GetGameObject().GetParent(); o; o = o->GetParent()) sum += o->GetTransform().ownChanges_;
  return sum;
}

bool Transform::IsChildOf(const Transform& other) const {
  // Starts at this transform, so it counts as a child of itself.
  for (const Transform* t = this; t; t = t->GetParent())
    if (t == &other) return true;
  return false;
}

}  // namespace engine
