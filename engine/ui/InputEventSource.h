#pragma once
// InputEventSource: the event system's view of the engine's Input — the mouse
// (when one has been seen) as pointer -1 (left), -2 (right), -3 (middle), each
// finger as its touch id, Escape (also the Android back button) or gamepad B
// as cancel, Return, keypad Enter or gamepad A as submit.
#include "engine/ui/EventInput.h"

namespace engine {

class Input;

class InputEventSource : public EventInput {
 public:
  /// `input` non-owning; must outlive this source.
  explicit InputEventSource(const Input& input) : input_(input) {}
  void Pointers(std::vector<PointerSample>& out) override;
  [[nodiscard]] bool CancelPressed() override;
  [[nodiscard]] bool SubmitPressed() override;

 private:
  const Input& input_;
};

}  // namespace engine
