/*
 * Keeps the object tree's ownership and order: a GameObject holds its components and children
 * through unique_ptr, while a root sits in its scene's list. Changes to activity, components and
 * parents update the local links before notifying the World, so it sees the finished state. Only
 * roots store a scene, so lookups climb the parents to reach it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world) { SetName(std::move(name)); }

GameObject::~GameObject() {
  // Children first, then components in reverse order of adding; the Transform last.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

Scene* GameObject::GetScene() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->OnActiveChanged(*this);
}

Component& GameObject::AddComponent(std::unique_ptr<Component> c) {
  Component& ref = *c;
  c->gameObject_ = this;
  components_.push_back(std::move(c));
  world_->AttachComponent(*this, ref);
  return ref;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
  Transform* old = transform_;
  t->gameObject_ = this;
  if (old) {
    t->ownChanges_ = old->ownChanges_;  // change counts below it must not drop
    t->SetLocalPosition(old->GetLocalPosition());
    t->SetLocalRotation(old->GetLocalRotation());
    t->SetLocalScale(old->GetLocalScale());
  }
  // Swapping in place keeps the Transform's position in the list; without an old one, the new one
  // goes to the front.
  auto it = std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == old; });
  transform_ = t.get();
  if (it != components_.end()) {
    (*it)->MarkDead();
    *it = std::move(t);
  } else {
    components_.insert(components_.begin(), std::move(t));
  }
  world_->AttachComponent(*this, *transform_);
}

GameObject* GameObject::GetChild(int i) const {
  if (i < 0 || i >= static_cast<int>(children_.size())) return nullptr;
  return children_[static_cast<std::size_t>(i)].get();
}

// Takes one name per pass: "Arm/Hand" first matches child "Arm", then looks for "Hand" below it.
// Empty parts are skipped, so "Arm//Hand" gives the same result, and an empty path returns nullptr
// rather than this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty()) continue;
    const GameObject* next = nullptr;
    for (auto& ch : cur->children_)
      if (!ch->IsDead() && ch->GetName() == part) { next = ch.get(); break; }
    cur = next;
  }
  return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

// Needs a parent or a scene; callers check for both being null first.
std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
  if (parent_) return parent_->children_;
  return scene_->roots_;
}

int GameObject::GetSiblingIndex() const {
  if (!parent_ && !scene_) return 0;
  auto& list = SiblingList();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_ && !scene_) return;
  auto& list = SiblingList();
  int cur = GetSiblingIndex();
  // The index is the final position, counted after removal: in A, B, C, moving A to 9 clamps to 2
  // and gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (cur == index) return;
  world_->NoteStructureChange();
  auto mine = std::move(list[static_cast<std::size_t>(cur)]);
  list.erase(list.begin() + cur);
  list.insert(list.begin() + index, std::move(mine));
}

void GameObject::Reparent(GameObject* parent) {
  // A root already in a scene stays put, but an object with neither parent nor scene goes on to
  // get one.
  if (parent == parent_ && (parent || scene_)) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // never under its own descendant
  // Looked up before detaching, while the parent links still lead to the current root.
  Scene* targetScene = parent ? nullptr : GetScene();
  if (!targetScene) targetScene = world_->GetActiveScene();
  auto owned = world_->DetachFromOwner(*this);
  if (!owned) return;
  parent_ = parent;
  if (parent) {
    scene_ = nullptr;
    parent->children_.push_back(std::move(owned));
  } else {
    scene_ = targetScene;
    targetScene->roots_.push_back(std::move(owned));
  }
  world_->OnActiveChanged(*this);
}

}  // namespace engine
