#pragma once
// ContentPackages: content that arrives while the game runs. A browser page starts with the
// menu and the first habitat; each later habitat comes in a package of its own, fetched the
// first time the player goes there. Where this system is absent (the desktop), all content
// is there from the start and nothing waits. A backend adds its own and exposes it under
// this type (World::ExposeSystemAs).
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class ContentPackages : public WorldSystem {
 public:
  /// Starts fetching what scene `scene` needs unless it is here or already on its way. The
  /// operation's progress follows the download; it finishes when the content is in place
  /// (at once for a scene that needs nothing) and fails when it cannot be fetched.
  virtual AsyncOperationPtr Fetch(const std::string& scene) = 0;
};

}  // namespace engine
