#pragma once
// SingleInstance<T>: the one instance of T in a world, kept in the world's
// InstanceRegistry. The instance registers itself (Claim, Replace or Adopt,
// as its class decides), everyone else reads it through Get, and only the
// instance it refers to may empty the slot (Release); a destroyed instance
// reads as absent without being released. T may be a component class or an
// interface that components implement.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/InstanceRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class SingleInstance {
 public:
  /// The registered instance of `world`; nullptr when there is none or it has been destroyed.
  [[nodiscard]] static T* Get(World& world) { return dynamic_cast<T*>(Slot(world).Get()); }

  /// Registers `instance` unless another live instance is registered. A refused newcomer
  /// writes `refusal` to the log and destroys itself, leaving the registered one untouched.
  /// True when `instance` is (now) the registered one.
  static bool Claim(Component& instance, std::string_view refusal) {
    Ref<Object>& slot = Slot(instance.GetWorld());
    if (slot && slot.Get() != &instance) {
      instance.GetLog().Warning(refusal, &instance);
      instance.Destroy(instance);
      return false;
    }
    slot = &instance;
    return true;
  }
  /// Registers `instance`, taking the place of any earlier one (the latest created wins).
  static void Replace(Component& instance) { Slot(instance.GetWorld()) = &instance; }
  /// Registers `instance` only when no live instance is registered (the first one stays).
  static bool Adopt(Component& instance) {
    Ref<Object>& slot = Slot(instance.GetWorld());
    if (!slot) slot = &instance;
    return slot.Get() == &instance;
  }
  /// Empties the slot, but only while it still refers to `instance`.
  static void Release(Component& instance) {
    Ref<Object>& slot = Slot(instance.GetWorld());
    if (slot.Get() == &instance) slot.Reset();
  }

 private:
  struct Holder {
    Ref<Object> instance;
  };
  static Ref<Object>& Slot(World& world) { return InstanceRegistry::Of(world).Value<Holder>().instance; }
};

}  // namespace engine
