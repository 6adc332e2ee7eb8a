#pragma once
// WebContentPackages: ContentPackages in a browser. The page's runtime (WebRuntime.js) reads
// the list of packages (packages.json: scene -> loader script and data file) before the game
// starts and fetches a package when asked; each frame this system reads how far every fetch
// has come and finishes or fails its operation. Compiled for the web only.
#ifdef __EMSCRIPTEN__
#include <string>
#include <unordered_map>

#include "engine/platform/ContentPackages.h"

namespace engine {

class WebContentPackages : public ContentPackages {
 public:
  AsyncOperationPtr Fetch(const std::string& scene) override;
  void OnInput(World&) override;

 private:
  /// Reads the page's state of `scene`'s fetch into `op`; true once `op` has ended.
  static bool Poll(const std::string& scene, AsyncOperation& op);

  std::unordered_map<std::string, AsyncOperationPtr> pending_;
};

}  // namespace engine
#endif
