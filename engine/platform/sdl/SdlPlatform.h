#pragma once
// SdlPlatform: the desktop (and headless) backend on SDL2.
//
// Implements: a window (windowed W x H points, or full screen at the desktop
// mode without a display-mode switch, switchable at run time; high-DPI: all
// sizes and positions in output pixels), the SDL_Renderer device, the event
// pump (mouse, touch — never doubled as synthesized mouse events —, keys with
// the Android back key as Escape, text, game controllers with hot-plug and the
// mapping database, window resize / focus / quit, render-device reset, display
// orientation), touch-screen presence, the audio device (SdlAudioDevice),
// SDL_GetPrefPath, SDL_OpenURL, cursor visibility.
// Headless: SDL's off-screen video driver and the dummy audio driver; the
// software renderer still draws, so screenshots work; links are not launched.
// In a browser (web/WebPage.h): the preference folder is the page's persistent
// storage and links open in a new tab.
#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SdlRenderDevice.h"

namespace engine {

class SdlPlatform : public Platform {
 public:
  /// Starts SDL and opens the window; nullptr with `error` when that fails.
  static std::unique_ptr<SdlPlatform> Create(const PlatformDef& def, std::string& error);
  ~SdlPlatform() override;

  void PollEvents(std::vector<PlatformEvent>& out) override;
  [[nodiscard]] WindowState GetWindowState() const override;
  bool SetWindowMode(int width, int height, bool fullScreen) override;
  [[nodiscard]] Resolution NativeResolution() const override;
  [[nodiscard]] Rect SafeArea() const override;
  [[nodiscard]] float Dpi() const override;
  [[nodiscard]] DeviceOrientation GetDeviceOrientation() const override;
  [[nodiscard]] bool HasTouchScreen() const override;
  void SetCursorVisible(bool visible) override;
  [[nodiscard]] bool IsCursorVisible() const override;
  [[nodiscard]] RenderDevice* GetRenderDevice() override { return device_.get(); }
  [[nodiscard]] std::unique_ptr<AudioDevice> OpenAudioDevice(const AudioDeviceDef& def, std::string& error) override;
  /// The microphone (SdlCaptureDevice); none in a headless run, whose dummy driver hears
  /// nothing. A run given capture samples hears those instead (NullCaptureDevice).
  [[nodiscard]] bool HasCaptureDevice() const override;
  [[nodiscard]] std::unique_ptr<AudioCaptureDevice> OpenCaptureDevice(const AudioCaptureDef& def,
                                                                      std::string& error) override;
  [[nodiscard]] double NowSeconds() const override;
  void SleepSeconds(double seconds) override;
  [[nodiscard]] bool PacedByHost() const override;
  [[nodiscard]] bool CanQuit() const override;
  [[nodiscard]] std::string PrefPath() const override { return prefPath_; }
  bool OpenURL(const std::string& url) override;
  [[nodiscard]] bool IsHeadless() const override { return headless_; }
  [[nodiscard]] std::string Name() const override { return "sdl"; }

 private:
  explicit SdlPlatform(const PlatformDef& def);
  bool Start(const PlatformDef& def, std::string& error);
  /// True when the video driver shows windows on a display (not an off-screen or dummy one).
  static bool HasDisplay();
  /// The per-user folder when the command line names none ("" when there is none).
  static std::string DefaultPrefPath(const PlatformDef& def);
  void Translate(const SDL_Event& ev, std::vector<PlatformEvent>& out);
  void TranslateWindow(const SDL_WindowEvent& ev, std::vector<PlatformEvent>& out);
  void TranslateController(const SDL_Event& ev, std::vector<PlatformEvent>& out);
  void TranslateDisplay(const SDL_DisplayEvent& ev, std::vector<PlatformEvent>& out);
  [[nodiscard]] int DisplayIndex() const;
  [[nodiscard]] Vector2 ToOutput(float x, float y) const;
  [[nodiscard]] PlatformEvent ResizeEvent() const;

  bool headless_;
  PlatformDef capture_;  ///< the definition's capture samples, when it gives some
  Uint32 subsystems_ = 0;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<SdlRenderDevice> device_;
  std::unordered_map<SDL_JoystickID, SDL_GameController*> pads_;
  std::string prefPath_;
  Uint64 start_ = 0;
  bool ttf_ = false;
};

}  // namespace engine
