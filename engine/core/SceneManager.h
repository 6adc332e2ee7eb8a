#pragma once
// SceneManager: the build list and scene loads. A load replaces the loaded
// scene at the end of the frame (see World.h, step 8); an async load prepares
// the scene on a later frame and, while its activation is held back, waits
// at progress 0.9.
#include <functional>
#include <memory>
#include <optional>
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

  /// Once a build list is set, only the scenes it names can be loaded by name; without one
  /// (worlds that tests build in code) any scene the source knows loads.
  void SetBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
  [[nodiscard]] const std::vector<std::string>& BuildList() const { return buildList_; }
  /// Index of a scene in the build list, -1 when absent.
  [[nodiscard]] int GetBuildIndex(const std::string& name) const;
  /// Whether a load of this name may go ahead; false with the reason a player or author reads
  /// ("no scene named ..."), the same for a scene that does not exist and one left off the list.
  [[nodiscard]] bool IsLoadable(const std::string& name, std::string& error) const;
  void SetSource(SceneSource source) { source_ = std::move(source); }

  /// Replaces the loaded scene at the end of this frame. False (and a log line) for an unknown index.
  bool LoadScene(const std::string& name);
  bool LoadScene(int buildIndex);
  /// Prepares on a later frame; activation waits for allowSceneActivation.
  AsyncOperationPtr LoadSceneAsync(const std::string& name);
  /// Loads now, outside the frame (start-up and tests). False with a log line on failure.
  bool LoadSceneNow(const std::string& name);
  /// A scene built in code (an error screen), outside the build list: replaces the loaded
  /// scene at the end of this frame, or now. False (and a log line) when it fails to build.
  void LoadScene(const std::string& name, std::unique_ptr<PreparedScene> prepared);
  bool LoadSceneNow(const std::string& name, PreparedScene& prepared);

  [[nodiscard]] Scene* GetActiveScene() const;
  [[nodiscard]] std::string GetActiveSceneName() const;
  [[nodiscard]] bool IsLoadPending() const { return pending_.has_value() || !async_.empty(); }

  /// Fires after a new scene's creation steps, with it active, before its first frame.
  Event<Scene&> sceneLoaded;
  /// Fires when a requested load (by name, by index, or async) is refused or fails: the name and
  /// the reason. The loaded scene, if any, stays.
  Event<const std::string&, const std::string&> sceneLoadFailed;

  /// Called by the world at the end of every frame.
  void ProcessPendingLoads(std::int64_t frame);

 private:
  struct AsyncLoad {
    std::string name;
    AsyncOperationPtr op;
    std::unique_ptr<PreparedScene> prepared;
    std::int64_t requestedFrame;
  };
  bool Replace(const std::string& name, PreparedScene& prepared);
  /// Reads a scene through the source after the build-list check; nullptr with `error`.
  std::unique_ptr<PreparedScene> Read(const std::string& name, std::string& error) const;
  /// Logs a failed load and tells the listeners.
  void Fail(const std::string& name, const std::string& error);

  World& world_;
  std::vector<std::string> buildList_;
  SceneSource source_;
  struct PendingLoad {
    std::string name;
    std::unique_ptr<PreparedScene> prepared;  ///< null: read by name through the source
  };
  std::optional<PendingLoad> pending_;
  std::vector<AsyncLoad> async_;
};

}  // namespace engine
