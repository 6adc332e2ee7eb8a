#pragma once
// ButtonSizeScale: grows a control by the stored button size (125 % or 150 %)
// around its anchor. A screen element is scaled together with its offset from
// its anchor point, so the controls pinned to one corner or edge grow as one
// picture and keep clear of each other and of the safe area's edge; a scene
// object (the lens) grows around its own origin, its grip. With `fitParent`
// a centred element grows only as far as it still fits its parent (the row
// of level cards). At 100 % it changes nothing.
//
// The authored placement is the base; when a layout adapter moves the element
// (a resize, another aspect) the new placement becomes the base.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace game {

class ButtonSizeScale : public engine::Component {
 public:
  ButtonSizeScale() { SetReceivesFrameCalls(true); }

  bool fitParent = false;  ///< a centred element grows no further than its parent holds it

  void Start() override;
  void LateUpdate() override;

  /// The scale applied now (1 at 100 %).
  [[nodiscard]] float AppliedScale() const { return applied_; }
  /// The control's rectangle in screen pixels (origin bottom left); empty when it has nothing drawn.
  [[nodiscard]] engine::Rect ScreenRect() const;

  /// {"rects": {name: [x, y, w, h]}, "overlapping": [[a, b]...], "outside": [name...]} over the
  /// active controls, window pixels from the bottom left; "outside" names those leaving the safe area.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  void Apply();
  [[nodiscard]] float FittingScale(float wanted) const;

  float factor_ = 1;
  float applied_ = 1;
  bool based_ = false;
  engine::Vector2 basePosition_;
  engine::Vector3 baseScale_;
  engine::Vector2 writtenPosition_;
  engine::Vector3 writtenScale_;
};

}  // namespace game
