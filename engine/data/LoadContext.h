#pragma once
// LoadContext: what a field reader needs while a file is being loaded —
// reference resolution, asset loading, deferred fix-ups and error context.
// Readers throw LoadError; the loader adds the file, object id and field.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Object;
class Asset;
class TypeRegistry;
class Resources;

using Json = nlohmann::json;

struct LoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Objects outside a copied hierarchy that the copy refers to, by instance id: a clone
/// writes such a reference as {"live": id} and reads it back through this table.
using InstanceTable = std::unordered_map<std::uint64_t, Ref<Object>>;

class LoadContext {
 public:
  LoadContext(TypeRegistry& registry, Resources* resources) : registry_(registry), resources_(resources) {}
  virtual ~LoadContext() = default;

  [[nodiscard]] TypeRegistry& Registry() const { return registry_; }
  [[nodiscard]] Resources* GetResources() const { return resources_; }

  /// The object or component with this file-local id; throws when absent.
  virtual Object* ResolveRef(long long id) = 0;
  /// A running object by instance id ({"live": id}, only in clones); throws when this
  /// context has no such table (every file) or the id is not in it. Null once it is destroyed.
  virtual Object* ResolveInstance(std::uint64_t id);
  /// An asset by resource path; throws when it cannot be loaded.
  Asset* LoadAsset(const std::string& path, std::type_index type);

  /// Runs after every object of the file exists (references to later objects).
  void Defer(std::function<void()> fixup) { deferred_.push_back(std::move(fixup)); }
  void RunDeferred();

  std::string file;        ///< for error messages
  long long objectId = -1; ///< object being read, -1 outside objects
  std::string field;       ///< field being read

 private:
  TypeRegistry& registry_;
  Resources* resources_;
  std::vector<std::function<void()>> deferred_;
};

/// Writes fields back out (cloning objects, saving assets).
class SaveContext {
 public:
  explicit SaveContext(TypeRegistry& registry) : registry_(registry) {}
  virtual ~SaveContext() = default;
  [[nodiscard]] TypeRegistry& Registry() const { return registry_; }
  /// Encodes a reference to a live object (or null).
  virtual Json EncodeRef(const Object* target) = 0;

 private:
  TypeRegistry& registry_;
};

}  // namespace engine
