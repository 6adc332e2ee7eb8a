/*
 * Turns asset lookups that fail into a LoadError and runs the queued fix-ups in the order they
 * were added.
 */
#include "engine/data/LoadContext.h"

#include "engine/data/Resources.h"

namespace engine {

Asset* LoadContext::LoadAsset(const std::string& path, std::type_index type) {
  if (!resources_) throw LoadError("asset " + path + " cannot be loaded here (no resources)");
  std::string error;
  Asset* a = resources_->TryLoad(path, type, error);
  if (!a) throw LoadError("cannot load asset " + path + (error.empty() ? "" : ": " + error));
  return a;
}

Object* LoadContext::ResolveInstance(std::uint64_t) {
  throw LoadError("a \"live\" reference names a running object and cannot be read from a file");
}

void LoadContext::RunDeferred() {
  // Fix-ups may add fix-ups (an event bound inside a referenced struct).
  for (std::size_t i = 0; i < deferred_.size(); ++i) {
    // Moved out first because fn may call Defer, and growing the vector would otherwise move the
    // function while it is running.
    auto fn = std::move(deferred_[i]);
    fn();
  }
  deferred_.clear();
}

}  // namespace engine
