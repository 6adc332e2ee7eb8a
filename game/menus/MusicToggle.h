#pragma once
// MusicToggle: the music on/off control on its own object. It shows the saved
// switch without raising the control's change event (opening the menu saves
// nothing); a change by the player is stored, applied to the mixer and saved.
#include "engine/core/Component.h"

namespace game {

class MusicToggle : public engine::Component {
 public:
  MusicToggle() { SetReceivesFrameCalls(false); }

  /// Sets the on/off control on this object to the saved switch, silently.
  void Awake() override;
  /// Bound to the control's change event: stores, applies and saves the switch.
  void ToggleMusic(bool value);
};

}  // namespace game
