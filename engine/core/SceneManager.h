#pragma once
// SceneManager: the build list and scene loads. A load replaces the loaded
// scene at the end of the frame (see World.h, step 8); an async load prepares
// the scene on a later frame and, while its activation is held back, waits
// at progress 0.9.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace engine {

class World;
class Scene;

/// A scene read and checked, ready to be built into a fresh Scene.
class PreparedScene {
 public:
  virtual ~PreparedScene() = default;
  /// Creates the objects (the world is in construction mode). False with `error` on failure.
  virtual bool Build(World& world, Scene& scene, std::string& error) = 0;
};

/// Reads a scene by name; nullptr with `error` when it does not exist or is malformed.
using SceneSource = std::function<std::unique_ptr<PreparedScene>(const std::string& name, std::string& error)>;

class SceneManager {
 public:
  explicit SceneManager(World& world) : world_(world) {}

  void SetBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
  [[nodiscard]] const std::vector<std::string>& BuildList() const { return buildList_; }
  /// Index of a scene in the build list, -1 when absent.
  [[nodiscard]] int GetBuildIndex(const std::string& name) const;
  void SetSource(SceneSource source) { source_ = std::move(source); }

  /// Replaces the loaded scene at the end of this frame. False (and a log line) for an unknown index.
  bool LoadScene(const std::string& name);
  bool LoadScene(int buildIndex);
  /// Prepares on a later frame; activation waits for allowSceneActivation.
  AsyncOperationPtr LoadSceneAsync(const std::string& name);
  /// Loads now, outside the frame (start-up and tests). False with a log line on failure.
  bool LoadSceneNow(const std::string& name);

  [[nodiscard]] Scene* GetActiveScene() const;
  [[nodiscard]] std::string GetActiveSceneName() const;
  [[nodiscard]] bool IsLoadPending() const { return !pendingName_.empty() || !async_.empty(); }

  /// Fires after a new scene's creation steps, with it active, before its first frame.
  Event<Scene&> sceneLoaded;

  /// Called by the world at the end of every frame.
  void ProcessPendingLoads(std::int64_t frame);

 private:
  struct AsyncLoad {
    std::string name;
    AsyncOperationPtr op;
    std::unique_ptr<PreparedScene> prepared;
    std::int64_t requestedFrame;
  };
  bool Replace(const std::string& name, std::unique_ptr<PreparedScene> prepared);

  World& world_;
  std::vector<std::string> buildList_;
  SceneSource source_;
  std::string pendingName_;
  std::vector<AsyncLoad> async_;
};

}  // namespace engine
