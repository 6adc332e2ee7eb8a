#pragma once
// Frame routines on C++20 coroutines.
//
// A routine is a member function returning Routine that co_awaits one of the
// waits below. StartCoroutine runs its first step at once; after that the
// world resumes it:
//   - WaitForNextFrame / WaitForSeconds / WaitUntil / WaitWhile / WaitFor:
//     after the frame's Updates (a wait of 0 s resumes on the next frame, never
//     in the same one);
//   - WaitForEndOfFrame: after rendering, before present.
// A routine ends when its body returns, when it is stopped, or when its
// component's object is deactivated or destroyed (the coroutine frame is then
// destroyed without resuming; from the moment the destruction is requested it
// is no longer resumed, and a new one does not start). An exception escaping a routine is logged and
// ends that routine only.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <variant>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Component;
struct RoutineState;

/// Handle to a started routine; empty once it has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : s_(std::move(s)) {}
  /// True while the routine has not ended.
  [[nodiscard]] bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  [[nodiscard]] std::shared_ptr<RoutineState> Lock() const { return s_.lock(); }
  bool operator==(const RoutineHandle& o) const { return s_.lock() == o.s_.lock(); }

 private:
  std::weak_ptr<RoutineState> s_;
};

namespace wait {
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
  float seconds = 0;   ///< as asked
  float target = 0;    ///< game time at which it resumes (set by the scheduler)
  std::int64_t frame = -1;  ///< frame in which it suspended (set by the scheduler)
};
struct Until {
  std::function<bool()> predicate;
};
struct Async {
  AsyncOperationPtr op;
};
struct Child {
  RoutineHandle routine;
};
}  // namespace wait

using Wait = std::variant<std::monostate, wait::NextFrame, wait::EndOfFrame, wait::Seconds, wait::Until,
                          wait::Async, wait::Child>;

class Routine {
 public:
  struct promise_type {
    Wait wait;
    bool waitFresh = false;  ///< the scheduler has not seen this wait yet
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { Destroy(); h_ = o.h_; o.h_ = nullptr; }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { Destroy(); }
  /// Gives the coroutine frame to the scheduler.
  Handle Release() { auto h = h_; h_ = nullptr; return h; }
  [[nodiscard]] bool Valid() const { return static_cast<bool>(h_); }

 private:
  void Destroy() { if (h_) h_.destroy(); h_ = nullptr; }
  Handle h_;
};

namespace detail {
template <class W>
struct WaitAwaiter {
  W w;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    h.promise().wait = std::move(w);
    h.promise().waitFresh = true;
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes on the next frame, after the Updates.
inline auto WaitForNextFrame() { return detail::WaitAwaiter<wait::NextFrame>{}; }
/// Resumes after this frame has rendered, before it is presented.
inline auto WaitForEndOfFrame() { return detail::WaitAwaiter<wait::EndOfFrame>{}; }
/// Resumes once `seconds` of game time have passed, on a later frame.
inline auto WaitForSeconds(float seconds) { return detail::WaitAwaiter<wait::Seconds>{{seconds}}; }
/// Resumes on the first later frame on which `pred` is true (checked after the Updates).
inline auto WaitUntil(std::function<bool()> pred) { return detail::WaitAwaiter<wait::Until>{{std::move(pred)}}; }
/// Resumes on the first later frame on which `pred` is false.
inline auto WaitWhile(std::function<bool()> pred) {
  return detail::WaitAwaiter<wait::Until>{{[p = std::move(pred)] { return !p(); }}};
}
/// Resumes once the operation is done (checked after the Updates).
inline auto WaitFor(AsyncOperationPtr op) { return detail::WaitAwaiter<wait::Async>{{std::move(op)}}; }
/// Resumes once the other routine has ended.
inline auto WaitFor(RoutineHandle routine) { return detail::WaitAwaiter<wait::Child>{{std::move(routine)}}; }

struct RoutineState {
  Routine::Handle handle;
  Component* owner = nullptr;  ///< valid while the routine is registered
  std::uint64_t order = 0;     ///< start order; resumption order within a phase
  bool running = false;        ///< inside resume() right now
  bool ended = false;
};

inline bool RoutineHandle::IsRunning() const {
  auto s = s_.lock();
  return s && !s->ended;
}

}  // namespace engine
