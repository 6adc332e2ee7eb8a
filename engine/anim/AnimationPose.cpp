/*
 * Gathers weighted values per object and property, then writes them to the scene in one go. Blend
 * and BlendSprite may be called repeatedly for the same target, each call working over the result
 * so far, so the order of calls matters. Apply groups the values by object, writes placement and
 * colour, then sprites, then active flags, and empties the pose for the next evaluation.
 */
#include "engine/anim/AnimationPose.h"

#include <algorithm>

#include "engine/anim/SpriteAccess.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

using P = AnimatedProperty;

// Linear search; the returned pointer is only good until values_ next grows.
AnimationPose::Entry* AnimationPose::Find(GameObject& target, AnimatedProperty property) {
  for (auto& e : values_)
    if (e.target == &target && e.property == property) return &e;
  return nullptr;
}

void AnimationPose::Blend(GameObject& target, AnimatedProperty property, float value, float weight) {
  if (weight <= 0.0f) return;
  Entry* e = Find(target, property);
  if (IsDiscrete(property)) {
    // Switching properties cannot be mixed, so below half weight the earlier value stands.
    if (weight < 0.5f) return;
    if (e) e->value = value;
    else values_.push_back({&target, property, value});
    return;
  }
  // Full weight replaces the value outright and needs no read from the scene.
  if (weight >= 1.0f) {
    if (e) e->value = value;
    else values_.push_back({&target, property, value});
    return;
  }
  // The first partial blend starts from the object's live value: position 2 blended toward 6 at
  // 0.25 gives 3.
  float base = e ? e->value : ReadAnimatedProperty(target, property);
  // Angles read back from a transform are 0..360 while curves may run below 0: blend
  // rotations along the shorter arc, or a fade from 328 toward -32 swings a limb round.
  const bool angle = property == P::RotationX || property == P::RotationY || property == P::RotationZ;
  // From 350 toward 10 at weight 0.5 the arc is +20, giving 360; a plain mix would give 180.
  float blended = angle ? base + Mathf::DeltaAngle(base, value) * weight : base + (value - base) * weight;
  if (e) e->value = blended;
  else values_.push_back({&target, property, blended});
}

void AnimationPose::BlendSprite(GameObject& target, Sprite* sprite, float weight) {
  if (weight < 0.5f) return;
  for (auto& s : sprites_)
    if (s.target == &target) { s.sprite = sprite; return; }
  sprites_.push_back({&target, sprite});
}

void AnimationPose::ApplyPlacement(GameObject& target) {
  Transform& t = target.GetTransform();
  // Starts from the current vectors so that components without a value keep theirs; only the
  // groups that were touched are written back.
  Vector3 pos = t.GetLocalPosition();
  Vector3 euler = t.GetLocalEulerAngles();
  Vector3 scale = t.GetLocalScale();
  bool movePos = false, turn = false, resize = false;
  for (auto& e : values_) {
    if (e.target != &target) continue;
    switch (e.property) {
      case P::PositionX: pos.x = e.value; movePos = true; break;
      case P::PositionY: pos.y = e.value; movePos = true; break;
      case P::PositionZ: pos.z = e.value; movePos = true; break;
      case P::RotationX: euler.x = e.value; turn = true; break;
      case P::RotationY: euler.y = e.value; turn = true; break;
      case P::RotationZ: euler.z = e.value; turn = true; break;
      case P::ScaleX: scale.x = e.value; resize = true; break;
      case P::ScaleY: scale.y = e.value; resize = true; break;
      case P::ScaleZ: scale.z = e.value; resize = true; break;
      default: break;
    }
  }
  if (movePos) t.SetLocalPosition(pos);
  if (turn) t.SetLocalEulerAngles(euler);
  if (resize) t.SetLocalScale(scale);
}

void AnimationPose::Apply() {
  placed_.clear();
  for (auto& e : values_) {
    // values_ may hold several entries for one object; the first one handles them all and placed_
    // skips the rest.
    if (std::find(placed_.begin(), placed_.end(), e.target) != placed_.end()) continue;
    placed_.push_back(e.target);
    ApplyPlacement(*e.target);
    bool tint = false;
    // Reading the full colour first preserves channels that have no value in the pose, such as
    // alpha when only red is set.
    Color c = SpriteAccess::ReadColor(*e.target);
    for (auto& o : values_) {
      if (o.target != e.target) continue;
      if (o.property == P::ColorR) { c.r = o.value; tint = true; }
      if (o.property == P::ColorG) { c.g = o.value; tint = true; }
      if (o.property == P::ColorB) { c.b = o.value; tint = true; }
      if (o.property == P::ColorA) { c.a = o.value; tint = true; }
    }
    if (tint) SpriteAccess::WriteColor(*e.target, c);
  }
  for (auto& s : sprites_) SpriteAccess::WriteSprite(*s.target, s.sprite);
  // Active flags last: deactivating an object runs its OnDisable, which may touch the others.
  for (auto& e : values_)
    if (e.property == P::Active && e.target->IsActiveSelf() != (e.value >= 0.5f)) e.target->SetActive(e.value >= 0.5f);
  Clear();
}

void AnimationPose::Clear() {
  values_.clear();
  sprites_.clear();
}

}  // namespace engine

