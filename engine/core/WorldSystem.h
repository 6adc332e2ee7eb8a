#pragma once
// WorldSystem: an engine service attached to a world (input, physics, the
// animator pass, rendering, audio, localization...). The world calls each
// hook at its slot in the frame, systems in the order they were added.
// Components reach a system with World::GetSystem<T>().
namespace engine {

class World;

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  /// Step 1: platform events to input state; the event system dispatches.
  virtual void OnInput(World&) {}
  /// Step 2, after the pending Starts: the physics step and trigger notifications.
  virtual void OnPhysics(World&) {}
  /// Step 4, after Update and the routines: animators evaluate.
  virtual void OnAnimate(World&) {}
  /// Step 6: before-render callbacks (culling boxes) and visibility.
  virtual void OnBeforeRender(World&) {}
  /// Step 6: draw the cameras by depth.
  virtual void OnRender(World&) {}
  /// Step 7, after the end-of-frame routines: overlays drawn on top.
  virtual void OnEndOfFrame(World&) {}
  /// Step 8: show the frame.
  virtual void OnPresent(World&) {}
  /// During a scene load, after the old scene's objects are destroyed, before the new ones exist.
  virtual void OnSceneUnloaded(World&) {}
  /// After a scene load has created the new scene's objects.
  virtual void OnSceneLoaded(World&) {}
  /// World teardown: every scene object is destroyed, no system is yet.
  virtual void OnTeardown(World&) {}
};

}  // namespace engine
