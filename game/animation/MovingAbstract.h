#pragma once
// MovingAbstract: the base of the path movers. It holds the path (a Bezier
// spline on its own object), the speed, the start options, the movement flag
// and five configurable events, and offers the operations scene data wires to
// other components' events: start, stop, toggle, restart, jump to a progress.
// Scene data also connects the movers' own events to other components.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/spline/BezierSpline.h"
#include "engine/spline/SplineIterator.h"

namespace engine {
class World;
}

namespace game {

class MovingAbstract : public engine::Component {
 public:
  using TriggerEvent = engine::Event<>;
  /// Configurable event with the offset percent (0..1).
  using ProgressTrigger = engine::Event<float>;

  engine::Ref<engine::BezierSpline> spline;  ///< the path; its points are in the path object's coordinates
  float speed = 1;  ///< path units per second in the path object's coordinates; negative: toward the start
  float delay = 0;  ///< seconds each enabling waits before moving (when above 0)
  bool moveOnAwake = false;       ///< start moving at creation
  bool restartOnEnable = false;   ///< each enabling restarts the path from its beginning
  float startPercentOffset = 0;   ///< where on the path the mover starts, 0..1 of its length
  float prevperct = 0;            ///< the offset percent after the last moving frame (run time)

  TriggerEvent onMovementRepeated;    ///< a lap of a repeating path completed
  ProgressTrigger onProgressUpdate;   ///< the offset percent after every moving frame and SetProgress
  TriggerEvent onMovementFinished;    ///< the mover finished
  TriggerEvent onActivateMovement;    ///< ActivateMovement was called
  TriggerEvent onDeactivateMovement;  ///< DeactivateMovement was called

  [[nodiscard]] bool movementActivated() const { return movementActivated_; }
  /// The mover's position on the path (a path of length 0 before the creation step).
  [[nodiscard]] const engine::SplineIterator& Iterator() const { return iter_; }

  /// Jumps to a fraction of the path.
  virtual void SetProgress(float progress) = 0;
  virtual void MovementRepeated();
  virtual void MovementFinished();
  virtual void MovementRestart() {}
  /// A hook for derived movers; nothing here.
  virtual void MoveToStart(float time) { (void)time; }
  virtual void ActivateMovement();
  virtual void DeactivateMovement();
  /// Deactivates a moving mover, activates an idle one.
  virtual void ToogleMovement();

  /// Every mover on an active object of the loaded scenes: {"name", "activated", "waiting",
  /// "percent"}.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 protected:
  /// The creation step; runs at most once (SetProgress may run it early).
  void Awake() override;
  void OnEnable() override;
  /// True while the start delay runs.
  [[nodiscard]] virtual bool IsWaiting() const { return false; }
  [[nodiscard]] bool HasIterator() const { return hasIterator_; }

  engine::SplineIterator iter_;
  bool movementActivated_ = false;

 private:
  bool hasIterator_ = false;
};

}  // namespace game
