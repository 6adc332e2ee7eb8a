/*
 * Forwards a component's requests to its world by way of its game object and holds no scheduling
 * state itself. The world is reached through gameObject_, which GameObject sets only after
 * construction, so a constructor must not use time, routines or invokes. GetName, SetName and
 * SetEnabled also work while it is null.
 */
#include "engine/core/Component.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }
World& Component::GetWorld() const { return gameObject_->GetWorld(); }
const Time& Component::GetTime() const { return GetWorld().GetTime(); }
Log& Component::GetLog() const { return GetWorld().GetLog(); }
Random& Component::GetRandom() const { return GetWorld().GetRandom(); }

const std::string& Component::GetName() const {
  // Static because a reference is returned, which must outlive the call.
  static const std::string none;
  return gameObject_ ? gameObject_->GetName() : none;
}
void Component::SetName(std::string name) {
  if (gameObject_) gameObject_->SetName(std::move(name));
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before attachment just the flag is stored.
  if (gameObject_) GetWorld().OnComponentEnabledChanged(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) { return GetWorld().Routines().Start(*this, std::move(routine)); }
void Component::StopCoroutine(const RoutineHandle& handle) { GetWorld().Routines().Stop(handle); }
void Component::StopAllCoroutines() { GetWorld().Routines().StopAll(*this); }

void Component::Invoke(const std::string& name, float delay) {
  // The delayed call holds a Ref and tests it first, as the component may be gone by then. The
  // name is looked up only when the delay has passed, so an unknown one is logged then, not here.
  Ref<Component> self(this);
  Invoke(name, delay, [self, name] {
    if (!self) return;
    auto& world = self->GetWorld();
    if (!world.methodInvoker || !world.methodInvoker(*self.Get(), name))
      world.GetLog().Error("Invoke: no method '" + name + "' on " + self->GetName());
  });
}
void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
  GetWorld().Routines().Invoke(*this, name, delay, std::move(fn));
}
void Component::CancelInvoke(const std::string& name) { GetWorld().Routines().CancelInvoke(*this, &name); }
void Component::CancelInvoke() { GetWorld().Routines().CancelInvoke(*this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return GetWorld().Routines().IsInvoking(*this, name); }

void Component::Destroy(Object& target) const { GetWorld().Destroy(target); }

}  // namespace engine
