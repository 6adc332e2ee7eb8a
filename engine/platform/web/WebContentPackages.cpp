#include "engine/platform/web/WebContentPackages.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <memory>

namespace {

// 0: the scene's content is here (or it has no package); 1: arriving, `progress` (0..1)
// written; 2: the package could not be fetched.
// clang-format off
EM_JS(int, NibbletPollPackage, (const char* scene, float* progress), {
  var packages = Module['nibbletPackages'];
  if (!packages) return 0;
  var state = packages.fetch(UTF8ToString(scene));
  HEAPF32[progress >> 2] = state.progress;
  return state.code;
});
// clang-format on

}  // namespace

namespace engine {

AsyncOperationPtr WebContentPackages::Fetch(const std::string& scene) {
  if (auto it = pending_.find(scene); it != pending_.end()) return it->second;
  auto op = std::make_shared<AsyncOperation>();
  if (!Poll(scene, *op)) pending_[scene] = op;
  return op;
}

void WebContentPackages::OnInput(World&) {
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (Poll(it->first, *it->second))
      it = pending_.erase(it);
    else
      ++it;
  }
}

bool WebContentPackages::Poll(const std::string& scene, AsyncOperation& op) {
  float progress = 0;
  switch (NibbletPollPackage(scene.c_str(), &progress)) {
    case 0: op.Finish(); return true;
    case 2: op.Fail("the package of \"" + scene + "\" could not be fetched"); return true;
    default: op.progress = progress; return false;
  }
}

}  // namespace engine
#endif
