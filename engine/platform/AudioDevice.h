#pragma once
// AudioDevice: the sound output of a platform backend. The device pulls
// interleaved float frames from a render callback on its own thread; the
// engine's audio module owns the mix and never sees the backend's types.
//
// Opened through Platform::OpenAudioDevice. Backends: sdl/SdlAudioDevice (any
// SDL audio driver, including "dummy") and null/NullAudioDevice (silent; pulls
// only when asked). A headless run opens no device at all.
//
// AudioCaptureDevice: the sound input, the default microphone. It gathers
// samples on its own while running; the main thread takes them with Read.
// Opened through Platform::OpenCaptureDevice (Platform::HasCaptureDevice says
// whether there is one) and closed by destroying it. Backends: the SDL one
// (sdl/SdlAudioDevice) and a device that plays samples given to it as if a
// microphone heard them (null/NullCaptureDevice; the platforms use it when a
// run names a capture file, so tests record without a microphone).
#include <memory>
#include <string>

namespace engine {

/// Fills `frames` interleaved frames of `channels` floats (-1..1). Runs on the device
/// thread: it must not allocate, block or take locks that the main thread holds for long.
using AudioRenderCallback = void (*)(void* user, float* out, int frames);

struct AudioDeviceDef {
  int frequency = 48000;    ///< frames per second asked of the device (the backend converts when it differs)
  int channels = 2;         ///< interleaved channels per frame
  int bufferFrames = 1024;  ///< frames per callback (latency: bufferFrames / frequency seconds)
  AudioRenderCallback render = nullptr;
  void* user = nullptr;     ///< handed to `render`

  /// A callback, a positive rate and channels: what every backend needs to open.
  [[nodiscard]] bool Valid() const { return render && frequency > 0 && channels > 0; }
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// Starts or pauses the pulls of the render callback.
  virtual void SetPaused(bool paused) = 0;
  /// Frames per second that the callback is asked for (always the requested rate).
  [[nodiscard]] virtual int Frequency() const = 0;
  /// Name of the driver in use ("pulseaudio", "dummy", ...).
  [[nodiscard]] virtual std::string DriverName() const = 0;
};

struct AudioCaptureDef {
  int frequency = 48000;  ///< frames per second asked of the device (the backend converts when it differs)
  int channels = 1;       ///< interleaved channels per frame
};

class AudioCaptureDevice {
 public:
  virtual ~AudioCaptureDevice() = default;
  /// Starts or pauses gathering; a device opens paused. Paused, nothing is gathered.
  virtual void SetPaused(bool paused) = 0;
  /// Moves up to `maxFrames` gathered frames (channels floats each, -1..1) into `out`, oldest
  /// first; returns how many. Never blocks: 0 when nothing has arrived yet.
  virtual int Read(float* out, int maxFrames) = 0;
  /// Frames per second of what Read gives (always the requested rate).
  [[nodiscard]] virtual int Frequency() const = 0;
};

}  // namespace engine
