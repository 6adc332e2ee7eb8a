// World::Step: one frame in the fixed order documented in World.h.
#include "engine/core/Guarded.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

// The size is read on each turn, so a component enabled by another's Start gets its own Start in
// this same pass.
void World::RunPendingStarts() {
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i].Get();
    if (!c) continue;
    // Cleared before the checks: a component skipped because it is disabled can then be queued
    // again when it is next enabled.
    c->startQueued_ = false;
    if (c->started_ || !c->enabledEffective_ || IsDestroyPending(*c)) continue;
    c->started_ = true;
    Guarded(log_, "Start", [&] { c->Start(); });
  }
  pendingStarts_.clear();
}

void World::RunUpdates(bool late) {
  // Fixed at the beginning, so components enabled during the pass wait for the next one. Entries
  // removed meanwhile read as null, and indices hold because compaction waits for the end of Step.
  const std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (!c || !c->started_ || !c->enabledEffective_ || IsDestroyPending(*c)) continue;
    Guarded(log_, [&] { return std::string(late ? "LateUpdate" : "Update") + " of " + c->GetName(); }, [&] {
      if (late) c->LateUpdate();
      else c->Update();
    });
  }
}

void World::Step(float dt) {
  if (!(dt >= 0)) dt = 0;  // NaN or negative: a frame that advances nothing
  // A long stall is cut to the maximum: with a limit of 0.1, a dt of 2 advances game time by 0.1.
  // realtimeSinceStartup comes from the clock and isn't cut.
  time_.deltaTime = std::min(dt, time_.maximumDeltaTime);
  time_.unscaledDeltaTime = time_.deltaTime;
  time_.time += time_.deltaTime;
  time_.timeSinceLevelLoad += time_.deltaTime;
  ++time_.frameCount;
  time_.realtimeSinceStartup = clock_() - clockStart_;

  phase_ = FramePhase::Input;
  ForEachSystem([&](WorldSystem& s) { Guarded(log_, "input", [&] { s.OnInput(*this); }); });

  phase_ = FramePhase::Start;
  RunPendingStarts();
  phase_ = FramePhase::Physics;
  ForEachSystem([&](WorldSystem& s) { Guarded(log_, "physics", [&] { s.OnPhysics(*this); }); });

  phase_ = FramePhase::Update;
  RunUpdates(false);
  Guarded(log_, "invoke", [&] { routines_->RunInvokes(); });
  routines_->ResumePass(false);

  phase_ = FramePhase::Animate;
  ForEachSystem([&](WorldSystem& s) { Guarded(log_, "animate", [&] { s.OnAnimate(*this); }); });

  phase_ = FramePhase::LateUpdate;
  RunUpdates(true);
  ProcessDestroys();

  phase_ = FramePhase::Render;
  ForEachSystem([&](WorldSystem& s) { Guarded(log_, "before render", [&] { s.OnBeforeRender(*this); }); });
  ForEachSystem([&](WorldSystem& s) { Guarded(log_, "render", [&] { s.OnRender(*this); }); });

  phase_ = FramePhase::EndOfFrame;
  routines_->ResumePass(true);
  ForEachSystem([&](WorldSystem& s) { Guarded(log_, "end of frame", [&] { s.OnEndOfFrame(*this); }); });

  phase_ = FramePhase::Present;
  ForEachSystem([&](WorldSystem& s) { Guarded(log_, "present", [&] { s.OnPresent(*this); }); });
  // Takes requests made since LateUpdate, before a pending load can replace the scene.
  ProcessDestroys();
  sceneManager_->ProcessPendingLoads(time_.frameCount);
  // Done last, when no update pass is walking live_.
  CompactLive();
  phase_ = FramePhase::Idle;
}

}  // namespace engine
