#pragma once
// RoutineScheduler: runs the frame routines and named invokes of a world.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class World;
class Component;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world) : world_(world) {}
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(const RoutineHandle& handle);
  /// Ends every routine of this component (deactivation, destruction).
  void StopAll(const Component& owner);
  /// Resumes the routines whose wait is over: the update pass (step 3) or the end-of-frame pass (step 7).
  void ResumePass(bool endOfFrame);
  [[nodiscard]] std::size_t Count() const { return routines_.size(); }

  void Invoke(Component& owner, std::string name, float delay, std::function<void()> fn);
  /// Cancels the owner's invokes with this name, or all of them when `name` is null.
  void CancelInvoke(const Component& owner, const std::string* name);
  [[nodiscard]] bool IsInvoking(const Component& owner, const std::string& name) const;
  void RunInvokes();
  /// Drops everything the component started (its destruction).
  void Forget(const Component& owner);
  void Clear();

 private:
  struct Entry {
    std::shared_ptr<RoutineState> state;
    Wait wait;
    std::int64_t frame = 0;     ///< frame in which it last suspended
    std::uint64_t seq = 0;      ///< suspension sequence number
  };
  struct PendingInvoke {
    Ref<Component> owner;
    std::string name;
    float time;
    std::int64_t frame;
    std::function<void()> fn;
  };
  void Step(Entry& e);
  [[nodiscard]] bool Ready(const Entry& e, bool endOfFrame, std::uint64_t passSeq) const;
  void End(RoutineState& s);
  void ResumeWaitersOf(const RoutineState& finished);
  void Sweep();

  World& world_;
  std::vector<std::unique_ptr<Entry>> routines_;
  std::vector<PendingInvoke> invokes_;
  std::uint64_t nextOrder_ = 0;
  std::uint64_t seq_ = 0;
};

}  // namespace engine
