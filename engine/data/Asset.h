#pragma once
// Asset: a loaded resource (data asset, sprite, clip, font, template...). The
// Resources cache owns every asset for the whole run; scene objects refer to
// them by Ref and never free them.
#include <string>

#include "engine/core/Object.h"

namespace engine {

class World;

class Asset : public Object {
 public:
  /// Once, when Resources first loads it, its fields read: where an asset subscribes to the world.
  virtual void OnLoaded(World&) {}
  /// Once, at world teardown: after the scene objects are destroyed, before the world's systems.
  virtual void OnUnloaded() {}

  /// Resource path without extension ("Settings/forest"), as loaded.
  [[nodiscard]] const std::string& GetPath() const { return path_; }
  void SetPath(std::string p) { path_ = std::move(p); }

 private:
  std::string path_;
};

}  // namespace engine
