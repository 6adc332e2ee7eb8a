/*
 * Keeps the steps in a deque: writing past the end adds empty steps, and playing takes the front
 * one.
 */
#include "app/automation/MonkeyPlan.h"

namespace nibblet {

MonkeyStep& MonkeyPlan::At(std::size_t frame) {
  if (steps_.size() <= frame) steps_.resize(frame + 1);
  return steps_[frame];
}

MonkeyStep MonkeyPlan::Next() {
  if (steps_.empty()) return {};
  MonkeyStep step = std::move(steps_.front());
  steps_.pop_front();
  if (steps_.empty()) exclusive_ = false;
  return step;
}

}  // namespace nibblet
