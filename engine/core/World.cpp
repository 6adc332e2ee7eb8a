// World: object creation, activation and destruction; the frame loop is in WorldFrame.cpp.
#include "engine/core/World.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Guarded.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

namespace {
// Seconds since the steady clock's own epoch. That origin is arbitrary, so only differences
// between two readings mean anything, which is why the constructor keeps a first reading in
// clockStart_.
Clock SteadyClock() {
  return [] {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  };
}
}  // namespace

World::World(WorldDef def)
    : log_(def.logRing),
      random_(def.seed),
      clock_(def.clock ? std::move(def.clock) : SteadyClock()),
      sceneManager_(std::make_unique<SceneManager>(*this)),
      routines_(std::make_unique<RoutineScheduler>(*this)),
      active_(std::make_unique<Scene>("Untitled", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
  log_.SetStderr(def.logToStderr);
  clockStart_ = clock_();
}

World::~World() {
  // Both scene loops reread the list on each pass because DestroyNow removes the object it is
  // given.
  routines_->Clear();
  // Objects are destroyed properly (OnDisable, OnDestroy) while the systems they
  // registered with still exist; the systems go last.
  for (Scene* s : {active_.get(), persistent_.get()})
    while (!s->roots_.empty()) DestroyNow(*s->roots_.back());
  // OnDisable and OnDestroy ran in the loops above and may have started routines or invokes, so
  // the scheduler is emptied again before the systems go.
  routines_->Clear();
  ForEachSystem([&](WorldSystem& s) { Guarded(log_, "teardown", [&] { s.OnTeardown(*this); }); });
  active_.reset();
  persistent_.reset();
  systems_.clear();
}

std::vector<Scene*> World::LoadedScenes() const { return {active_.get(), persistent_.get()}; }

// The Transform goes straight into components_ as the first entry, bypassing AttachComponent; its
// Awake comes with the creation steps. Only a root gets scene_ here, since DetachFromOwner reaches
// a child through parent_.
GameObject& World::CreateGameObject(std::string name, GameObject* parent) {
  NoteStructureChange();
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject& go = *owned;
  auto t = std::make_unique<Transform>();
  t->gameObject_ = &go;
  go.transform_ = t.get();
  go.components_.push_back(std::move(t));
  if (parent) {
    go.parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    go.scene_ = active_.get();
    active_->roots_.push_back(std::move(owned));
  }
  if (IsConstructing()) {
    constructed_.push_back(Ref<GameObject>(go));
  } else {
    RunCreationSteps(go);
  }
  return go;
}

GameObject& World::CreateGameObjectIn(std::string name, Scene& scene) {
  GameObject& go = CreateGameObject(std::move(name));
  if (&scene != active_.get()) {
    // CreateGameObject put the new root into the active scene, so ownership is taken back from
    // that list before the object joins the requested one.
    auto owned = DetachFromOwner(go);
    go.scene_ = &scene;
    scene.roots_.push_back(std::move(owned));
  }
  return go;
}

// Brings a late-added component up to its object's state. If the object is unfinished or inactive
// nothing runs now, and Activate does the same steps later.
void World::AttachComponent(GameObject& go, Component& c) {
  NoteStructureChange();
  if (!go.constructed_) return;  // creation steps run when construction ends
  if (!go.activeInHierarchy_) return;  // Awake waits for the first activation
  if (!c.awoken_) {
    // Set before the call, so that an activation triggered from inside Awake cannot run Awake a
    // second time.
    c.awoken_ = true;
    c.Awake();
  }
  // Everything is tested again because Awake may have destroyed or disabled the component,
  // deactivated the object, or already caused the enabling.
  if (!c.IsDead() && c.enabled_ && !c.enabledEffective_ && go.activeInHierarchy_) EnableComponent(c);
}

void World::BeginConstruction() { ++constructionDepth_; }

void World::EndConstruction() {
  // Only the outermost End goes on: after two Begins the first End takes the depth from 2 to 1 and
  // returns, the second reaches 0 and runs the batch. An End without a Begin does nothing.
  if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
  // Taken out of the member first, so a construction begun by a callback fills a fresh list and
  // not the one being walked.
  auto batch = std::move(constructed_);
  constructed_.clear();
  for (auto& r : batch)
    if (r) RunCreationSteps(*r);
}

void World::RunCreationSteps(GameObject& go) {
  NoteStructureChange();
  // Mark the whole subtree constructed first so children built with it count as ready.
  std::vector<GameObject*> stack{&go};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->constructed_ = true;
    for (auto& ch : o->children_) stack.push_back(ch.get());
  }
  // One call on the top object is enough, as Activate descends into the children. Children that
  // have their own entry in the batch are then already active, and their turn changes nothing.
  OnActiveChanged(go);
}

