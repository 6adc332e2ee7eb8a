/*
 * Keeps a panel inside the display's safe area by anchoring it to its whole parent and setting its
 * edge offsets. Screen events, enabling and a changed parent all lead to UpdateSafeArea, which
 * works the offsets out afresh from the current screen and parent.
 */
#include "game/menus/SafeAreaCanvas.h"

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

namespace game {

using engine::Vector2;

void SafeAreaCanvas::Awake() {
  auto* screen = GetWorld().GetSystem<engine::Screen>();
  if (!screen) return;
  sizeChanged_ = screen->screenSizeChanged.AddListener([this](int, int) {
    // A disabled panel skips the event, and OnEnable catches up later.
    if (IsActiveAndEnabled()) UpdateSafeArea();
  });
  safeAreaChanged_ = screen->safeAreaChanged.AddListener([this] {
    if (IsActiveAndEnabled()) UpdateSafeArea();
  });
}

void SafeAreaCanvas::OnEnable() { UpdateSafeArea(); }

void SafeAreaCanvas::Update() {
  if (GetTransform().GetParent() != lastParent_) UpdateSafeArea();
}

engine::RectTransform* SafeAreaCanvas::GetRectTransform() {
  if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform());
  return rectTransform.Get();
}

engine::Rect SafeAreaCanvas::SafeArea() const {
  const auto* screen = GetWorld().GetSystem<engine::Screen>();
  return screen ? screen->SafeArea() : engine::Rect{};
}

Vector2 SafeAreaCanvas::ScreenResolution() const {
  const auto* screen = GetWorld().GetSystem<engine::Screen>();
  if (!screen) return {};
  return {static_cast<float>(screen->Width()), static_cast<float>(screen->Height())};
}

void SafeAreaCanvas::UpdateSafeArea() {
  engine::RectTransform* rect = GetRectTransform();
  // Stored before the early returns, so Update does not call again every frame while there is no
  // rectangle or the screen is minimised.
  lastParent_ = GetTransform().GetParent();
  if (!rect) return;
  const auto* screen = GetWorld().GetSystem<engine::Screen>();
  if (!screen || screen->IsMinimised()) return;
  const engine::Rect s = SafeArea();
  const Vector2 r = ScreenResolution();
  if (r.x <= 0 || r.y <= 0) return;
  // The parent's rectangle, not the panel's own: the panel is already inset after a first run.
  const auto* parent = dynamic_cast<const engine::RectTransform*>(lastParent_);
  const engine::Rect area = parent ? parent->GetRect() : engine::Rect{0, 0, r.x, r.y};
  const float w = area.width;
  const float h = area.height;
  rect->anchorMin = {0.0f, 0.0f};
  rect->anchorMax = {1.0f, 1.0f};
  // With a screen 2000 wide, a safe area from 100 to 1900 and a parent 1000 wide, the left offset
  // is 100 / 2000 * 1000 = 50. The right one counts from the parent's far edge, so it is 950 -
  // 1000 = -50.
  rect->SetOffsetMin({s.xMin() / r.x * w, s.yMin() / r.y * h});
  rect->SetOffsetMax({s.xMax() / r.x * w - w, s.yMax() / r.y * h - h});
}

}  // namespace game
