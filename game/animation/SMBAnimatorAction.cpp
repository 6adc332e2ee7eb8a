#include "game/animation/SMBAnimatorAction.h"

namespace game {

void SMBAnimatorAction::StartAction(const std::string& actionName) {
  // By index, and the name copied first: an action may change the list or the caller's string.
  const std::string name = actionName;
  for (std::size_t i = 0; i < actions.size(); ++i)
    if (actions[i].name == name) actions[i].action.Invoke();
}

}  // namespace game
