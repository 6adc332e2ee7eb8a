#pragma once
// AspectLayout: rearranges a screen-overlay layout for narrow screens. Each
// mode applies below an aspect (width / height): it rescales the canvas (its
// reference resolution and width-or-height match) and moves listed elements.
// The narrowest mode that fits the screen wins; above every mode the layout is
// as authored. It runs on its first frame and after every change of the screen
// size or the safe area, so a resize goes back and forth between modes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace game {

/// Where one element goes in a mode.
struct LayoutPlacement {
  engine::Ref<engine::RectTransform> target;
  engine::Vector2 anchorMin{0.5f, 0.5f};
  engine::Vector2 anchorMax{0.5f, 0.5f};
  engine::Vector2 anchoredPosition;
  engine::Vector2 sizeDelta{100.0f, 100.0f};
  float scale = 1.0f;
};

struct LayoutMode {
  /// The mode applies while the screen's width / height is below this.
  float belowAspect = 1.0f;
  engine::Vector2 referenceResolution{1920.0f, 1080.0f};
  float matchWidthOrHeight = 1.0f;
  std::vector<LayoutPlacement> placements;
};

class AspectLayout : public engine::Component {
 public:
  void Awake() override;
  void Start() override;

  /// Applies the mode for the current screen.
  void Apply();
  /// Index of the mode in effect, -1 for the authored layout.
  [[nodiscard]] int CurrentMode() const { return current_; }

  engine::Ref<engine::Canvas> canvas;
  std::vector<LayoutMode> modes;

 private:
  void Capture();
  void Place(const LayoutPlacement& p);
  /// The authored canvas and placements, restored above every mode.
  LayoutMode authored_;
  bool captured_ = false;
  int current_ = -1;
  engine::ScopedConnection sizeChanged_;
  engine::ScopedConnection safeAreaChanged_;
};

}  // namespace game
