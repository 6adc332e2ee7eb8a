#pragma once
// Resources: loads assets by resource path (no extension) from the content
// roots — JSON data assets and templates, and whatever other modules register
// a loader for (sprites from PNG, clips from WAV/OGG, fonts). One shared
// instance per path for the whole run: a data asset changed in one scene is
// the one the next scene reads, and destroying scene objects never frees it.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/data/Asset.h"

namespace engine {

class World;
class GameObject;
class Transform;
class Template;
class TypeRegistry;
class SceneLoader;

/// Completes on a later frame with the asset, or with `asset` empty and failed set.
class ResourceRequest : public AsyncOperation {
 public:
  Ref<Asset> asset;
  std::string path;
};
using ResourceRequestPtr = std::shared_ptr<ResourceRequest>;

class Resources : public WorldSystem {
 public:
  /// Builds an asset of a type from a file; nullptr with `error` on failure.
  using Loader = std::function<std::unique_ptr<Asset>(const std::string& file, std::string& error)>;

  /// `roots`: folders searched for resources; `scenesFolder`: where scene files live.
  Resources(World& world, TypeRegistry& registry, std::vector<std::string> roots, std::string scenesFolder = {});
  ~Resources() override;

  /// Folders searched in order for "<root>/<path>.<ext>" (the content folder and the baked art).
  void AddRoot(std::string root) { roots_.push_back(std::move(root)); }
  [[nodiscard]] const std::vector<std::string>& Roots() const { return roots_; }
  /// Registers how files with this extension become assets of `type` (or of any type when `type` is void).
  void RegisterLoader(std::type_index type, std::string extension, Loader loader);

  /// The shared asset at `path` of the given type; nullptr (and a log line) when it cannot be loaded.
  Asset* Load(const std::string& path, std::type_index type);
  template <class T>
  T* Load(const std::string& path) { return dynamic_cast<T*>(Load(path, typeid(T))); }
  /// Same as Load, without writing to the log (callers that report their own error).
  Asset* TryLoad(const std::string& path, std::type_index type, std::string& error);
  /// Loads on a later frame (the request completes in the next frame's update pass).
  ResourceRequestPtr LoadAsync(const std::string& path, std::type_index type);
  template <class T>
  ResourceRequestPtr LoadAsync(const std::string& path) { return LoadAsync(path, typeid(T)); }
  /// Every asset of the type inside `folder` and its subfolders, sorted by path ("Tabs/a",
  /// "Tabs/b", "Tabs/layouts/c"); files of other types are skipped.
  std::vector<Asset*> LoadAll(const std::string& folder, std::type_index type);
  /// Half-size pictures: a picture is looked up as "<path>@half.png" first (the bake writes
  /// one beside every picture), then as "<path>.png". Set before the pictures load: one
  /// already loaded stays at the size it has.
  void SetHalfSizePictures(bool on) { halfSizePictures_ = on; }
  [[nodiscard]] bool HalfSizePictures() const { return halfSizePictures_; }
  /// The file name part that marks the half-size copy of a picture.
  static constexpr const char* kHalfSizeMark = "@half";

  /// First existing file "<root>/<path>.<ext>" for one of the extensions; empty when none.
  [[nodiscard]] std::string FindFile(const std::string& path, const std::vector<std::string>& extensions) const;

