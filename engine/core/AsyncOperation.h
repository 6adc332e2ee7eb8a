#pragma once
// AsyncOperation: work that completes on a later frame (a resource or scene
// load). Frame routines can wait for it.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  float progress = 0;          ///< 0..1; a held-back scene load stops at 0.9
  bool isDone = false;         ///< true once the work has finished (or failed)
  bool allowSceneActivation = true;  ///< scene loads: false holds the switch back
  bool failed = false;         ///< finished without a result
  std::string error;           ///< why it failed
  Event<AsyncOperation&> completed;

  void Finish() {
    progress = 1.0f;
    isDone = true;
    completed.Invoke(*this);
  }
  void Fail(std::string why) {
    failed = true;
    error = std::move(why);
    isDone = true;
    completed.Invoke(*this);
  }
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
