#pragma once
// SdlAudioDevice: AudioDevice on SDL's audio subsystem. Implements opening the
// default output at a fixed float format (SDL converts to what the hardware
// wants), pausing, and closing on destruction. Honours SDL_AUDIODRIVER
// (tests and headless runs use "dummy").
#include <memory>
#include <string>

#include "engine/platform/AudioDevice.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
 public:
  /// Opens the default output device, paused; nullptr with `error` when no device can be opened.
  static std::unique_ptr<AudioDevice> Open(const AudioDeviceDef& def, std::string& error);
  ~SdlAudioDevice() override;

  void SetPaused(bool paused) override;
  [[nodiscard]] int Frequency() const override { return frequency_; }
  [[nodiscard]] std::string DriverName() const override { return driver_; }

 private:
  SdlAudioDevice() = default;
  static void Callback(void* self, unsigned char* stream, int bytes);

  unsigned id_ = 0;
  int frequency_ = 0;
  int channels_ = 2;
  AudioRenderCallback render_ = nullptr;
  void* user_ = nullptr;
  std::string driver_;
};

}  // namespace engine
