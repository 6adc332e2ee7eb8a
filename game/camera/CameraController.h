#pragma once
// CameraController: moves the scene camera toward the character's camera
// target after all per-frame updates. For the first 0.3 s after its first
// frame it snaps to the target; from then on it eases toward it at a rate of 6
// per second. The easing factor is limited to 1, so a long frame lands on the
// target instead of overshooting past it (and out of the drawing).
//
// The target is already clamped into the current camera area by the
// character, so the view never leaves the drawn area.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
}

namespace game {

class GameCamera;
class ICameraTarget;

class CameraController : public engine::Component {
 public:
  /// z of the camera: in front of the drawing, which lies at z = 0.
  static constexpr float kCameraZ = -10;
  /// Seconds after the first frame during which the camera snaps to its target.
  static constexpr float kSnapTime = 0.3f;
  /// smoothDampTime set when the snapping time is over.
  static constexpr float kSmoothDampTime = 0.2f;
  /// Rate of the exponential approach while easing, per second.
  static constexpr float kEaseRate = 6;

  /// The registered controller of `world`: set at creation, cleared on destruction (only by
  /// itself). Valid until the end of the call.
  [[nodiscard]] static CameraController* Instance(engine::World& world);

  /// The followed object (the world's camera target, normally the character); taken on the
  /// first frame.
  engine::Ref<engine::Component> target;
  /// Where the camera is heading; z is always kCameraZ.
  engine::Vector3 targetPosition;
  /// 0: the camera snaps to its target; any other value: it eases (the magnitude is not used).
  float smoothDampTime = 0;
  /// When true at the first frame, the enter transition is not played.
  bool skipEnterTransition = false;

  void Awake() override;
  /// The first-frame steps (once), then one step of following. Runs after every Update, so the
  /// character has computed and clamped its target for this frame.
  void LateUpdate() override;
  void OnDestroy() override;

  /// Switches from snapping to easing (scheduled by name 0.3 s after the first frame).
  void SetSmoothDampTime();
  /// Puts the camera at (x, y) of `position` at once and heads there (z stays kCameraZ).
  void MoveTo(engine::Vector3 position);

  /// The game camera on this object (or the scene's); nullptr when there is none.
  [[nodiscard]] GameCamera* GetGameCamera() const;

  /// {"position", "orthoSize"} of the scene camera, null when there is no camera.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  void FirstFrame();
  void Follow();
  /// `target` as a camera target; nullptr when it is gone.
  [[nodiscard]] const ICameraTarget* Target() const;
  /// Takes the world's camera target when none is followed yet.
  void TakeTarget();

  bool firstFrameDone_ = false;
};

}  // namespace game
