#pragma once
// Ref<T>: a non-owning handle to an Object that reads as empty once its target
// has been destroyed. Safe to keep across frames; never dereference an empty one.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: reads like a pointer
  Ref(T* p) : life_(p ? static_cast<const Object*>(p)->LifeToken() : nullptr), ptr_(p) {}  // NOLINT
  Ref(T& p) : Ref(&p) {}  // NOLINT
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.Get())) {}  // NOLINT

  /// The target, or nullptr once it has been destroyed. Valid until the end of the call.
  [[nodiscard]] T* Get() const { return (life_ && *life_) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { life_.reset(); ptr_ = nullptr; }

  /// Two Refs are equal when they name the same live target (or both are empty).
  template <class U>
  bool operator==(const Ref<U>& o) const { return static_cast<const void*>(Get()) == static_cast<const void*>(o.Get()); }
  bool operator==(const T* p) const { return Get() == p; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  /// The same target seen as another type (empty when it is not one).
  template <class U>
  [[nodiscard]] Ref<U> Cast() const { return Ref<U>(dynamic_cast<U*>(Get())); }

  /// Identity of the target even after its death: use it, not the Ref, as a map key.
  [[nodiscard]] const void* Key() const { return ptr_; }

 private:
  std::shared_ptr<Object*> life_;
  T* ptr_ = nullptr;
};

}  // namespace engine
