#pragma once
// AnchorMultiResolution: pins its scene object to a corner, an edge or the
// centre of the camera view, whatever the screen's aspect. The offset from the
// view centre is half the safe area (in world units) minus an inset given in
// pixels, plus a fixed world offset. It anchors on its first frame and again
// whenever the screen size or the safe area changes (a change missed while it
// was inactive is caught up when it is enabled again); after a change it also
// refreshes the camera's allowed range, which depends on the aspect.
//
// On a template root: add the component with `anchor` and insets and leave
// `_camera` empty; it then takes the nearest camera among its ancestors.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/menus/ScreenAnchor.h"

namespace engine {
class Camera;
class Transform;
class TypeRegistry;
}  // namespace engine

namespace game {

class AnchorMultiResolution : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

  /// Places the object for the current screen and safe area.
  void setAnchor();

  float orthoSize = 1.0f;
  engine::Ref<engine::Transform> mainCamera;
  engine::Ref<engine::Camera> _camera;
  bool viewOnUpdate = true;
  float pixelInsetX = 0.0f;
  float pixelInsetY = 0.0f;
  ScreenAnchor anchor = ScreenAnchor::Center;
  float xTransform = 0.0f;
  float yTransform = 0.0f;

  /// The offset from the view centre for an anchor, half-extents and insets in world units.
  [[nodiscard]] static engine::Vector2 AnchorOffset(ScreenAnchor anchor, float halfW, float halfH, float insetX,
                                                    float insetY);

 private:
  friend void RegisterMenusTypes(engine::TypeRegistry&);
  void OnScreenChanged();
  float screenY = 0.0f;
  float screenX = 0.0f;
  float privInsetX = 0.0f;
  float privInsetY = 0.0f;
  float pixelFactor = 1.0f;
  /// The screen the last placement was made for: its size and safe area, pixels.
  engine::Vector2 placedSize_;
  engine::Rect placedSafeArea_;
  engine::ScopedConnection sizeChanged_;
  engine::ScopedConnection safeAreaChanged_;
};

}  // namespace game
