#pragma once
// Scene: a loaded scene, owning its root objects.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  ~Scene();
  [[nodiscard]] const std::string& GetName() const { return name_; }
  /// Position in the build list, -1 for scenes outside it (the survivors' scene).
  [[nodiscard]] int GetBuildIndex() const { return buildIndex_; }
  [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
  [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;
  [[nodiscard]] bool IsLoaded() const { return loaded_; }

 private:
  friend class World;
  friend class GameObject;
  std::string name_;
  int buildIndex_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
