#pragma once
// SdlCaptureDevice: AudioCaptureDevice on SDL's audio subsystem. Opens the
// default sound input at a fixed float format (SDL converts from what the
// hardware gives); SDL queues what arrives and Read takes it from the queue,
// so no callback runs on the audio thread. Closes on destruction.
#include <memory>
#include <string>

#include "engine/platform/AudioDevice.h"

namespace engine {

class SdlCaptureDevice : public AudioCaptureDevice {
 public:
  /// Whether SDL lists a sound input (or cannot tell, which some drivers cannot: then
  /// opening the default one is worth a try).
  [[nodiscard]] static bool Available();
  /// Opens the default input, paused; nullptr with `error` when none opens.
  static std::unique_ptr<AudioCaptureDevice> Open(const AudioCaptureDef& def, std::string& error);
  ~SdlCaptureDevice() override;

  void SetPaused(bool paused) override;
  int Read(float* out, int maxFrames) override;
  [[nodiscard]] int Frequency() const override { return frequency_; }

 private:
  SdlCaptureDevice() = default;

  unsigned id_ = 0;
  int frequency_ = 0;
  int channels_ = 1;
};

}  // namespace engine
