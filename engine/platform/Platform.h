#pragma once
// Platform: the backend interface the engine runs on. One implementation per
// backend folder (sdl/ for desktop and headless runs, null/ for tests and as
// the template of what a new backend must implement):
//
//   window      mode (windowed W x H / full screen desktop), output size, safe area, DPI
//   events      PollEvents: neutral PlatformEvents (pointer, touch, key, text,
//               gamepad, window resize / focus / quit, device orientation)
//   devices     whether a touch screen is present, how the device is held
//   rendering   GetRenderDevice (may be null for a backend that cannot draw)
//   sound       OpenAudioDevice; HasCaptureDevice, OpenCaptureDevice
//   services    clock and sleep, preference folder, link opener, cursor visibility
//
// Only this folder may include SDL headers, and only the sdl/ backend does
// (its build target keeps them to itself); input/, render/ and audio/ talk to
// this interface.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/DeviceOrientation.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/platform/RenderDevice.h"

namespace engine {

struct PlatformDef {
  std::string title = "Nibblet";
  int width = 1280, height = 720;  ///< window size in window points (desktop)
  bool fullScreen = false;         ///< full screen at the desktop's mode
  bool headless = false;           ///< off-screen video and dummy audio; still renders
  bool softwareRenderer = false;   ///< skip the accelerated renderer
  bool vsync = false;              ///< the loop paces frames itself (Application)
  std::string organisation = "Nibblet";  ///< preference folder parts
  std::string application = "Nibblet";
  std::string prefDir{};           ///< overrides the preference folder when set
  std::string controllerMappings{};///< optional game-controller mapping database file
  /// When set, the capture device is one that plays these mono samples (at
  /// `captureFrequency`) instead of a microphone, then silence; tests record from a file.
  std::vector<float> captureSamples{};
  int captureFrequency = 48000;
  bool captureFromSamples = false;
};

/// A display mode in pixels.
struct Resolution {
  int width = 0, height = 0;
  int refreshRate = 0;  ///< Hz; 0 when unknown
  constexpr bool operator==(const Resolution&) const = default;
};

/// The window as the backend sees it now.
struct WindowState {
  int outputWidth = 0, outputHeight = 0;  ///< drawing surface, pixels (0 while minimised)
  int windowWidth = 0, windowHeight = 0;  ///< window points
  bool fullScreen = false;
  bool minimised = false;
  bool focused = true;
};

class Platform {
 public:
  virtual ~Platform() = default;

  /// Appends every event that arrived since the last call.
  virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;

  [[nodiscard]] virtual WindowState GetWindowState() const = 0;
  /// Windowed at width x height points, or full screen at the desktop mode
  /// (no display-mode switch; width and height are then ignored). False when refused.
  virtual bool SetWindowMode(int width, int height, bool fullScreen) = 0;
  /// The main display's desktop mode.
  [[nodiscard]] virtual Resolution NativeResolution() const = 0;
  /// Area free of notches and rounded corners, output pixels, origin bottom left.
  [[nodiscard]] virtual Rect SafeArea() const = 0;
  /// Dots per inch of the display (96 when unknown).
  [[nodiscard]] virtual float Dpi() const = 0;
  /// How the device is held now (desktops: Unknown); changes arrive as OrientationChanged events.
  [[nodiscard]] virtual DeviceOrientation GetDeviceOrientation() const = 0;
  /// True while a touch screen is attached (trackpads do not count); asked afresh each
  /// time, so a screen plugged in or out during the run is seen.
  [[nodiscard]] virtual bool HasTouchScreen() const = 0;
  virtual void SetCursorVisible(bool visible) = 0;
  [[nodiscard]] virtual bool IsCursorVisible() const = 0;

  /// The drawing half; nullptr when this backend does not draw. Lives as long as the platform.
  [[nodiscard]] virtual RenderDevice* GetRenderDevice() = 0;
  /// The sound output, paused, pulling from `def.render`; nullptr with `error` when none opens.
  /// Close the device before the platform is destroyed.
  [[nodiscard]] virtual std::unique_ptr<AudioDevice> OpenAudioDevice(const AudioDeviceDef& def, std::string& error) = 0;
  /// Whether a sound input is there to open, asked afresh each time (a microphone plugged in).
  [[nodiscard]] virtual bool HasCaptureDevice() const = 0;
  /// The default sound input, paused; nullptr with `error` when none opens. Destroying it
  /// closes it; close it before the platform is destroyed.
  [[nodiscard]] virtual std::unique_ptr<AudioCaptureDevice> OpenCaptureDevice(const AudioCaptureDef& def,
                                                                              std::string& error) = 0;

  /// Monotonic seconds since the platform started.
  [[nodiscard]] virtual double NowSeconds() const = 0;
  /// Blocks the thread for about `seconds`.
  virtual void SleepSeconds(double seconds) = 0;
  /// True where the host calls each frame at its own pace (a browser's frame callback): the
  /// game then never waits for the next frame itself, which would only stall the page.
  [[nodiscard]] virtual bool PacedByHost() const { return false; }
  /// False where the program cannot end itself (a web page is closed by its player): the
  /// game's quit then does nothing.
  [[nodiscard]] virtual bool CanQuit() const { return true; }
  /// Writable per-user folder for settings, ending with '/'.
  [[nodiscard]] virtual std::string PrefPath() const = 0;
  /// Hands a (validated) link to the system's handler; false when the system refused.
  virtual bool OpenURL(const std::string& url) = 0;
  [[nodiscard]] virtual bool IsHeadless() const = 0;
  /// Name of the backend ("sdl", "null").
  [[nodiscard]] virtual std::string Name() const = 0;
};

/// The SDL backend (window or headless per `def`); nullptr with `error` when it cannot start.
/// Defined by the nibblet_platform_sdl library: the application links it, and so do the
/// tests and benchmarks that draw for real.
std::unique_ptr<Platform> CreateSdlPlatform(const PlatformDef& def, std::string& error);
/// The null backend: no window, no drawing; events come only from injection.
std::unique_ptr<Platform> CreateNullPlatform(const PlatformDef& def);

}  // namespace engine
