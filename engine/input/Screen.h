#pragma once
// Screen: size, safe area, window mode and orientations of the game's screen.
// Sizes are output pixels (what is drawn), origin bottom left. A minimised
// window (width or height 0) keeps the last real size so conversions never
// divide by zero; IsMinimised tells callers to skip layout for such frames.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/platform/Platform.h"

namespace engine {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen : public WorldSystem {
 public:
  /// `platform` may be null: then the screen is a 1280 x 720 landscape screen that
  /// SetResolution resizes (tests). Non-owning; must outlive the world.
  explicit Screen(Platform* platform);

  /// Width in pixels, never 0.
  [[nodiscard]] int Width() const { return width_; }
  /// Height in pixels, never 0.
  [[nodiscard]] int Height() const { return height_; }
  /// True while the window has no drawable area.
  [[nodiscard]] bool IsMinimised() const { return minimised_; }
  /// Safe area, pixels, origin bottom left (desktop: the whole screen).
  [[nodiscard]] Rect SafeArea() const;
  /// Replaces the platform's safe area (scripts, tests; a notch on a desktop window); an empty
  /// rectangle goes back to the platform's. Clipped to the screen. safeAreaChanged fires when it differs.
  void SetSafeAreaOverride(Rect area);
  [[nodiscard]] bool FullScreen() const { return fullScreen_; }
  /// Windowed at width x height, or full screen at the desktop mode. The new size is
  /// read back at once; screenSizeChanged fires when it differs.
  void SetResolution(int width, int height, bool fullScreen);
  /// The main display's desktop mode.
  [[nodiscard]] Resolution NativeResolution() const;
  /// The current mode: the screen size and the display's refresh rate.
  [[nodiscard]] Resolution CurrentResolution() const;
  [[nodiscard]] float Dpi() const;

  /// How the game is drawn; desktop: LandscapeLeft. Settable (tests, scripts).
  [[nodiscard]] ScreenOrientation Orientation() const { return orientation_; }
  void SetOrientation(ScreenOrientation o) { orientation_ = o; }
  /// How the device is held, as the platform reports it (at start and on every change);
  /// desktop: Unknown. Settable (tests).
  [[nodiscard]] DeviceOrientation GetDeviceOrientation() const { return deviceOrientation_; }
  void SetDeviceOrientation(DeviceOrientation o) { deviceOrientation_ = o; }

  /// Fires with the new width and height (pixels) after a resize or a mode switch.
  Event<int, int> screenSizeChanged;
  /// Fires after SetSafeAreaOverride changed the safe area.
  Event<> safeAreaChanged;

  /// Applies a window or orientation event (called by Input for the platform's and injected events).
  void HandleEvent(const PlatformEvent& e);

 private:
  void ApplySize(int width, int height);
  Platform* platform_;
  Rect safeAreaOverride_{};
  int width_ = 1280, height_ = 720;
  bool minimised_ = false;
  bool fullScreen_ = false;
  ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
  DeviceOrientation deviceOrientation_ = DeviceOrientation::Unknown;
};

}  // namespace engine