void World::OnActiveChanged(GameObject& go) {
  NoteStructureChange();
  if (!go.constructed_ || go.IsDead()) return;
  const GameObject* p = go.parent_;
  // An object with activeSelf_ set under an inactive parent stays inactive; it is picked up when
  // Activate reaches it from that parent.
  const bool should = go.activeSelf_ && (!p || p->activeInHierarchy_);
  if (should && !go.activeInHierarchy_) Activate(go);
  else if (!should && go.activeInHierarchy_) Deactivate(go);
}

void World::Activate(GameObject& go) {
  go.activeInHierarchy_ = true;
  // Walked by index with the size reread, because Awake and OnEnable may add components and
  // reallocate the vector. A component added that way was already handled by AttachComponent, so
  // the checks below skip it.
  for (std::size_t i = 0; i < go.components_.size(); ++i) {
    if (!go.activeInHierarchy_) return;  // a callback deactivated it again
    Component& c = *go.components_[i];
    if (c.IsDead()) continue;
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
    }
    if (!c.IsDead() && c.enabled_ && !c.enabledEffective_ && go.activeInHierarchy_) EnableComponent(c);
  }
  for (std::size_t i = 0; i < go.children_.size(); ++i) {
    GameObject& ch = *go.children_[i];
    if (go.activeInHierarchy_ && ch.constructed_ && ch.activeSelf_ && !ch.activeInHierarchy_) Activate(ch);
  }
}

void World::Deactivate(GameObject& go) {
  go.activeInHierarchy_ = false;
  for (std::size_t i = 0; i < go.components_.size(); ++i) {
    Component& c = *go.components_[i];
    if (c.enabledEffective_) DisableComponent(c);
    // Comes after OnDisable, so a routine started from that callback is ended as well.
    routines_->StopAll(c);
  }
  for (std::size_t i = 0; i < go.children_.size(); ++i) {
    GameObject& ch = *go.children_[i];
    if (ch.activeInHierarchy_) Deactivate(ch);
  }
}

void World::OnComponentEnabledChanged(Component& c) {
  // For an inactive or unfinished object the new enabled_ value is merely kept; Activate reads it
  // later.
  if (c.IsDead() || !c.gameObject_->constructed_ || !c.gameObject_->activeInHierarchy_) return;
  if (c.enabled_ && !c.enabledEffective_) EnableComponent(c);
  else if (!c.enabled_ && c.enabledEffective_) DisableComponent(c);
}

void World::EnableComponent(Component& c) {
  NoteStructureChange();
  c.enabledEffective_ = true;
  // The slot is recorded before OnEnable runs, so a component that disables itself there can be
  // found by RemoveLive.
  if (c.frameCalls_) {
    c.liveSlot_ = live_.size();
    live_.push_back(&c);
  }
  if (!c.started_) QueueStart(c);
  c.OnEnable();
}

void World::DisableComponent(Component& c) {
  NoteStructureChange();
  c.enabledEffective_ = false;
  RemoveLive(c);
  c.OnDisable();
}

void World::QueueStart(Component& c) {
  // A component disabled and enabled again before its Start would otherwise be queued twice.
  if (c.startQueued_) return;
  c.startQueued_ = true;
  pendingStarts_.push_back(Ref<Component>(c));
}

