#pragma once
// Elevator: a lift that carries the character along a path — a cabin on a
// spline up a shaft, pulleys that turn while it runs. During a trip the
// character's own movement and the camera follow are off: the character rides
// at the offset it had when the trip started and the camera is pulled toward
// a point in the cabin. At either end of the path the trip ends, the character
// walks off toward the step-out point of that end, and the next trip runs the
// other way with the wheels reversed.
//
// The cabin stops at both ends of the path whatever the path's wrap mode: a
// repeating path would otherwise carry the character round for good with its
// input off.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/spline/BezierSpline.h"
#include "engine/spline/SplineIterator.h"
#include "game/animation/RotationAnimation.h"

namespace engine {
class World;
}

namespace game {

class Elevator : public engine::Component {
 public:
  using TriggerEvent = engine::Event<>;
  /// A trip ends this close to its end of the path (share of the path length).
  static constexpr float kEndTolerance = 0.001f;
  /// Share of the remaining distance the camera closes per second during a trip.
  static constexpr float kCameraPull = 10;

  // --- scene-configured ----------------------------------------------------------
  engine::Ref<engine::GameObject> cabin;                  ///< placed on the path
  std::vector<engine::Ref<RotationAnimation>> wheels;     ///< turn while the cabin moves
  engine::Ref<engine::GameObject> cameraTarget;           ///< the camera is pulled here during a trip
  engine::Ref<engine::BezierSpline> trajectory;           ///< the cabin's path
  float speed = 5;                                        ///< path units per second
  engine::Ref<engine::GameObject> topStepOutTarget;       ///< walked to after a trip to the path's end
  engine::Ref<engine::GameObject> bottomStepOutTarget;    ///< walked to after a trip to its start
  TriggerEvent onStart;
  TriggerEvent onEnd;

  // --- run time -------------------------------------------------------------------
  bool movementActivated = false;
  engine::SplineIterator splineIterator;
  float realSpeed = 0;            ///< signed speed of the next or current trip
  engine::Vector3 characterOffset;  ///< the character relative to the cabin, taken at the start

  void Awake() override;
  /// While a trip runs: cabin, character and camera one frame further; ends the trip at the end.
  void Update() override;
  /// Starts (true) or ends (false) a trip.
  void ActivateMovement(bool value);

  /// Every elevator of the loaded scenes: {"name", "movementActivated", "realSpeed", "percent",
  /// "wheelSpeeds"}.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  void Advance(float length);
  void PullCamera();
  void EndReached();
  void StepOut();
  void SetFollowersEnabled(bool enabled);
};

}  // namespace game
