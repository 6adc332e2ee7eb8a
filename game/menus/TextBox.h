#pragma once
// TextBox: fits a background box behind a scene text. Once the text has been
// laid out (the end of the first frame) the box moves to the text's centre,
// just behind it, and scales to the text's size plus a margin. The size is
// measured in the text's own units (the world size over its x scale), so the
// box sprite is a unit square drawn in the same units. A box switched off
// before its first fit (culled unseen at the start, say) fits when it is next
// switched on, since switching off ends the waiting routine.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace game {

class TextBox : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void UpdateBox();

  /// The renderer of the text to frame (scene-configured).
  engine::Ref<engine::Renderer> textRenderer;
  /// Margin added to both box dimensions, the box's local units.
  float offset = 0.0f;

 private:
  engine::Routine FitAfterLayout();

  bool fitted_ = false;
  bool refit_ = false;  ///< switched off before the first fit: fit when switched on again
};

}  // namespace game
