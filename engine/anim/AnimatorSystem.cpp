/*
 * Keeps the registered components and animates the active ones on each OnAnimate call. The loop
 * walks a sorted copy, so callbacks may add or remove members; one added then waits for the next
 * call.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/AnimatedComponent.h"
#include "engine/core/World.h"

namespace engine {

AnimatorSystem& AnimatorSystem::Ensure(World& world) {
  if (auto* s = world.GetSystem<AnimatorSystem>()) return *s;
  return world.AddSystem<AnimatorSystem>();
}

void AnimatorSystem::Add(AnimatedComponent& c) {
  for (auto& m : members_)
    if (m.Get() == &c) return;
  members_.emplace_back(&c);
}

void AnimatorSystem::Remove(AnimatedComponent& c) {
  std::erase_if(members_, [&](const Ref<AnimatedComponent>& m) { return m.Get() == &c || !m; });
}

void AnimatorSystem::OnAnimate(World& world) {
  std::erase_if(members_, [](const Ref<AnimatedComponent>& m) { return !m; });
  snapshot_ = members_;
  // Needs the dead references erased first, as the comparison dereferences both sides. Being
  // stable, it keeps members of equal order as they were added.
  std::stable_sort(snapshot_.begin(), snapshot_.end(), [](const auto& a, const auto& b) {
    return a->AnimationOrder() < b->AnimationOrder();
  });
  const float dt = world.GetTime().deltaTime;
  // A component disabled or destroyed by an earlier one's events this frame is skipped.
  for (auto& m : snapshot_)
    if (AnimatedComponent* c = m.Get(); c && c->IsActiveAndEnabled()) c->Animate(dt);
  snapshot_.clear();
}

}  // namespace engine
