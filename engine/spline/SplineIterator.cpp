#include "engine/spline/SplineIterator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

SplineIterator::SplineIterator(std::shared_ptr<const Spline> spline) : spline_(std::move(spline)) {}

float SplineIterator::GetOffsetPercent() const {
  double length = spline_ ? spline_->Length() : 0.0;
  if (!(length > 0)) return 0.0f;
  return static_cast<float>(std::clamp(distance_ / length, 0.0, 1.0));
}

void SplineIterator::SetOffsetPercent(float percent) {
  double length = spline_ ? spline_->Length() : 0.0;
  if (!(length > 0) || std::isnan(percent)) {
    distance_ = 0;
    return;
  }
  // percent 1 lands exactly on the length, so the end reads back as 1.
  distance_ = percent >= 1.0f ? length : std::max(0.0, static_cast<double>(percent) * length);
}

void SplineIterator::Advance(float length) {
  double total = spline_ ? spline_->Length() : 0.0;
  if (!(total > 0)) {
    distance_ = 0;  // a path of zero length: every move ends where it began
    return;
  }
  if (!std::isfinite(length)) return;
  switch (spline_->GetWrapMode()) {
    case WrapMode::Repeat:
    case WrapMode::Loop:
      AdvanceWrapped(static_cast<double>(length) * direction_);
      break;
    case WrapMode::PingPong:
      AdvancePingPong(length);
      break;
    case WrapMode::Once:
    default:
      distance_ = std::clamp(distance_ + static_cast<double>(length) * direction_, 0.0, total);
      break;
  }
}

// fmod keeps the step O(1) for any length (several laps in one step).
void SplineIterator::AdvanceWrapped(double delta) {
  double total = spline_->Length();
  double d = std::fmod(distance_ + delta, total);
  if (d < 0) d += total;
  if (d >= total || d < 0) d = 0;  // rounding at the seam
  distance_ = d;
}

// Unfolds the back-and-forth travel onto a circle of twice the length:
// u in [0, L] runs forward, u in (L, 2L) runs backward.
void SplineIterator::AdvancePingPong(double delta) {
  double total = spline_->Length();
  double period = 2 * total;
  double u = direction_ > 0 ? distance_ : period - distance_;
  u = std::fmod(u + delta, period);
  if (u < 0) u += period;
  if (u >= period || u < 0) u = 0;
  if (u <= total) {
    distance_ = u;
    direction_ = 1;
  } else {
    distance_ = std::clamp(period - u, 0.0, total);
    direction_ = -1;
  }
}

Vector3 SplineIterator::GetLocalPosition() const {
  return spline_ ? spline_->PointAtDistance(distance_) : Vector3::Zero();
}

Vector3 SplineIterator::GetPosition() const {
  Vector3 local = GetLocalPosition();
  Transform* t = transform_.Get();
  return t ? t->TransformPoint(local) : local;
}

Vector3 SplineIterator::GetNormal() const {
  double total = spline_ ? spline_->Length() : 0.0;
  if (!(total > 0)) return Vector3::Zero();
  // Within the last look-ahead of the end there is no point further along:
  // the stretch just before the end gives the same direction.
  double here = distance_;
  double ahead = distance_ + kNormalLookAhead;
  if (ahead > total) {
    ahead = total;
    here = std::max(total - kNormalLookAhead, 0.0);
  }
  Vector3 n = (spline_->PointAtDistance(here) - spline_->PointAtDistance(ahead)).Normalized();
  Transform* t = transform_.Get();
  return t ? t->GetLocalRotation() * n : n;
}

}  // namespace engine
