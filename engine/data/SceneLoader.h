#pragma once
// SceneLoader: reads scene, template and data-asset files (JSON, see the
// design's data-file section) strictly — a malformed file, an unknown type or
// field, a wrong value type or a dangling reference is an error naming the
// file, the object id and the field, and nothing is half-built.
//
// Object entry: {"id": 1, "name": "Mouse", "active": true, "layer": 0,
//   "tag": "Player", "position": [x, y, z], "rotation": z-degrees | [x, y, z]
//   (Euler degrees) | {"quaternion": [x, y, z, w]}, "scale": [x, y, z],
//   "components": [{"type": "SpriteRenderer", "id": 2, "enabled": true,
//   "<field>": value, ...}], "children": [...]}
// or {"template": "Waypoint", ...overrides} for an instance of a template.
// Scene file: {"objects": [...]}. Template file: {"object": {...}}.
// Data asset file: {"type": "SceneSettingAsset", "<field>": value, ...}.
#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/data/LoadContext.h"

namespace engine {

class World;
class GameObject;
class Scene;
class Asset;
class Transform;

class SceneLoader {
 public:
  explicit SceneLoader(World& world);

  /// Reads "<content>/Scenes/<name>.json" for SceneManager::SetSource.
  [[nodiscard]] std::unique_ptr<PreparedScene> Prepare(const std::string& name, std::string& error) const;
  /// Parses and checks a JSON text; throws LoadError naming `file`.
  [[nodiscard]] static Json ParseFile(const std::string& file);

  /// Builds objects from a scene document into `scene` (world in construction mode).
  void BuildScene(const Json& doc, const std::string& file, Scene& scene) const;
  /// Builds one object entry (template root) under `parent` or as a root of the active scene.
  GameObject& BuildObject(const Json& entry, const std::string& file, Transform* parent) const;
  /// Builds a data asset from its document (type and fields).
  [[nodiscard]] std::unique_ptr<Asset> BuildAsset(const Json& doc, const std::string& file) const;
  /// Checks every field of a document without creating objects (the linter).
  void Check(const Json& doc, const std::string& file) const;

 private:
  World& world_;
};

}  // namespace engine
