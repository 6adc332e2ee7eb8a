#pragma once
// ParentalGateTouch: the touch gate screen. It asks for a three-finger
// downward swipe over a third of the screen height (the recognizer's onSwipe
// is bound to openPromo in scene data) and shows an instruction animation.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class TypeRegistry;
}  // namespace engine

namespace game {

class MultiFingerSwipeRecognizer;
class ParentalGate;

class ParentalGateTouch : public engine::Component {
 public:
  ParentalGateTouch() { SetReceivesFrameCalls(false); }

  /// The gesture detector on this screen.
  engine::Ref<MultiFingerSwipeRecognizer> swipeRecognizer;
  /// The instruction animation (state "threeFingerSwipe"); may be absent.
  engine::Ref<engine::Animator> swipeAnimator;
  /// The gate whose pending action a passed swipe carries out (set by the gate).
  engine::Ref<ParentalGate> gate;

  /// Shows the screen, sets the swipe length to a third of the view height and arms the recognizer.
  void activate();
  /// Hides the screen.
  void close();
  /// The swipe was recognised: runs the gate's pending action.
  void openPromo();
};

}  // namespace game
