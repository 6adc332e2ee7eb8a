#pragma once
// Object: the base of everything the engine can refer to by Ref<T> — scene
// objects, components and loaded assets. An Object's life token empties when
// it is destroyed, which is how every Ref learns that its target is gone.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Name of the object (for components: the name of their scene object).
  [[nodiscard]] virtual const std::string& GetName() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  /// Unique for the whole run, never reused.
  [[nodiscard]] std::uint64_t GetInstanceID() const { return id_; }
  /// True once the object has been destroyed (its Refs read as empty).
  [[nodiscard]] bool IsDead() const { return !*life_; }
  /// True when Destroy was asked for, even before it takes effect.
  [[nodiscard]] bool IsDestroyRequested() const { return destroyRequested_; }

  /// Shared token read by Ref<T>; holds this object until it dies, then null.
  [[nodiscard]] const std::shared_ptr<Object*>& LifeToken() const { return life_; }

 protected:
  /// Empties every Ref to this object. Called by the engine when destruction takes effect.
  void MarkDead() { *life_ = nullptr; }
  void MarkDestroyRequested() { destroyRequested_ = true; }
  friend class World;

 private:
  std::shared_ptr<Object*> life_;
  std::uint64_t id_;
  std::string name_;
  bool destroyRequested_ = false;
};

}  // namespace engine
