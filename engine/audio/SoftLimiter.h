#pragma once
// SoftLimiter: keeps the summed mix under a ceiling without clipping. The
// gain follows the peak at once when it rises above the ceiling and recovers
// smoothly (exponential release), so loud moments are turned down instead of
// being squared off; signals that stay below the ceiling pass unchanged.
namespace engine {

class SoftLimiter {
 public:
  /// `ceiling`: highest output level (linear); `releaseSeconds`: time for the gain to recover by ~63 %.
  explicit SoftLimiter(int frequency = 48000, float ceiling = 0.89125f, float releaseSeconds = 0.1f);
  /// Limits `frames` interleaved stereo frames in place.
  void Process(float* interleaved, int frames);
  void Reset() { envelope_ = 0; }

 private:
  float ceiling_;
  float release_;
  float envelope_ = 0;
};

}  // namespace engine
