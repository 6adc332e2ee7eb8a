#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

int SceneManager::GetBuildIndex(const std::string& name) const {
  auto it = std::find(buildList_.begin(), buildList_.end(), name);
  return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

bool SceneManager::LoadScene(const std::string& name) {
  if (name.empty()) {
    world_.GetLog().Error("Cannot load a scene without a name");
    return false;
  }
  pendingName_ = name;
  return true;
}

bool SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    world_.GetLog().Error("Cannot load scene with build index " + std::to_string(buildIndex));
    return false;
  }
  return LoadScene(buildList_[static_cast<std::size_t>(buildIndex)]);
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  async_.push_back({name, op, nullptr, world_.GetTime().frameCount});
  return op;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
  std::string error;
  auto prepared = source_ ? source_(name, error) : nullptr;
  if (!prepared) {
    world_.GetLog().Error("Cannot load scene " + name + ": " + (source_ ? error : "no scene source"));
    return false;
  }
  return Replace(name, std::move(prepared));
}

bool SceneManager::Replace(const std::string& name, std::unique_ptr<PreparedScene> prepared) {
  std::string error;
  if (!world_.ReplaceLoadedScene(name, GetBuildIndex(name), *prepared, error)) {
    world_.GetLog().Error("Cannot load scene " + name + ": " + error);
    return false;
  }
  return true;
}

void SceneManager::ProcessPendingLoads(std::int64_t frame) {
  if (!pendingName_.empty()) {
    std::string name = std::move(pendingName_);
    pendingName_.clear();
    LoadSceneNow(name);
  }
  if (async_.empty()) return;
  AsyncLoad& load = async_.front();
  if (!load.prepared) {
    if (frame <= load.requestedFrame) return;  // completes on a later frame
    std::string error;
    load.prepared = source_ ? source_(load.name, error) : nullptr;
    if (!load.prepared) {
      auto op = load.op;
      std::string name = load.name;
      async_.erase(async_.begin());
      world_.GetLog().Error("Cannot load scene " + name + ": " + (source_ ? error : "no scene source"));
      op->Fail(error);
      return;
    }
    load.op->progress = 0.9f;
  }
  if (!load.op->allowSceneActivation) return;
  auto op = load.op;
  auto prepared = std::move(load.prepared);
  std::string name = load.name;
  async_.erase(async_.begin());
  if (Replace(name, std::move(prepared))) op->Finish();
  else op->Fail("scene " + name + " failed to build");
}

Scene* SceneManager::GetActiveScene() const { return world_.GetActiveScene(); }

std::string SceneManager::GetActiveSceneName() const {
  Scene* s = world_.GetActiveScene();
  return s ? s->GetName() : std::string();
}

}  // namespace engine
