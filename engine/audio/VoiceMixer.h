#pragma once
// VoiceMixer: the real-time half of the audio system. The main thread writes
// one VoiceBlock per frame (the parameters of every voice) and publishes it;
// the device thread's Render takes the newest block and mixes every voice
// into the output, then runs the limiter. Render never allocates and never
// locks; clip samples stay alive through the block that names them. A voice
// of a streamed clip decodes its stream here, a chunk at a time, straight into
// the mix: only the mixing thread reads a stream once it has been published.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioStream.h"
#include "engine/audio/SoftLimiter.h"
#include "engine/audio/TripleBuffer.h"

namespace engine {

/// One voice as the main thread sees it at the end of a frame.
struct VoiceParams {
  bool active = false;             ///< false: the slot is free
  bool paused = false;             ///< keeps its position, silent
  bool loop = false;
  std::uint32_t generation = 0;    ///< a new value makes the mixer start reading at startFrame
  double startFrame = 0;           ///< frame to start reading at on a new generation
  const float* samples = nullptr;  ///< interleaved stereo
  AudioStream* stream = nullptr;   ///< instead of `samples`: decoded while mixed, at pitch 1
  std::uint32_t frames = 0;        ///< frames in `samples`
  float gain = 1;                  ///< linear
  float pitch = 1;                 ///< frames of the clip per output frame
};

class VoiceMixer {
 public:
  static constexpr int kMaxVoices = 64;
  /// Frames a streamed voice decodes at a time.
  static constexpr int kStreamChunk = 1024;

  struct Block {
    std::array<VoiceParams, kMaxVoices> voices{};
    /// Keeps the samples of each voice alive while the mixing thread may read them (main thread only).
    std::array<std::shared_ptr<const std::vector<float>>, kMaxVoices> keepAlive{};
    /// Keeps each streamed voice's decoder alive the same way (main thread only).
    std::array<std::shared_ptr<AudioStream>, kMaxVoices> streams{};
    float masterGain = 1;
  };

  explicit VoiceMixer(int frequency = 48000);

  /// The block the main thread fills next; every voice must be rewritten each time.
  Block& Back() { return blocks_.Back(); }
  /// Hands the filled block to Render.
  void Publish() { blocks_.Publish(); }

  /// Mixes `frames` interleaved stereo frames into `out` (device thread).
  void Render(float* out, int frames);
  /// Trampoline for AudioDeviceDef::render (`user` is the VoiceMixer).
  static void RenderCallback(void* user, float* out, int frames);

 private:
  struct VoiceState {
    bool live = false;
    bool ended = false;
    std::uint32_t generation = 0;
    double position = 0;
    float gain = 0;  ///< gain reached at the end of the last render (ramps start here)
  };
  void MixVoice(const VoiceParams& p, VoiceState& s, float* out, int frames);
  void MixSteady(const VoiceParams& p, VoiceState& s, float* out, int frames, float g0, float dg);
  void MixStream(const VoiceParams& p, VoiceState& s, float* out, int frames, float g0, float dg);
  void MixPitched(const VoiceParams& p, VoiceState& s, float* out, int frames, float g0, float dg);

  TripleBuffer<Block> blocks_;
  std::array<VoiceState, kMaxVoices> states_{};
  float masterGain_ = 1;
  SoftLimiter limiter_;
  std::vector<float> streamChunk_;  ///< decoded frames of one stream chunk, allocated once
};

}  // namespace engine
