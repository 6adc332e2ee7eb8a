/*
 * Runs coroutines and delayed callbacks on the world's frame clock. Start takes over a coroutine
 * frame and steps it once; each ResumePass then asks Ready which entries may go on and hands them
 * to Step, which resumes the body and stores the wait it stopped on. One counter stamps both
 * suspensions and passes, so Ready can refuse a routine that suspended during the current pass.
 * End frees the coroutine frame, but the entry stays in the list until Sweep or Clear.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
  for (auto& e : routines_) End(*e->state);
  routines_.clear();
  invokes_.clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.Valid()) return {};
  if (!owner.GetGameObject().IsActiveInHierarchy() || owner.IsDead()) {
    world_.GetLog().Warning("Coroutine couldn't be started because the game object '" + owner.GetName() +
                            "' is inactive");
    return {};
  }
  if (world_.IsDestroyPending(owner)) return {};  // it is going: nothing of it runs any more
  auto state = std::make_shared<RoutineState>();
  // Until here the Routine owns the frame, so the early returns above destroy it without running
  // any of the body.
  state->handle = routine.Release();
  state->owner = &owner;
  state->order = nextOrder_++;
  auto entry = std::make_unique<Entry>();
  entry->state = state;
  Entry* raw = entry.get();
  routines_.push_back(std::move(entry));
  RoutineHandle handle(state);
  Step(*raw);  // the first step runs at once
  // The handle may already read as ended, if the body finished without waiting.
  return handle;
}

void RoutineScheduler::End(RoutineState& s) {
  if (s.ended && !s.handle) return;
  s.ended = true;
  if (s.running) return;  // destroyed when it suspends
  if (s.handle) {
    auto h = s.handle;
    // Cleared before destroy(), because destructors of the coroutine's locals may call back into
    // End, which then returns at once.
    s.handle = nullptr;
    h.destroy();
  }
}

void RoutineScheduler::Step(Entry& e) {
  auto state = e.state;  // keep alive through the resume
  auto& s = *state;
  if (s.ended || !s.handle) return;
  if (s.owner && world_.IsDestroyPending(*s.owner)) return;  // ends with its owner, unresumed
  s.running = true;
  s.handle.resume();
  s.running = false;
  auto& promise = s.handle.promise();
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& ex) {
      world_.GetLog().Error(std::string("Routine ended by an error: ") + ex.what());
    } catch (...) {
      world_.GetLog().Error("Routine ended by an error");
    }
    promise.error = nullptr;
    End(s);
    return;
  }
  if (s.ended || s.handle.done()) {
    s.ended = false;  // let End() destroy the frame now that it is suspended
    End(s);
    ResumeWaitersOf(s);
    return;
  }
  // Each Entry has its own heap block, so e stays valid even when the resumed body started
  // routines and routines_ grew.
  if (promise.waitFresh) {
    e.wait = std::move(promise.wait);
    promise.waitFresh = false;
    e.frame = world_.GetTime().frameCount;
    e.seq = ++seq_;
    if (auto* sec = std::get_if<wait::Seconds>(&e.wait)) {
      // Counted from the suspension: at time 10, a wait of 0.5 gets target 10.5.
      sec->target = world_.GetTime().time + sec->seconds;
      sec->frame = e.frame;
    }
  }
}

void RoutineScheduler::ResumeWaitersOf(const RoutineState& finished) {
  // A parent waiting for this routine continues in the same pass, as if the child's
  // last step had returned to it.
  std::vector<Entry*> waiters;
  for (auto& e : routines_)
    if (auto* c = std::get_if<wait::Child>(&e->wait); c && !e->state->ended && c->routine.Lock().get() == &finished)
      waiters.push_back(e.get());
  // Collected first, since a step can start routines and so grow routines_ during a loop over it.
  for (Entry* w : waiters) {
    w->wait = std::monostate{};
    Step(*w);
  }
}

// The kind of wait decides the pass. End-of-frame and child waits skip the later-frame test, so
// they can resume in the frame they suspended in; the others need a higher frameCount. An Until
// without a predicate, or an Async without an operation, counts as met.
bool RoutineScheduler::Ready(const Entry& e, bool endOfFrame, std::uint64_t passSeq) const {
  // With passSeq 8, a routine that suspends during this pass gets 9 or more and is left for a
  // later one.
  if (e.state->ended || e.seq >= passSeq) return false;
  const auto& t = world_.GetTime();
  const bool later = t.frameCount > e.frame;
  if (std::holds_alternative<wait::EndOfFrame>(e.wait)) return endOfFrame;
  if (endOfFrame) return false;
  if (std::holds_alternative<wait::NextFrame>(e.wait) || std::holds_alternative<std::monostate>(e.wait)) return later;
  if (auto* s = std::get_if<wait::Seconds>(&e.wait)) return later && t.time >= s->target;
  if (auto* u = std::get_if<wait::Until>(&e.wait)) return later && (!u->predicate || u->predicate());
  if (auto* a = std::get_if<wait::Async>(&e.wait)) return later && (!a->op || a->op->isDone);
  if (auto* c = std::get_if<wait::Child>(&e.wait)) return !c->routine.IsRunning();
  return later;
}

void RoutineScheduler::ResumePass(bool endOfFrame) {
  const std::uint64_t passSeq = ++seq_;
  // Routines started during the pass are appended; they already ran their first step.
  const std::size_t n = routines_.size();
  std::vector<Entry*> snapshot;
  snapshot.reserve(n);
  for (std::size_t i = 0; i < n; ++i) snapshot.push_back(routines_[i].get());
  for (Entry* e : snapshot) {
    if (Ready(*e, endOfFrame, passSeq)) Step(*e);
  }
  // Comes last, because erasing entries inside the loop would leave dangling pointers in snapshot.
  Sweep();
}

void RoutineScheduler::Sweep() {
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const std::unique_ptr<Entry>& e) { return e->state->ended && !e->state->running; }),
                  routines_.end());
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (auto s = handle.Lock()) End(*s);
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& e : routines_)
    if (e->state->owner == &owner) End(*e->state);
}

void RoutineScheduler::Forget(const Component& owner) {
  StopAll(owner);
  CancelInvoke(owner, nullptr);
  // Ended entries can outlast the component until the next Sweep, so their pointer to it is
  // dropped.
  for (auto& e : routines_)
    if (e->state->owner == &owner) e->state->owner = nullptr;
}

void RoutineScheduler::Invoke(Component& owner, std::string name, float delay, std::function<void()> fn) {
  // A negative delay counts as 0, and the stored frame still holds the call back to a later frame.
  invokes_.push_back({Ref<Component>(owner), std::move(name), world_.GetTime().time + std::max(0.0f, delay),
                      world_.GetTime().frameCount, std::move(fn)});
}

void RoutineScheduler::CancelInvoke(const Component& owner, const std::string* name) {
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                [&](const PendingInvoke& p) {
                                  // Key compares the address alone, so this matches even when the
                                  // Ref already reads as empty.
                                  return p.owner.Key() == &owner && (!name || p.name == *name);
                                }),
                 invokes_.end());
}

bool RoutineScheduler::IsInvoking(const Component& owner, const std::string& name) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](const PendingInvoke& p) { return p.owner.Key() == &owner && p.name == name && p.owner; });
}

void RoutineScheduler::RunInvokes() {
  const auto& t = world_.GetTime();
  std::vector<PendingInvoke> due;
  for (auto it = invokes_.begin(); it != invokes_.end();) {
    if (t.frameCount > it->frame && t.time >= it->time) {
      // Moved out before any call, so a callback can use Invoke or CancelInvoke without disturbing
      // this loop. Calls due together run in the order they were registered, not by due time.
      due.push_back(std::move(*it));
      it = invokes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& d : due)
    if (d.owner && d.fn && !world_.IsDestroyPending(*d.owner)) d.fn();
}

}  // namespace engine
