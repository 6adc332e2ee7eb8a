/*
 * Tracks the drawable size, window mode, device orientation and safe area. The constructor,
 * SetResolution and resize events all send sizes through ApplySize, which alone writes the size
 * and fires screenSizeChanged. With a platform, the state it reports back is stored, not the one
 * requested.
 */
#include "engine/input/Screen.h"

#include <algorithm>

namespace engine {

Screen::Screen(Platform* platform) : platform_(platform) {
  if (!platform_) return;
  WindowState w = platform_->GetWindowState();
  fullScreen_ = w.fullScreen;
  deviceOrientation_ = platform_->GetDeviceOrientation();
  ApplySize(w.outputWidth, w.outputHeight);
}

void Screen::ApplySize(int width, int height) {
  // A minimised window has no area: keep the last real size so nothing divides by zero.
  minimised_ = width <= 0 || height <= 0;
  if (minimised_) return;
  // A repeated size fires nothing, so a resize event that confirms a SetResolution is not
  // announced twice.
  bool changed = width != width_ || height != height_;
  width_ = width;
  height_ = height;
  if (changed) screenSizeChanged.Invoke(width_, height_);
}

Rect Screen::SafeArea() const {
  if (safeAreaOverride_.width > 0 && safeAreaOverride_.height > 0) {
    // Clipped to the current screen, which may have shrunk since the override was set.
    const float x0 = std::clamp(safeAreaOverride_.x, 0.0f, static_cast<float>(width_));
    const float y0 = std::clamp(safeAreaOverride_.y, 0.0f, static_cast<float>(height_));
    // Using x0 as the lower bound keeps the width from going negative. On a 1280 wide screen, x =
    // 1200 with width 200 is cut to 1200..1280, 80 wide.
    const float x1 = std::clamp(safeAreaOverride_.x + safeAreaOverride_.width, x0, static_cast<float>(width_));
    const float y1 = std::clamp(safeAreaOverride_.y + safeAreaOverride_.height, y0, static_cast<float>(height_));
    // An override that lies wholly off the screen falls through to the platform's area.
    if (x1 > x0 && y1 > y0) return {x0, y0, x1 - x0, y1 - y0};
  }
  if (platform_ && !minimised_) {
    Rect r = platform_->SafeArea();
    if (r.width > 0 && r.height > 0) return r;
  }
  return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

void Screen::SetSafeAreaOverride(Rect area) {
  // Compares the resulting areas, not the overrides, so two overrides that clip to the same
  // rectangle fire nothing.
  const Rect before = SafeArea();
  safeAreaOverride_ = area;
  const Rect after = SafeArea();
  if (before != after) safeAreaChanged.Invoke();
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
  if (!platform_) {
    fullScreen_ = fullScreen;
    Resolution n = NativeResolution();
    ApplySize(fullScreen ? n.width : width, fullScreen ? n.height : height);
    return;
  }
  // A refused mode switch leaves size and mode unchanged.
  if (!platform_->SetWindowMode(width, height, fullScreen)) return;
  WindowState w = platform_->GetWindowState();
  fullScreen_ = w.fullScreen;
  ApplySize(w.outputWidth, w.outputHeight);
}

Resolution Screen::NativeResolution() const {
  if (platform_) return platform_->NativeResolution();
  return {1920, 1080, 60};
}

Resolution Screen::CurrentResolution() const { return {width_, height_, NativeResolution().refreshRate}; }

float Screen::Dpi() const { return platform_ ? platform_->Dpi() : 96.0f; }

void Screen::HandleEvent(const PlatformEvent& e) {
  if (e.type == PlatformEventType::OrientationChanged) deviceOrientation_ = e.orientation;
  if (e.type != PlatformEventType::WindowResized) return;
  // The mode may have changed along with the size, so it is asked for again, before listeners run.
  if (platform_) fullScreen_ = platform_->GetWindowState().fullScreen;
  ApplySize(e.width, e.height);
}

}  // namespace engine
