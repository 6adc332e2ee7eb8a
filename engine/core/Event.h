#pragma once
// Event<Args...>: a configurable event. Persistent listeners come from data
// files (a target object and a registered method, skipped once the target is
// gone); runtime listeners are added by code and removed by their Connection,
// never by method name. Adding or removing listeners while invoking is safe:
// an invocation calls the listeners that were present when it began and
// skips those removed meanwhile.
//
// LiveListenerCount() tells how many runtime listeners all events hold now:
// a listener that is never disconnected from a long-lived event (a system's,
// a single instance's) shows as growth over a long run.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// Handle to one runtime listener. Disconnect() removes exactly that listener;
/// harmless when the event is already gone.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<void> owner, std::function<void()> remove)
      : owner_(std::move(owner)), remove_(std::move(remove)) {}
  void Disconnect() {
    if (auto alive = owner_.lock(); alive && remove_) remove_();
    owner_.reset();
    remove_ = nullptr;
  }
  [[nodiscard]] bool Connected() const { return !owner_.expired() && remove_ != nullptr; }

 private:
  std::weak_ptr<void> owner_;
  std::function<void()> remove_;
};

/// Disconnects on destruction: the usual way for a component to listen.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : c_(std::move(c)) {}  // NOLINT
  ScopedConnection(ScopedConnection&& o) noexcept : c_(std::move(o.c_)) { o.c_ = {}; }
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) { c_.Disconnect(); c_ = std::move(o.c_); o.c_ = {}; }
    return *this;
  }
  ScopedConnection& operator=(Connection c) { c_.Disconnect(); c_ = std::move(c); return *this; }
  ~ScopedConnection() { c_.Disconnect(); }
  void Disconnect() { c_.Disconnect(); }
  [[nodiscard]] bool Connected() const { return c_.Connected(); }

 private:
  Connection c_;
};

namespace detail {
/// The one process-wide counter: events are plain members and do not know their world.
/// A statistic only; nothing reads it to decide anything.
inline std::atomic<std::int64_t>& ListenerTally() {
  static std::atomic<std::int64_t> tally{0};
  return tally;
}
inline void CountListeners(std::int64_t delta) {
  if (delta != 0) ListenerTally().fetch_add(delta, std::memory_order_relaxed);
}
}  // namespace detail

/// Runtime listeners held by every event of the process now.
inline std::int64_t LiveListenerCount() { return detail::ListenerTally().load(std::memory_order_relaxed); }

template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event& o) : state_(std::make_shared<State>()) { state_->persistent = o.state_->persistent; }
  Event& operator=(const Event& o) {
    if (this != &o) state_->persistent = o.state_->persistent;
    return *this;
  }

  /// Adds a runtime listener; keep the Connection to remove it.
  Connection AddListener(Fn fn) {
    auto id = ++state_->nextId;
    state_->runtime.push_back({id, std::move(fn)});
    detail::CountListeners(1);
    std::weak_ptr<State> weak = state_;
    return Connection(state_, [weak, id] {
      if (auto s = weak.lock()) {
        auto& v = s->runtime;
        const auto kept = std::remove_if(v.begin(), v.end(), [id](const Entry& e) { return e.id == id; });
        detail::CountListeners(-static_cast<std::int64_t>(v.end() - kept));
        v.erase(kept, v.end());
      }
    });
  }

  /// Adds a data-bound listener: `call` runs only while `target` is alive. `argument` is the
  /// authored constant argument as JSON text (empty when none), kept so copies can be written out.
  void AddPersistent(Ref<Object> target, std::string method, Fn call, std::string argument = {}) {
    state_->persistent.push_back({std::move(target), std::move(method), std::move(call), std::move(argument)});
  }

  /// Removes every runtime listener (data-bound ones stay, as authored).
  void RemoveAllListeners() {
    detail::CountListeners(-static_cast<std::int64_t>(state_->runtime.size()));
    state_->runtime.clear();
  }

  [[nodiscard]] std::size_t GetPersistentEventCount() const { return state_->persistent.size(); }
  [[nodiscard]] const std::string& GetPersistentMethodName(std::size_t i) const { return state_->persistent[i].method; }
  [[nodiscard]] Object* GetPersistentTarget(std::size_t i) const { return state_->persistent[i].target.Get(); }
  [[nodiscard]] const std::string& GetPersistentArgument(std::size_t i) const { return state_->persistent[i].argument; }
  [[nodiscard]] std::size_t GetListenerCount() const { return state_->runtime.size(); }

  /// Calls the data-bound listeners in authored order, then the runtime ones in order added.
  void Invoke(Args... args) {
    auto keep = state_;  // a listener may destroy the event's owner
    auto persistent = keep->persistent;
    for (auto& p : persistent)
      if (p.target && p.call) p.call(args...);
    std::vector<std::uint64_t> ids;
    ids.reserve(keep->runtime.size());
    for (auto& e : keep->runtime) ids.push_back(e.id);
    for (auto id : ids) {
      auto it = std::find_if(keep->runtime.begin(), keep->runtime.end(), [id](const Entry& e) { return e.id == id; });
      if (it == keep->runtime.end()) continue;
      Fn fn = it->fn;  // copy: the listener may remove itself
      fn(args...);
    }
  }

 private:
  struct Entry {
    std::uint64_t id;
    Fn fn;
  };
  struct Persistent {
    Ref<Object> target;
    std::string method;
    Fn call;
    std::string argument;
  };
  struct State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { detail::CountListeners(-static_cast<std::int64_t>(runtime.size())); }
    std::vector<Persistent> persistent;
    std::vector<Entry> runtime;
    std::uint64_t nextId = 0;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
