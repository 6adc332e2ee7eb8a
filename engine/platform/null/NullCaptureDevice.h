#pragma once
// NullCaptureDevice: a sound input that "hears" samples it was given — a file a
// test names — and then silence, as a microphone in a quiet room would. It has
// no clock of its own: every Read while running gets all it asks for, so the
// reader decides the pace (the game takes what one frame's time holds).
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

class NullCaptureDevice : public AudioCaptureDevice {
 public:
  /// Plays mono `samples` recorded at `sampleFrequency`, converted to `def`'s rate
  /// (linear interpolation) and copied to each of its channels.
  NullCaptureDevice(const AudioCaptureDef& def, const std::vector<float>& samples, int sampleFrequency);

  void SetPaused(bool paused) override { paused_ = paused; }
  int Read(float* out, int maxFrames) override;
  [[nodiscard]] int Frequency() const override { return def_.frequency; }

  [[nodiscard]] bool IsPaused() const { return paused_; }

  /// The device a platform opens when its definition names capture samples; nullptr with
  /// `error` when it names none or `def` asks for no channels or no rate.
  static std::unique_ptr<AudioCaptureDevice> OpenFor(const PlatformDef& platform, const AudioCaptureDef& def,
                                                     std::string& error);

 private:
  AudioCaptureDef def_;
  std::vector<float> samples_;  ///< mono, at def_.frequency
  std::size_t next_ = 0;        ///< frames already read
  bool paused_ = true;
};

}  // namespace engine
