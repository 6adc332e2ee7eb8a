#pragma once
// Value: the constant argument of a configurable-event call or of an animation
// event, and the argument handed to a method called by name.
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/Ref.h"

namespace engine {

using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

}  // namespace engine

namespace engine {

/// Reads a Value as the parameter type of a method (false / 0 / "" / null when it holds another kind).
template <class A>
A ValueAs(const Value& v) {
  if constexpr (std::is_same_v<A, bool>) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int>(&v)) return *i != 0;
    return false;
  } else if constexpr (std::is_same_v<A, int>) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    return 0;
  } else if constexpr (std::is_same_v<A, float>) {
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    return 0.0f;
  } else if constexpr (std::is_same_v<A, std::string>) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return {};
  } else if constexpr (std::is_pointer_v<A>) {
    if (auto* r = std::get_if<Ref<Object>>(&v)) return dynamic_cast<A>(r->Get());
    return nullptr;
  } else {
    static_assert(sizeof(A) == 0, "unsupported method parameter type");
  }
}

/// Wraps an event argument as a Value.
template <class A>
Value ToValue(const A& a) {
  using T = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                std::is_same_v<T, std::string>) {
    return Value(a);
  } else if constexpr (std::is_same_v<T, double>) {
    return Value(static_cast<float>(a));
  } else if constexpr (std::is_pointer_v<T>) {
    return Value(Ref<Object>(static_cast<Object*>(a)));
  } else {
    return Value();
  }
}

}  // namespace engine