void World::RemoveLive(Component& c) {
  if (c.liveSlot_ < live_.size() && live_[c.liveSlot_] == &c) {
    // The entry is blanked, not erased: erasing would shift later components away from their
    // liveSlot_ and disturb a walk over live_ in progress.
    live_[c.liveSlot_] = nullptr;
    liveHoles_ = true;
  }
  c.liveSlot_ = static_cast<std::size_t>(-1);
}

// Closes the holes while keeping the enabling order: [A, null, C] becomes [A, C] and C's liveSlot_
// goes from 2 to 1. Entries move, so this must not run during a walk over live_.
void World::CompactLive() {
  if (!liveHoles_) return;
  std::size_t j = 0;
  for (std::size_t i = 0; i < live_.size(); ++i) {
    if (!live_[i]) continue;
    live_[i]->liveSlot_ = j;
    live_[j++] = live_[i];
  }
  live_.resize(j);
  liveHoles_ = false;
}

std::size_t World::LiveComponentCount() const {
  return static_cast<std::size_t>(std::count_if(live_.begin(), live_.end(), [](Component* c) { return c; }));
}

void World::Destroy(Object& target) {
  if (target.IsDead() || target.IsDestroyRequested()) return;
  if (dynamic_cast<Transform*>(&target)) {
    log_.Error("Destroying the Transform is not allowed; destroy the object instead");
    return;
  }
  target.MarkDestroyRequested();
  NoteStructureChange();
  destroyRequested_ = true;
  pendingDestroys_.push_back(Ref<Object>(target));
}

// Climbs to the root, so a request on a grandparent also counts for this component.
// IsDestroyPending calls it only while destroyRequested_ is set, sparing the climb in ordinary
// frames.
bool World::DestroyRequestedOnPath(const Component& c) const {
  if (c.IsDestroyRequested()) return true;
  for (const GameObject* o = c.gameObject_; o; o = o->parent_)
    if (o->IsDestroyRequested()) return true;
  return false;
}

void World::DestroyImmediate(Object& target) {
  if (target.IsDead()) return;
  if (auto* go = dynamic_cast<GameObject*>(&target)) DestroyNow(*go);
  else if (auto* c = dynamic_cast<Component*>(&target)) DestroyComponentNow(*c);
}

void World::ProcessDestroys() {
  // OnDisable and OnDestroy may request further destructions; these land in the emptied queue and
  // are handled by the next round of the same call. A queued child whose parent went earlier in
  // the batch is skipped by the Ref test.
  while (!pendingDestroys_.empty()) {
    auto batch = std::move(pendingDestroys_);
    pendingDestroys_.clear();
    for (auto& r : batch)
      if (r) DestroyImmediate(*r);
  }
  destroyRequested_ = false;  // every request so far has taken effect
}

// The order matters: OnDisable, then OnDestroy for the whole tree, then marking dead, and only
// then unlinking and freeing. Callbacks thus run while the tree's objects are still linked and not
// yet marked dead. The reference is invalid on return.
void World::DestroyNow(GameObject& go) {
  if (go.activeInHierarchy_) Deactivate(go);
  CallDestroyHooks(go);
  MarkTreeDead(go);
  auto owned = DetachFromOwner(go);
  owned.reset();
}

void World::CallDestroyHooks(GameObject& go) {
  for (std::size_t i = 0; i < go.components_.size(); ++i) {
    Component& c = *go.components_[i];
    if (c.IsDead()) continue;
    // A component that never had Awake gets no OnDestroy, as with objects dropped from a failed
    // scene build.
    if (c.awoken_) c.OnDestroy();
    routines_->Forget(c);
  }
  for (std::size_t i = 0; i < go.children_.size(); ++i) CallDestroyHooks(*go.children_[i]);
}

void World::MarkTreeDead(GameObject& go) {
  NoteStructureChange();
  for (auto& c : go.components_) c->MarkDead();
  for (auto& ch : go.children_) MarkTreeDead(*ch);
  go.MarkDead();
}

