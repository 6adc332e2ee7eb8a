#pragma once
// SceneLoader: reads scene, template and data-asset files (JSON, see the
// design's data-file section) strictly — a malformed file, an unknown type or
// field, a wrong value type or a dangling reference is an error naming the
// file, the object id and the field, and nothing is half-built.
//
// Object entry: {"id": 1, "name": "Mouse", "active": true, "layer": 0,
//   "tag": "Player", "position": [x, y, z], "rotation": z-degrees | [x, y, z]
//   (Euler degrees) | {"quaternion": [x, y, z, w]}, "scale": [x, y, z] | s,
//   "components": [{"type": "SpriteRenderer", "id": 2, "enabled": true,
//   "<field>": value, ...}], "children": [...]}
// A field named like an entry key ("type", "enabled") is set through its alias
// (Image: "imageType"). References to running objects ({"live": id}) exist only
// in clones and are a load error in a file.
// An entry {"template": "Waypoint", ...} instantiates a template and applies
// the entry's placement, components (fields of a component of the same type
// are overridden, others added) and children on top. Keys starting with "_"
// are comments. Templates that include each other, objects nested deeper than
// 64 levels and values nested deeper than 256 are load errors.
// Scene file: {"objects": [...]}. Template file: {"object": {...}}.
// Data asset file: {"type": "SceneSettingAsset", "<field>": value, ...}.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/data/LoadContext.h"

namespace engine {

class World;
class GameObject;
class Scene;
class Asset;
class Transform;
class Component;
class Resources;
class TypeRegistry;

class SceneLoader {
 public:
  SceneLoader(TypeRegistry& registry, Resources& resources, std::string scenesFolder);

  /// Reads and checks "<scenes folder>/<name>.json" for SceneManager::SetSource.
  [[nodiscard]] std::unique_ptr<PreparedScene> Prepare(const std::string& name, std::string& error);
  /// Reads a JSON file; throws LoadError naming the file.
  [[nodiscard]] static Json ParseFile(const std::string& file);

  /// Builds the objects of a scene document into `world`'s active scene (world constructing).
  void BuildScene(World& world, const Json& doc, const std::string& file);
  /// Builds one object entry under `parent` (or as a root of the active scene), world constructing.
  /// On a LoadError the partly built object is destroyed before the error propagates.
  /// `instances`: a clone's outside targets ({"live": id}); without it such a reference is an error.
  GameObject& BuildObject(World& world, const Json& entry, const std::string& file, Transform* parent,
                          const InstanceTable* instances = nullptr);
  /// Builds a data asset from its document ("type" and fields).
  [[nodiscard]] std::unique_ptr<Asset> BuildAsset(const Json& doc, const std::string& file);
  /// Checks a scene or template document by building it into a scratch world; throws LoadError.
  void Check(const Json& doc, const std::string& file);
  /// Encodes a live hierarchy as an object entry (cloning); references to objects outside it
  /// are written as {"live": instance id} and their targets added to `outside`.
  [[nodiscard]] Json Encode(const GameObject& root, InstanceTable& outside);

  [[nodiscard]] const std::string& ScenesFolder() const { return scenesFolder_; }

 private:
  class FileContext;
  GameObject& BuildEntry(World& world, const Json& entry, FileContext& ctx, Transform* parent);
  void ApplyPlacement(GameObject& go, const Json& entry, FileContext& ctx);
  /// `inherited`: the components the object had before its list (a template's); an entry
  /// edits the first of its type and takes it from the list.
  void BuildComponent(GameObject& go, const Json& entry, FileContext& ctx, std::vector<Component*>& inherited);
  void ReadFields(void* instance, const struct TypeInfo& type, const Json& entry, FileContext& ctx,
                  const std::vector<std::string>& reserved);

  TypeRegistry& registry_;
  Resources& resources_;
  std::string scenesFolder_;
  /// Templates being included right now, outermost first (a template met again is a cycle).
  std::vector<std::string> templateChain_;
  int depth_ = 0;  ///< object entries being built right now, across nested template loads
};

}  // namespace engine
