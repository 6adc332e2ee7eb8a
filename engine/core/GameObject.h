#pragma once
// GameObject: a scene object. It owns its components (the first is always its
// Transform) and its child objects; its scene owns it when it has no parent.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;
class World;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  [[nodiscard]] World& GetWorld() const { return *world_; }
  /// The scene that holds this object's root.
  [[nodiscard]] Scene* GetScene() const;
  [[nodiscard]] Transform& GetTransform() const { return *transform_; }

  [[nodiscard]] bool IsActiveSelf() const { return activeSelf_; }
  [[nodiscard]] bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  /// Activates or deactivates; OnEnable / OnDisable run at once on the affected components.
  void SetActive(bool active);

  int layer = 0;          ///< 0..31, used by cameras' culling masks and physics masks
  std::string tag = "Untagged";
  [[nodiscard]] bool CompareTag(std::string_view t) const { return tag == t; }

  /// Adds a component; Awake and OnEnable run at once when the object is active.
  template <class T, class... A>
  T& AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    AddComponent(std::unique_ptr<Component>(std::move(c)));
    return ref;
  }
  Component& AddComponent(std::unique_ptr<Component> c);
  /// Replaces the Transform by a subclass (a UI rectangle), keeping its local placement.
  template <class T>
  T& ReplaceTransform() {
    auto t = std::make_unique<T>();
    T& ref = *t;
    ReplaceTransform(std::unique_ptr<Transform>(std::move(t)));
    return ref;
  }
  void ReplaceTransform(std::unique_ptr<Transform> t);

  /// First component of type T (or derived), skipping destroyed ones. Valid until the end of the call.
  template <class T>
  [[nodiscard]] T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDead()) return t;
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDead()) out.push_back(t);
    return out;
  }
  /// This object first, then its descendants depth-first; inactive ones only when asked.
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  /// This object, then its parents.
  template <class T>
  [[nodiscard]] T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Hierarchy (also reachable through Transform).
  [[nodiscard]] GameObject* GetParent() const { return parent_; }
  [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  [[nodiscard]] int GetChildCount() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] GameObject* GetChild(int i) const;
  /// Child by name, or by a relative path of names separated by '/'.
  [[nodiscard]] GameObject* Find(std::string_view path) const;
  [[nodiscard]] int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  /// Moves this object under `parent` (nullptr: a root of its scene). Placement is
  /// handled by Transform::SetParent; this only moves ownership.
  void Reparent(GameObject* parent);

 private:
  friend class World;
  friend class Transform;
  GameObject(World& world, std::string name);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto& ch : children_) ch->CollectInChildren(out, includeInactive);
  }
  std::vector<std::unique_ptr<GameObject>>& SiblingList() const;

  World* world_;
  Scene* scene_ = nullptr;  ///< set on roots; children ask their root
  GameObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool constructed_ = false;  ///< false while a loader is still filling it in
};

}  // namespace engine

namespace engine {
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
}  // namespace engine
