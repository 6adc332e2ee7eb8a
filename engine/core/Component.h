#pragma once
// Component: a behaviour attached to a GameObject. The world calls the
// lifecycle hooks in a fixed order (see World.h):
//   Awake      once, at creation, or at the first activation of an object created inactive
//   OnEnable   whenever the component becomes enabled and active in the hierarchy
//   Start      once, before its first Update (a component created disabled: when first enabled)
//   Update, LateUpdate   every frame while enabled and active
//   OnDisable  whenever it stops being enabled and active
//   OnDestroy  once, when its destruction takes effect (only if it had its Awake)
// Once Destroy is requested for it, its object or an ancestor, it gets no further
// Start, Update, LateUpdate, invoke, routine step or before-render call; OnDisable
// and OnDestroy still run when the destruction takes effect.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Log;
class Random;
struct Time;

class Component : public Object {
 public:
  Component();
  ~Component() override;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  [[nodiscard]] GameObject& GetGameObject() const { return *gameObject_; }
  [[nodiscard]] Transform& GetTransform() const;
  [[nodiscard]] World& GetWorld() const;
  [[nodiscard]] const Time& GetTime() const;
  [[nodiscard]] Log& GetLog() const;
  [[nodiscard]] Random& GetRandom() const;
  [[nodiscard]] const std::string& GetName() const override;
  void SetName(std::string name) override;

  /// The enabled flag (as authored); it takes effect only while the object is active.
  [[nodiscard]] bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, and its object active in the hierarchy, and not destroyed.
  [[nodiscard]] bool IsActiveAndEnabled() const { return enabledEffective_; }
  [[nodiscard]] bool HasStarted() const { return started_; }
  [[nodiscard]] bool HasAwoken() const { return awoken_; }

  template <class T> [[nodiscard]] T* GetComponent() const;
  template <class T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> [[nodiscard]] T* GetComponentInParent() const;
  template <class T> [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  /// Starts a frame routine owned by this component; its first step runs now.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  /// Calls the method registered under `name` for this component's type after `delay` seconds.
  void Invoke(const std::string& name, float delay);
  /// Calls `fn` after `delay` seconds, cancellable by `name`.
  void Invoke(const std::string& name, float delay, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  [[nodiscard]] bool IsInvoking(const std::string& name) const;

  /// Destroys an object or component at the end of the update phase.
  void Destroy(Object& target) const;

 protected:
  /// Components that never need Update / LateUpdate (transforms, renderers, colliders)
  /// call this in their constructor so the frame loop skips them.
  void SetReceivesFrameCalls(bool on) { frameCalls_ = on; }

 private:
  friend class World;
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool enabledEffective_ = false;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool frameCalls_ = true;
  std::size_t liveSlot_ = static_cast<std::size_t>(-1);
};

}  // namespace engine

// Template bodies of the component queries live at the end of GameObject.h.
#include "engine/core/GameObject.h"
