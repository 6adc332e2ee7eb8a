#pragma once
// AnimatorTypeParam: picks one of a state machine's variants (a flower's
// colour, a creature's coat) by setting its integer parameter "Type" once, on
// the first frame.
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AnimatorTypeParam : public engine::Component {
 public:
  AnimatorTypeParam() { SetReceivesFrameCalls(false); }

  engine::Ref<engine::Animator> animator;  ///< the state machine to set; none: nothing happens
  std::int32_t typeValue = 0;              ///< the value of "Type"

  void Start() override;
};

}  // namespace game
