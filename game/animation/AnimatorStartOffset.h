#pragma once
// AnimatorStartOffset: starts its object's looping animation at a random point,
// so neighbouring copies do not move in step. On the first frame it replays
// the current state of the state machine's first layer from r x the state's
// length in cycles (r uniform in 0..1; for states longer than a second the
// start lands in a later cycle, which a loop does not mind), or, without a
// state machine, moves the skeletal animation on track 0 to r x its duration.
#include "engine/core/Component.h"

namespace game {

class AnimatorStartOffset : public engine::Component {
 public:
  AnimatorStartOffset() { SetReceivesFrameCalls(false); }
  void Start() override;
};

}  // namespace game
