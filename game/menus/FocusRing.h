#pragma once
// FocusRing: the thick frame drawn around the control that keyboard and
// gamepad navigation has focused. It sits on its own overlay canvas above
// every panel, dialog and gate screen, never takes presses, and breathes
// slowly (its margin swells and settles) so the eye finds it without it
// flashing. The frame is dark with a light rim on both sides, so it stands
// out by lightness and shape on light and dark panels alike, whatever the
// viewer's colour vision.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class FocusRing : public engine::Component {
 public:
  /// The frame: a sliced image on a child object, under an overlay canvas of its own.
  engine::Ref<engine::Image> image;
  /// Space between the control and the frame at rest, canvas units.
  float margin = 10.0f;
  /// How far the margin swells, canvas units.
  float pulse = 6.0f;
  /// Seconds of one swell and settle.
  float period = 1.6f;

  /// Frames the screen rectangle (pixels, origin bottom left) from now on.
  void Show(const engine::Rect& screen);
  void Hide();
  [[nodiscard]] bool IsShown() const { return shown_; }

  void Awake() override;
  void LateUpdate() override;

  /// The margin at `seconds` into the breathing, canvas units: rest at 0, full swell halfway.
  [[nodiscard]] static float MarginAt(float margin, float pulse, float period, double seconds);

 private:
  void Place();

  engine::Rect target_;
  bool shown_ = false;
  double since_ = 0;
  bool calm_ = false;  ///< calm motion was on when the ring last appeared: it does not swell
};

}  // namespace game
