#pragma once
// MovingObject: the path mover. Every frame it advances along the path by
// speed x frame time, puts the target object at that point, and may turn it
// along the path and mirror it to face its direction of travel. It reports
// laps of a repeating path, the end of a once path and its progress.
//
// A lap is an advance that reaches or passes the end it travels toward (the
// end for a positive speed, the start for a negative one) and continues from
// the other. Jumps (MovementRestart, SetProgress, the start offset) never count
// as laps, so a mover placed on the seam does not report one when it leaves it.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/animation/MovingAbstract.h"

namespace game {

class MovingObject : public MovingAbstract {
 public:
  engine::Ref<engine::Transform> targetTransform;  ///< the object moved, turned and mirrored
  bool rotateTransform = false;     ///< turn the target along the path every frame
  float rotateTrasnformAngle = 0;   ///< degrees added to the path angle when turning
  bool flipX = false;               ///< mirror the target to face its direction of travel
  bool flipXOrientation = false;    ///< false: positive x scale faces right; true: negative does
  bool finishOnRestart = false;     ///< on a repeating path, finish at the end of the current lap
  engine::Vector3 lastPosition;     ///< the target's world position after the previous frame (run time)
  bool wait = false;                ///< true while the start delay runs (run time)

  /// Jumps to a fraction of the path: places (and turns) the target and reports the progress.
  /// The movement flag and prevperct are left as they are.
  void SetProgress(float progress) override;
  /// Clears the movement flag, then raises onMovementFinished (not onDeactivateMovement).
  void MovementFinished() override;
  /// Back to the path's start with the target there, moving; raises nothing.
  void MovementRestart() override;
  /// From now on the current lap of a repeating path is the last.
  void FinishOnRestart() { finishOnRestart = true; }

  void Update() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  [[nodiscard]] bool IsWaiting() const override { return wait; }

 private:
  engine::Routine Delay();
  /// True when an advance of `delta` from `distance` completes a lap of a repeating path.
  [[nodiscard]] bool CompletesLap(double distance, double delta) const;
  void PlaceTarget();
  void RotateTransform();
  void MirrorTarget();
};

}  // namespace game
