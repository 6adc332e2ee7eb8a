#pragma once
// Asset: a loaded resource (data asset, sprite, clip, font, template...). The
// Resources cache owns every asset for the whole run; scene objects refer to
// them by Ref and never free them.
#include <cstdint>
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
  /// After each scene load, first for every asset that the new scene asked for (itself or
  /// through an asset that refers to it) since the old scene's objects went, then for every
  /// other. An asset whose memory can be read again (a picture) lets it go when unused;
  /// `change` counts scene changes, so assets that share memory can tell what another kept.
  /// The asset itself stays: the next scene that asks gets the same instance.
  virtual void OnSceneChanged(bool /*used*/, std::uint64_t /*change*/) {}
  /// Each time Resources hands out the asset again from its cache: one that let memory
  /// go may take it back here, before its caller uses it.
  virtual void OnRequested() {}

  /// Resource path without extension ("Settings/forest"), as loaded.
  [[nodiscard]] const std::string& GetPath() const { return path_; }
  void SetPath(std::string p) { path_ = std::move(p); }

 private:
  std::string path_;
};

}  // namespace engine
