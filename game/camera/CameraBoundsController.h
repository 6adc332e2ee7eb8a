#pragma once
// CameraBoundsController: holds the current camera area and the four limits
// of the camera centre derived from it, and clamps proposed camera centres
// into them, so the view never shows anything outside the drawn area.
//
// The limits come from the area's box, the scene's camera size (half the view
// height) and the game camera's aspect: a centre inside them keeps the whole
// view inside the area. On an axis where the area is narrower (or lower) than
// the view, both limits are the area's centre, so the camera holds still
// there instead of jumping against the walking direction. The limits are
// recomputed on every activation and whenever the screen size changes.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/camera/CameraBounds.h"

namespace engine {
class World;
}

namespace game {

class CameraBoundsController : public engine::Component {
 public:
  CameraBoundsController() { SetReceivesFrameCalls(false); }

  /// The registered controller of `world`: the last one created; nullptr once its object is
  /// destroyed. Valid until the end of the call.
  [[nodiscard]] static CameraBoundsController* Instance(engine::World& world);

  engine::Ref<CameraBounds> currentCameraBounds;  ///< the current area; none until one is activated
  float rightBound = 0;   ///< largest allowed camera-centre x, world units
  float leftBound = 0;    ///< smallest allowed camera-centre x
  float topBound = 0;     ///< largest allowed camera-centre y
  float bottomBound = 0;  ///< smallest allowed camera-centre y

  /// Registers (replacing an earlier controller) and follows screen size changes.
  void Awake() override;

  /// `position` with x and y clamped into the limits, z unchanged; unchanged while no area is
  /// current or there is no controller.
  [[nodiscard]] static engine::Vector3 ClampBounds(engine::World& world, engine::Vector3 position);
  /// Makes `cameraBounds` current in its world and recomputes the limits; ignored when it is
  /// missing or there is no controller.
  static void Activate(CameraBounds* cameraBounds);
  /// Recomputes the limits of the current area with the present camera size and aspect.
  static void ForceUpdate(engine::World& world);

  /// {"current", "left", "right", "bottom", "top"} of the live controller, null when there is none.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  /// Recomputes the four limits for the current area; keeps the old ones when the camera's
  /// aspect or size is not a usable number (a zero-sized view).
  void ComputeLimits();
  /// Half the view height: the scene settings' cameraSize, else the game camera's size.
  [[nodiscard]] float ViewHalfHeight() const;
  /// Width / height of the game camera's view; 0 when there is no camera to ask.
  [[nodiscard]] float ViewAspect() const;

  engine::ScopedConnection screenSizeChanged_;
};

}  // namespace game
