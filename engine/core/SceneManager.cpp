/*
 * Decides when a scene load happens and reports the ones that fail. LoadScene records a single
 * request and LoadSceneAsync queues one; ProcessPendingLoads acts on them later, the recorded
 * request first and then the front of the async queue. These paths and LoadSceneNow meet in
 * Replace, which asks the World to swap the scenes. A named load is checked against the build list
 * when it is read, while a scene handed over as a PreparedScene skips that check.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

int SceneManager::GetBuildIndex(const std::string& name) const {
  auto it = std::find(buildList_.begin(), buildList_.end(), name);
  return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

bool SceneManager::IsLoadable(const std::string& name, std::string& error) const {
  if (name.empty()) {
    error = "a scene needs a name";
    return false;
  }
  if (!source_) {
    error = "no scene source";
    return false;
  }
  // Listing a scene is what makes it part of the game: one left off is as unknown as a typo.
  if (!buildList_.empty() && GetBuildIndex(name) < 0) {
    error = "no scene named \"" + name + "\" in the build list";
    return false;
  }
  return true;
}

std::unique_ptr<PreparedScene> SceneManager::Read(const std::string& name, std::string& error) const {
  if (!IsLoadable(name, error)) return nullptr;
  return source_(name, error);
}

void SceneManager::Fail(const std::string& name, const std::string& error) {
  world_.GetLog().Error("Cannot load scene " + name + ": " + error);
  sceneLoadFailed.Invoke(name, error);
}

bool SceneManager::LoadScene(const std::string& name) {
  std::string error;
  if (!IsLoadable(name, error)) {
    Fail(name, error);
    return false;
  }
  // A later request overwrites an earlier one that has not been processed. The null scene means it
  // is read by name at that time.
  pending_ = PendingLoad{name, nullptr};
  return true;
}

void SceneManager::LoadScene(const std::string& name, std::unique_ptr<PreparedScene> prepared) {
  pending_ = PendingLoad{name, std::move(prepared)};
}

bool SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    const std::string error = "no scene with build index " + std::to_string(buildIndex);
    world_.GetLog().Error("Cannot load scene with build index " + std::to_string(buildIndex));
    // With no name to report, listeners get the index as a tag, such as "#7".
    std::string tag = "#";
    tag += std::to_string(buildIndex);
    sceneLoadFailed.Invoke(tag, error);
    return false;
  }
  return LoadScene(buildList_[static_cast<std::size_t>(buildIndex)]);
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  // Nothing is checked yet: a bad name shows up on a later frame, through the operation and
  // sceneLoadFailed.
  async_.push_back({name, op, nullptr, world_.GetTime().frameCount});
  return op;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
  std::string error;
  auto prepared = Read(name, error);
  if (!prepared) {
    Fail(name, error);
    return false;
  }
  return Replace(name, *prepared);
}

bool SceneManager::LoadSceneNow(const std::string& name, PreparedScene& prepared) { return Replace(name, prepared); }

bool SceneManager::Replace(const std::string& name, PreparedScene& prepared) {
  std::string error;
  // A scene outside the build list is passed on with index -1.
  if (!world_.ReplaceLoadedScene(name, GetBuildIndex(name), prepared, error)) {
    Fail(name, error);
    return false;
  }
  return true;
}

void SceneManager::ProcessPendingLoads(std::int64_t frame) {
  // A failed load may request another from its failure listeners (an error screen): that one
  // replaces the scene in the same step, so no frame runs in between. Bounded, in case each fails.
  for (int i = 0; i < 4 && pending_; ++i) {
    PendingLoad load = std::move(*pending_);
    // Emptied before the load runs, so a request made by a failure listener survives and is taken
    // by the next turn of the loop. A fifth request in a row stays for the next call.
    pending_.reset();
    if (load.prepared) Replace(load.name, *load.prepared);
    else LoadSceneNow(load.name);
  }
  if (async_.empty()) return;
  // Only the front is handled, so a load whose activation is held back also holds up those queued
  // behind it.
  AsyncLoad& load = async_.front();
  if (!load.prepared) {
    // A request made on frame 10 is read on frame 11 at the earliest.
    if (frame <= load.requestedFrame) return;  // completes on a later frame
    std::string error;
    load.prepared = Read(load.name, error);
    if (!load.prepared) {
      auto op = load.op;
      std::string name = load.name;
      async_.erase(async_.begin());
      op->Fail(error);
      Fail(name, error);
      return;
    }
    load.op->progress = 0.9f;
  }
  if (!load.op->allowSceneActivation) return;
  // What is still needed is taken out first, as erasing the entry leaves load dangling. Erasing
  // before Replace also means code run by the swap finds this load gone from the queue.
  auto op = load.op;
  auto prepared = std::move(load.prepared);
  std::string name = load.name;
  async_.erase(async_.begin());
  if (Replace(name, *prepared)) op->Finish();
  else op->Fail("scene " + name + " failed to build");
}

Scene* SceneManager::GetActiveScene() const { return world_.GetActiveScene(); }

std::string SceneManager::GetActiveSceneName() const {
  Scene* s = world_.GetActiveScene();
  return s ? s->GetName() : std::string();
}

}  // namespace engine
