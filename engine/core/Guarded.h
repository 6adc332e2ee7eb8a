#pragma once
// Guarded: runs one callback into game code; an exception escaping it is logged
// as "<what>: <message>" and ends that call only, never the frame. `what` is a
// text, or a function that makes it (only called when something went wrong, so
// per-frame calls build no strings).
#include <exception>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"

namespace engine {

template <class What, class F>
void Guarded(Log& log, const What& what, F&& f) {
  auto describe = [&]() -> std::string {
    if constexpr (std::is_invocable_v<const What&>) return what();
    else return std::string(what);
  };
  try {
    f();
  } catch (const std::exception& ex) {
    log.Error(describe() + ": " + ex.what());
  } catch (...) {
    log.Error(describe() + ": unknown error");
  }
}

}  // namespace engine
