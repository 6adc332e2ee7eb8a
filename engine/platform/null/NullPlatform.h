#pragma once
// NullPlatform: the backend that does nothing — no window, no drawing, no
// system services. Tests use it, and it is the template for a new backend:
// every function below is what a backend implements (see Platform.h).
#include <chrono>

#include "engine/platform/Platform.h"

namespace engine {

class NullPlatform : public Platform {
 public:
  explicit NullPlatform(const PlatformDef& def);

  // events: a real backend drains its system queue here.
  void PollEvents(std::vector<PlatformEvent>& out) override;
  // window
  [[nodiscard]] WindowState GetWindowState() const override { return window_; }
  bool SetWindowMode(int width, int height, bool fullScreen) override;
  [[nodiscard]] Resolution NativeResolution() const override { return native_; }
  [[nodiscard]] Rect SafeArea() const override;
  // devices
  [[nodiscard]] DeviceOrientation GetDeviceOrientation() const override { return orientation_; }
  [[nodiscard]] bool HasTouchScreen() const override { return touchScreen_; }
  [[nodiscard]] float Dpi() const override { return 96; }
  void SetCursorVisible(bool visible) override { cursorVisible_ = visible; }
  [[nodiscard]] bool IsCursorVisible() const override { return cursorVisible_; }
  // rendering: a backend that draws returns its device.
  [[nodiscard]] RenderDevice* GetRenderDevice() override { return nullptr; }
  // sound: a silent NullAudioDevice; a sound input only when the definition gives it
  // samples to play (NullCaptureDevice).
  [[nodiscard]] std::unique_ptr<AudioDevice> OpenAudioDevice(const AudioDeviceDef& def, std::string& error) override;
  [[nodiscard]] bool HasCaptureDevice() const override { return def_.captureFromSamples; }
  [[nodiscard]] std::unique_ptr<AudioCaptureDevice> OpenCaptureDevice(const AudioCaptureDef& def,
                                                                      std::string& error) override;
  // services
  [[nodiscard]] double NowSeconds() const override;
  void SleepSeconds(double seconds) override;
  [[nodiscard]] std::string PrefPath() const override { return prefDir_; }
  bool OpenURL(const std::string& url) override;
  [[nodiscard]] bool IsHeadless() const override { return true; }
  [[nodiscard]] std::string Name() const override { return "null"; }

  /// Links handed over (the null backend opens nothing).
  [[nodiscard]] const std::vector<std::string>& Opened() const { return opened_; }
  /// Queues an event as if the system had sent it (tests).
  void Push(PlatformEvent e) { queue_.push_back(std::move(e)); }
  /// Plugs a touch screen in or out (tests).
  void SetTouchScreen(bool present) { touchScreen_ = present; }
  /// Turns the device: the orientation reads `o` and an OrientationChanged event is queued.
  void SetDeviceOrientation(DeviceOrientation o);
  /// The display's desktop mode (default 1920 x 1080 at 60 Hz); the window is left as it is.
  void SetNativeResolution(Resolution r) { native_ = r; }

 private:
  WindowState window_;
  Resolution native_{1920, 1080, 60};
  DeviceOrientation orientation_ = DeviceOrientation::Unknown;
  bool touchScreen_ = false;
  std::string prefDir_;
  bool cursorVisible_ = true;
  std::vector<std::string> opened_;
  std::vector<PlatformEvent> queue_;
  PlatformDef def_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace engine
