/*
 * Converts screen points to the top-left origin that events use and queues them on the world's
 * Input. The pointer and touch methods all end in Inject, so without an Input they return false
 * and queue nothing.
 */
#include "app/automation/InputInjector.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"

namespace nibblet {

using engine::PlatformEvent;
using engine::PlatformEventType;
using engine::Vector2;

bool InputInjector::Inject(PlatformEvent e) const {
  auto* input = world_.GetSystem<engine::Input>();
  if (!input) return false;
  input->Inject(std::move(e));
  return true;
}

bool InputInjector::PressAt(Vector2 screen, bool down) const {
  const Vector2 p = ScreenToOutput(screen);
  // The move goes first so the pointer is already at the point when the button changes; if it
  // fails, no press or release is sent.
  return MoveTo(screen) &&
         Inject(PlatformEvent::Pointer(down ? PlatformEventType::PointerDown : PlatformEventType::PointerUp, p.x, p.y));
}

bool InputInjector::MoveTo(Vector2 screen) const {
  const Vector2 p = ScreenToOutput(screen);
  return Inject(PlatformEvent::Pointer(PlatformEventType::PointerMove, p.x, p.y));
}

bool InputInjector::TouchAt(PlatformEventType type, long long finger, Vector2 screen) const {
  const Vector2 p = ScreenToOutput(screen);
  return Inject(PlatformEvent::Touch(type, finger, p.x, p.y));
}

Vector2 InputInjector::WindowToOutput(float x, float y) const {
  if (!platform_) return {x, y};
  const engine::WindowState w = platform_->GetWindowState();
  // A zero window size would divide by zero and a zero output size would collapse the point to 0,
  // so the point is returned unscaled.
  if (w.windowWidth <= 0 || w.windowHeight <= 0 || w.outputWidth <= 0 || w.outputHeight <= 0) return {x, y};
  return {x * static_cast<float>(w.outputWidth) / static_cast<float>(w.windowWidth),
          y * static_cast<float>(w.outputHeight) / static_cast<float>(w.windowHeight)};
}

Vector2 InputInjector::ScreenToOutput(Vector2 screen) const {
  // Input reads event y as (screen height - y): the inverse of that here.
  const auto* s = world_.GetSystem<engine::Screen>();
  // With height 720, y 700 becomes 20. Without a Screen the height counts as 0 and y is merely
  // negated.
  const float h = s ? static_cast<float>(s->Height()) : 0.0f;
  return {screen.x, h - screen.y};
}

}  // namespace nibblet
