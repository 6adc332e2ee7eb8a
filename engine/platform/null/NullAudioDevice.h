#pragma once
// NullAudioDevice: the null backend's sound output. Silent: nothing pulls the
// render callback on its own; Pull does it on the caller's thread, so tests can
// hear what a real device would have played.
#include <string>

#include "engine/platform/AudioDevice.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
 public:
  explicit NullAudioDevice(const AudioDeviceDef& def) : def_(def) {}

  void SetPaused(bool paused) override { paused_ = paused; }
  [[nodiscard]] int Frequency() const override { return def_.frequency; }
  [[nodiscard]] std::string DriverName() const override { return "null"; }

  [[nodiscard]] bool IsPaused() const { return paused_; }
  /// Fills `frames` frames (channels floats each) as the device thread would; a paused
  /// device gives silence. False (and `out` untouched) when frames is not positive.
  bool Pull(float* out, int frames);

 private:
  AudioDeviceDef def_;
  bool paused_ = true;
};

}  // namespace engine