void World::DestroyComponentNow(Component& c) {
  NoteStructureChange();
  if (dynamic_cast<Transform*>(&c)) return;
  GameObject& go = *c.gameObject_;
  if (c.enabledEffective_) DisableComponent(c);
  if (c.awoken_) c.OnDestroy();
  routines_->Forget(c);
  c.MarkDead();
  auto& list = go.components_;
  // Looked up only after the callbacks, which may have changed the list. Erasing frees the
  // component, so c must not be used afterwards.
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);
}

// Hands over ownership, or nullptr when the owner's list lacks the object. parent_ and scene_ keep
// their old values, so a caller that keeps the object must update them.
std::unique_ptr<GameObject> World::DetachFromOwner(GameObject& go) {
  NoteStructureChange();
  auto& list = go.parent_ ? go.parent_->children_ : go.scene_->roots_;
  // Searched from the end: whole scenes are torn down last object first, which is then
  // found at once (from the front, unloading n objects would cost n * n / 2 steps).
  auto it = std::find_if(list.rbegin(), list.rend(), [&](auto& p) { return p.get() == &go; });
  if (it == list.rend()) return nullptr;
  auto owned = std::move(*it);
  // A reverse iterator's base() lies one past its element: for B in [A, B, C] it.base() is C, and
  // stepping once more gives B.
  list.erase(std::next(it).base());
  return owned;
}

void World::DontDestroyOnLoad(GameObject& go) {
  if (go.parent_) {
    log_.Warning("DontDestroyOnLoad only works for root objects: " + go.GetName());
    return;
  }
  if (go.scene_ == persistent_.get()) return;
  auto owned = DetachFromOwner(go);
  if (!owned) return;
  go.scene_ = persistent_.get();
  persistent_->roots_.push_back(std::move(owned));
}

GameObject* World::FindGameObject(std::string_view name) const {
  std::vector<GameObject*> stack;
  for (Scene* s : LoadedScenes()) {
    // Pushed in reverse so that the stack yields them in list order: for roots [A, B], A and its
    // subtree are searched before B.
    for (auto it = s->roots_.rbegin(); it != s->roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      // Skips the whole subtree too, since its children are never pushed.
      if (!o->activeInHierarchy_ || o->IsDead()) continue;
      if (o->GetName() == name) return o;
      for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
  }
  return nullptr;
}

bool World::ReplaceLoadedScene(const std::string& name, int buildIndex, PreparedScene& prepared, std::string& error) {
  NoteStructureChange();
  // The old scene's objects are destroyed (OnDestroy runs) before the new ones exist.
  while (!active_->roots_.empty()) DestroyNow(*active_->roots_.back());
  ForEachSystem([&](WorldSystem& s) { s.OnSceneUnloaded(*this); });
  // Must precede Build, because CreateGameObject places new roots in active_.
  active_ = std::make_unique<Scene>(name, buildIndex);
  BeginConstruction();
  bool ok = false;
  try {
    ok = prepared.Build(*this, *active_, error);
  } catch (const std::exception& ex) {
    error = ex.what();
  }
  if (!ok) {
    // Nothing half-built survives: drop what the builder made, before any creation step.
    auto batch = std::move(constructed_);
    constructed_.clear();
    // Lowered by hand because EndConstruction would run the creation steps of the objects being
    // dropped.
    --constructionDepth_;
    for (auto& r : batch)
      if (r) DestroyNow(*r);
    while (!active_->roots_.empty()) DestroyNow(*active_->roots_.back());
    return false;
  }
  EndConstruction();
  time_.timeSinceLevelLoad = 0;
  ForEachSystem([&](WorldSystem& s) { s.OnSceneLoaded(*this); });
  // Listeners come last, after the creation steps and every system's OnSceneLoaded.
  sceneManager_->sceneLoaded.Invoke(*active_);
  return true;
}

}  // namespace engine
