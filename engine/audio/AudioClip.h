#pragma once
// AudioClip: a sound decoded once, at load, to interleaved stereo float frames
// at the mixer's rate (48 kHz). The sample data is immutable and shared with
// the mixing thread, so a clip that dies while a voice still plays it keeps
// its samples alive until that voice lets go. Long Ogg Vorbis clips at the
// mixer's rate (music, ambience) are streamed instead: the clip keeps only
// the file and its length, and every playback decodes while it is mixed.
// A clip decoded from a file may let its samples go (ReleaseSamples: a card's
// voice when the card closes, a scene's sounds when the next scene does not
// use them); it decodes the file again, to the same samples, when it is asked
// for again or, at the latest, when it is next played.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Asset.h"

namespace engine {

struct DecodedAudio;
class AudioStream;

class AudioClip : public Asset {
 public:
  /// Rate of every clip's stored frames, frames per second (the mixer's rate).
  static constexpr int kFrequency = 48000;
  /// Stored channels per frame (mono sources are copied to both sides).
  static constexpr int kStoredChannels = 2;

  AudioClip();
  ~AudioClip() override;

  /// Builds a clip from interleaved samples of any channel count and rate: converted to
  /// stereo at kFrequency (channels beyond two are dropped, other rates resampled).
  static std::unique_ptr<AudioClip> FromSamples(const std::vector<float>& interleaved, int channels, int frequency,
                                                std::string name = {});
  /// Clips longer than this many seconds are streamed (when the file allows it).
  static constexpr float kStreamAboveSeconds = 10;

  /// Decodes a .wav or .ogg file; nullptr with `error` when the file cannot be read. An .ogg
  /// longer than `streamAboveSeconds` at the mixer's rate is streamed rather than decoded.
  static std::unique_ptr<AudioClip> LoadFile(const std::string& file, std::string& error,
                                             float streamAboveSeconds = kStreamAboveSeconds);

  /// Length in seconds.
  [[nodiscard]] float GetLength() const;
  /// Number of stored frames (samples per channel) at kFrequency.
  [[nodiscard]] int GetSamples() const { return frames_; }
  /// Channels of the source file (1 mono, 2 stereo...); the stored data is always stereo.
  [[nodiscard]] int GetChannels() const { return sourceChannels_; }
  /// Frames per second of the stored data (kFrequency).
  [[nodiscard]] int GetFrequency() const { return kFrequency; }
  /// Frames per second of the source file.
  [[nodiscard]] int GetSourceFrequency() const { return sourceFrequency_; }

  /// Interleaved stereo frames (left, right), shared with the mixer; never null (empty when streamed).
  /// A clip whose samples were released decodes them again here.
  [[nodiscard]] const std::shared_ptr<const std::vector<float>>& GetData() const;

  /// Lets the decoded samples go when the file can give them again (voices still playing
  /// them keep their own share); false for streamed clips and clips built from samples.
  bool ReleaseSamples();
  /// Decodes the samples again after ReleaseSamples (nothing when they are held).
  void RestoreSamples() const;
  /// Whether the decoded samples are held now (streamed clips: false).
  [[nodiscard]] bool HoldsSamples() const { return !released_ && !IsStreamed(); }
  /// Bytes of decoded samples held now.
  [[nodiscard]] std::size_t HeldBytes() const { return released_ ? 0 : data_->size() * sizeof(float); }

  /// A scene that does not use the clip lets its samples go; one that does gets them back at its load.
  void OnSceneChanged(bool used, std::uint64_t change) override;
  /// Asked for again through Resources: the samples come back before the clip is handed out.
  void OnRequested() override { RestoreSamples(); }

  /// True when playbacks decode the file while they play (GetData is then empty).
  [[nodiscard]] bool IsStreamed() const { return !streamFile_.empty(); }
  /// A new decoder of a streamed clip positioned at `startFrame`; nullptr with `error`.
  [[nodiscard]] std::unique_ptr<AudioStream> OpenStream(std::int64_t startFrame, std::string& error) const;

 private:
  static std::unique_ptr<AudioClip> FromDecoded(const DecodedAudio& decoded, std::string name);

  static std::unique_ptr<AudioClip> TryStream(const std::string& file, float streamAboveSeconds);

  /// Mutable: a released clip decodes again when its samples are read.
  mutable std::shared_ptr<const std::vector<float>> data_;
  mutable bool released_ = false;
  std::string decodedFile_;  ///< where released samples come back from; empty when they cannot
  std::string streamFile_;
  int frames_ = 0;
  int sourceChannels_ = 2;
  int sourceFrequency_ = kFrequency;
};

}  // namespace engine
