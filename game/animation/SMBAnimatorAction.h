#pragma once
// SMBAnimatorAction: named configurable events on the object that carries an
// animation state machine. States with an SMBActionOnEnter fire them by name
// when they are entered (a woodpecker's "peck" state knocks on the trunk).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class SMBAnimatorAction : public engine::Component {
 public:
  struct AnimatorAction {
    std::string name;           ///< matched exactly (case-sensitive)
    engine::Event<> action;     ///< fired by StartAction with that name
  };

  SMBAnimatorAction() { SetReceivesFrameCalls(false); }

  std::vector<AnimatorAction> actions;  ///< several entries may share a name: all fire, in list order

  /// Fires every action named `actionName`; nothing when none is.
  void StartAction(const std::string& actionName);
};

}  // namespace game