  /// Creates a copy of a template, placed as authored (local to `parent`), with its creation
  /// steps run at once; nullptr (and a log line) on failure — nothing half-built remains.
  GameObject* Instantiate(const std::string& templatePath, Transform* parent = nullptr);
  /// The same, placed at a world position and rotation.
  GameObject* Instantiate(const std::string& templatePath, Vector3 position, Quaternion rotation,
                          Transform* parent = nullptr);
  GameObject* Instantiate(Template& t, Transform* parent = nullptr);
  GameObject* Instantiate(Template& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
  /// Copies a live object (children and registered component fields); references into the
  /// original's hierarchy point into the copy. Listeners added by code are not copied.
  GameObject* Instantiate(GameObject& original, Transform* parent = nullptr);
  GameObject* Instantiate(GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
  /// For a caller that needs a component of type T on the copy's root: that component, or
  /// nullptr with a log line naming the template and the type when the root has none (the
  /// copy is then removed before any of its creation steps ran).
  template <class T>
  T* Instantiate(const std::string& templatePath, Transform* parent = nullptr) {
    return Checked<T>(LoadTemplate(templatePath), parent, nullptr);
  }
  template <class T>
  T* Instantiate(const std::string& templatePath, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    const Placement placement{position, rotation};
    return Checked<T>(LoadTemplate(templatePath), parent, &placement);
  }
  template <class T>
  T* Instantiate(Template& t, Transform* parent = nullptr) {
    return Checked<T>(&t, parent, nullptr);
  }

  /// The loader of scene, template and asset files.
  [[nodiscard]] SceneLoader& GetSceneLoader() { return *loader_; }

  void OnInput(World& world) override;  // completes async requests of earlier frames
  /// A scene change begins: from here on, what is asked for counts as used by the new scene.
  void OnSceneUnloaded(World& world) override;
  /// Tells every asset whether the new scene uses it (Asset::OnSceneChanged).
  void OnSceneLoaded(World& world) override;
  /// Whether the asset at a cache key (its file) was asked for since the last scene change began.
  [[nodiscard]] bool UsedByScene(const Asset& asset) const;
  /// Every loaded asset gets OnUnloaded, the latest loaded first.
  void OnTeardown(World& world) override;

 private:
  struct Pending {
    ResourceRequestPtr request;
    std::type_index type;
    std::int64_t frame;
  };
  Asset* LoadFile(const std::string& path, const std::string& file, std::type_index type, std::string& error);
  [[nodiscard]] std::vector<std::pair<std::string, const Loader*>> Candidates(const std::string& path,
                                                                             std::type_index type) const;
  struct Placement {
    Vector3 position;
    Quaternion rotation;
  };
  /// What the copy's root must carry: the type's name (for the log) and the test.
  struct RootCheck {
    std::type_index type;
    std::function<bool(const GameObject&)> has;
  };
  GameObject* Place(GameObject* go, Vector3 position, Quaternion rotation);
  GameObject* Build(Template& t, Transform* parent, const Placement* placement, const RootCheck* check = nullptr);
  Template* LoadTemplate(const std::string& path);
  /// The registered name of a type, else its C++ name.
  [[nodiscard]] std::string TypeName(std::type_index type) const;
  template <class T>
  T* Checked(Template* t, Transform* parent, const Placement* placement) {
    if (!t) return nullptr;
    const RootCheck check{typeid(T), [](const GameObject& go) { return go.GetComponent<T>() != nullptr; }};
    GameObject* go = Build(*t, parent, placement, &check);
    return go ? go->GetComponent<T>() : nullptr;
  }
  /// A one-off template that copies a live hierarchy.
  std::unique_ptr<Template> TemplateOf(const GameObject& original);

  /// Marks an asset (and what it refers to) as used in this scene change; an asset asked
  /// for while another is loading becomes one of that asset's references.
  void NoteUse(const std::string& file);
  void MarkUsed(const std::string& file);
  struct Use {
    std::uint64_t change = 0;         ///< the last scene change it was used in
    std::vector<std::string> refers;  ///< files of the assets it asked for while it loaded
  };

  World& world_;
  std::unique_ptr<SceneLoader> loader_;
  std::unordered_map<std::string, Use> use_;  ///< by cache key
  std::vector<std::string> loading_;          ///< files being loaded, innermost last
  std::uint64_t change_ = 0;
  std::vector<std::string> roots_;
  std::unordered_map<std::string, std::unique_ptr<Asset>> cache_;
  std::vector<Asset*> loadOrder_;  ///< the cache's assets in the order they were loaded
  bool tornDown_ = false;
  bool halfSizePictures_ = false;
  std::vector<std::pair<std::type_index, std::pair<std::string, Loader>>> loaders_;
  std::vector<Pending> pending_;
};

}  // namespace engine
