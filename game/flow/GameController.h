#pragma once
// GameController: one per game scene. The Escape key (the back button on
// phones) fades back to the menu, 0.5 s each way in the menu's cream colour;
// a press during a running fade is dropped by AutoFade, and in a frame where an
// encyclopedia card is open Escape is left to the card (it closes instead).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class GameController : public engine::Component {
 public:
  /// Colour of the fade back to the menu (8-bit 255, 247, 228).
  static constexpr engine::Color kMenuFadeColor{1.0f, 0.96862745f, 0.89411765f, 1.0f};
  /// Seconds of each half of the fade back to the menu.
  static constexpr float kMenuFadeTime = 0.5f;

  /// Makes sure a language is current and notes the enabled language codes.
  void Start() override;
  void Update() override;

 private:
  std::int32_t currentLanguageIndex = -1;  ///< position of the current code in `languages`; -1 when absent
  std::vector<std::string> languages;      ///< codes of the enabled languages, region variants included
};

}  // namespace game
