#pragma once
// ButtonBackToMenu: the on-screen button of a game scene that returns to the
// menu. A press plays its sound and fades to black and back over the menu,
// 0.5 s each way (a press during a running fade is dropped by AutoFade).
// Hovering it shows the hover cursor, as for every pressable object.
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "game/input/CursorHover.h"

namespace game {

class ButtonBackToMenu : public CursorHover, public engine::IPointerDownHandler {
 public:
  /// Seconds of each half of the fade back to the menu.
  static constexpr float kMenuFadeTime = 0.5f;

  /// Takes the sound player of its object.
  void Awake() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;

 private:
  engine::Ref<engine::AudioSource> audioSource;  ///< the sound player on the same object; may be none
};

}  // namespace game
