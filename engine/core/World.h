#pragma once
// World: the scenes, the frame loop, object lifecycle and frame routines of
// one running game. Several worlds may exist at once (tests); nothing global.
//
// Frame order (Step):
//   1. systems' OnInput (platform events, input, event system)
//   2. pending Starts; systems' OnPhysics
//   3. Update of every enabled component; named invokes; routines waiting for
//      the next frame, seconds, a predicate, an async operation or a routine
//      (a component whose destruction is pending gets no Start, Update,
//      LateUpdate, invoke or routine step, and is not drawn)
//   4. systems' OnAnimate (the animator slot)
//   5. LateUpdate; destruction requested so far takes effect
//   6. systems' OnBeforeRender, then OnRender
//   7. routines waiting for the end of the frame; systems' OnEndOfFrame
//   8. systems' OnPresent; destruction requested since step 5; a pending scene
//      load replaces the scene (old objects' OnDestroy first, then the new
//      scene's creation steps, then sceneLoaded)
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class RoutineScheduler;

struct WorldDef {
  Clock clock = {};           ///< wall clock; a steady clock when empty
  std::uint64_t seed = 12345; ///< seed of the shared Random
  std::size_t logRing = 200;  ///< lines kept in memory
  bool logToStderr = true;
};

enum class FramePhase { Idle, Input, Start, Physics, Update, Animate, LateUpdate, Render, EndOfFrame, Present };

class World {
 public:
  explicit World(WorldDef def = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  [[nodiscard]] Time& GetTime() { return time_; }
  [[nodiscard]] Log& GetLog() { return log_; }
  [[nodiscard]] Random& GetRandom() { return random_; }
  [[nodiscard]] SceneManager& GetSceneManager() { return *sceneManager_; }
  [[nodiscard]] FramePhase GetPhase() const { return phase_; }

  // --- objects ---------------------------------------------------------
  /// A new object in the active scene (or under `parent`); creation steps run at once
  /// unless the world is constructing.
  GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);
  GameObject& CreateGameObjectIn(std::string name, Scene& scene);
  /// Destroys an object (with its children) or one component: deferred to the end
  /// of the update phase, or to the end of the frame when asked later.
  void Destroy(Object& target);
  /// Destroys at once (loaders rolling back, tools). Never from inside the object's own callbacks.
  void DestroyImmediate(Object& target);
  /// True from the moment Destroy was asked for this component, its object or one of its
  /// ancestors until the destruction takes effect: the frame then skips it.
  [[nodiscard]] bool IsDestroyPending(const Component& c) const { return destroyRequested_ && DestroyRequestedOnPath(c); }
  /// Moves a root object into the scene that survives loads.
  void DontDestroyOnLoad(GameObject& go);

  /// Objects created between Begin and End get their creation steps at End, after
  /// all their fields are set (how loaders build scenes and templates). Nestable.
  void BeginConstruction();
  void EndConstruction();
  [[nodiscard]] bool IsConstructing() const { return constructionDepth_ > 0; }

  [[nodiscard]] Scene* GetActiveScene() const { return active_.get(); }
  [[nodiscard]] Scene& GetPersistentScene() { return *persistent_; }
  /// The active scene, then the survivors' scene.
  [[nodiscard]] std::vector<Scene*> LoadedScenes() const;

  template <class T>
  [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
    for (Scene* s : LoadedScenes())
      for (auto& r : s->Roots())
        if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Scene* s : LoadedScenes())
      for (auto& r : s->Roots())
        for (auto* t : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
  }
  /// First active object with this name in the loaded scenes (depth-first).
  [[nodiscard]] GameObject* FindGameObject(std::string_view name) const;

  // --- systems ---------------------------------------------------------
  template <class T, class... A>
  T& AddSystem(A&&... args) {
    auto s = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *s;
    systemIndex_[typeid(T)] = s.get();
    systems_.push_back(std::move(s));
    return ref;
  }
  /// Registers an existing system under an interface type as well.
  template <class I>
  void ExposeSystemAs(I& system) { systemIndex_[typeid(I)] = &system; }
  template <class T>
  [[nodiscard]] T* GetSystem() const {
    auto it = systemIndex_.find(typeid(T));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // --- frame -----------------------------------------------------------
  /// Runs one frame that advances game time by `dt` seconds.
  void Step(float dt);
  /// Target frame rate the loop holds in a window (the game sets it).
  int targetFrameRate = 60;

  // --- routines (used through Component) ------------------------------
  [[nodiscard]] RoutineScheduler& Routines() { return *routines_; }
  [[nodiscard]] const RoutineScheduler& Routines() const { return *routines_; }

  // --- engine internals -----------------------------------------------
  void OnComponentEnabledChanged(Component& c);
  void OnActiveChanged(GameObject& go);
  /// Destroys the loaded scene and builds `prepared` as the new active scene. False with `error`
  /// when building fails (the new scene is then empty).
  bool ReplaceLoadedScene(const std::string& name, int buildIndex, PreparedScene& prepared, std::string& error);
  /// Calls the method registered under `name` on a component (set by the data module).
  std::function<bool(Component&, const std::string&)> methodInvoker;
  [[nodiscard]] std::size_t LiveComponentCount() const;
  /// Grows whenever the hierarchy's make-up may have changed: an object made, destroyed
  /// (or asked to be), moved to another parent or place among its siblings, activated or
  /// deactivated; a component added, removed, enabled or disabled. Placements do not count.
  /// Lets a reader that walks the whole hierarchy (the renderer's list) walk it only then.
  [[nodiscard]] std::uint64_t StructureVersion() const { return structureVersion_; }
  void NoteStructureChange() { ++structureVersion_; }

 private:
  friend class GameObject;
  void AttachComponent(GameObject& go, Component& c);
  void RunCreationSteps(GameObject& go);
  void Activate(GameObject& go);
  void Deactivate(GameObject& go);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  [[nodiscard]] bool DestroyRequestedOnPath(const Component& c) const;
  void QueueStart(Component& c);
  void RunPendingStarts();
  void RunUpdates(bool late);
  void ProcessDestroys();
  void DestroyNow(GameObject& go);
  void DestroyComponentNow(Component& c);
  void CallDestroyHooks(GameObject& go);
  void MarkTreeDead(GameObject& go);
  void RemoveLive(Component& c);
  void CompactLive();
  std::unique_ptr<GameObject> DetachFromOwner(GameObject& go);
  template <class F>
  void ForEachSystem(F f) {
    for (std::size_t i = 0; i < systems_.size(); ++i) f(*systems_[i]);
  }

  Time time_;
  Log log_;
  Random random_;
  Clock clock_;
  double clockStart_ = 0;
  FramePhase phase_ = FramePhase::Idle;
  std::unique_ptr<SceneManager> sceneManager_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<WorldSystem>> systems_;
  std::unordered_map<std::type_index, void*> systemIndex_;
  std::vector<Component*> live_;  ///< enabled and active components, in enabling order; nullptr = removed
  bool liveHoles_ = false;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Object>> pendingDestroys_;
  bool destroyRequested_ = false;  ///< some Destroy is pending: IsDestroyPending must look
  int constructionDepth_ = 0;
  std::uint64_t structureVersion_ = 0;
  std::vector<Ref<GameObject>> constructed_;
};

}  // namespace engine
