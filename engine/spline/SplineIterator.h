#pragma once
// SplineIterator: a position on a spline, measured as a distance from its
// start, with a direction of travel (ping-pong reverses it). Advancing applies
// the spline's wrap mode at the ends; positions come out in world coordinates
// once the iterator's placement is set to the path object's Transform.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/spline/Spline.h"

namespace engine {

class Transform;

class SplineIterator {
 public:
  /// Distance (local units) to the point that defines the normal.
  static constexpr double kNormalLookAhead = 0.01;

  SplineIterator() = default;
  /// A forward iterator at the start of `spline` (null: an empty path of length 0).
  explicit SplineIterator(std::shared_ptr<const Spline> spline);

  [[nodiscard]] const Spline* GetSpline() const { return spline_.get(); }
  /// Placement applied to positions (the path object's Transform); empty: local coordinates.
  void SetTransform(Ref<Transform> transform) { transform_ = std::move(transform); }
  [[nodiscard]] const Ref<Transform>& GetTransform() const { return transform_; }

  /// Distance from the start divided by the total length, 0..1; 0 on a zero-length spline.
  [[nodiscard]] float GetOffsetPercent() const;
  /// Places the iterator at that fraction of the length (clamped to 0..1); keeps the direction.
  void SetOffsetPercent(float percent);
  /// Distance from the start in local units, 0..Length().
  [[nodiscard]] double GetDistance() const { return distance_; }
  /// +1 while moving toward the end, -1 after a ping-pong reversal.
  [[nodiscard]] int GetDirection() const { return direction_; }

  /// Moves `length` local units in the direction of travel (negative: the other way),
  /// applying the wrap mode at the ends. O(1); never loops, whatever the length.
  void Advance(float length);

  /// The spline point in world coordinates (local when no placement is set).
  [[nodiscard]] Vector3 GetPosition() const;
  /// The spline point in the spline's local coordinates.
  [[nodiscard]] Vector3 GetLocalPosition() const;
  /// Unit vector from the point kNormalLookAhead further along the spline back to this
  /// point (the reverse of the spline's direction), turned by the placement's local
  /// rotation; zero where the spline has no direction. At the very end of the spline
  /// the point kNormalLookAhead before is used, so the normal never drops to zero there.
  [[nodiscard]] Vector3 GetNormal() const;

 private:
  void AdvanceWrapped(double delta);
  void AdvancePingPong(double delta);
  std::shared_ptr<const Spline> spline_;
  Ref<Transform> transform_;
  double distance_ = 0;
  int direction_ = 1;
};

}  // namespace engine
