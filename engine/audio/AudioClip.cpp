/*
 * Builds clips along two routes: a long Ogg file already at the mixer's rate keeps only its path
 * and frame count, while other input is decoded whole and converted to stereo at that rate. Only
 * clips decoded from a file can drop their samples, because the remembered path is what brings
 * them back. Scene changes drive that release and restore, and reading the data restores it too,
 * so the length stays fixed while the buffer comes and goes.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/audio/AudioDecode.h"
#include "engine/audio/AudioStream.h"

namespace engine {

namespace {
bool EndsWith(const std::string& s, const std::string& suffix) {
  // The three-iterator std::equal reads as many characters from s as the suffix has, so a shorter
  // name must be turned away first.
  if (s.size() < suffix.size()) return false;
  return std::equal(suffix.rbegin(), suffix.rend(), s.rbegin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Decodes a whole .wav or .ogg file, by its name's ending.
bool DecodeFile(const std::string& file, DecodedAudio& decoded, std::string& error) {
  if (EndsWith(file, ".wav")) return DecodeWavFile(file, decoded, error);
  if (EndsWith(file, ".ogg")) return DecodeOggFile(file, decoded, error);
  error = "not a sound file (.wav or .ogg): " + file;
  return false;
}
}  // namespace

AudioClip::AudioClip() : data_(std::make_shared<const std::vector<float>>()) {}
AudioClip::~AudioClip() = default;

std::unique_ptr<AudioClip> AudioClip::FromSamples(const std::vector<float>& interleaved, int channels, int frequency,
                                                  std::string name) {
  DecodedAudio decoded{interleaved, std::max(channels, 1), frequency};
  return FromDecoded(decoded, std::move(name));
}

std::unique_ptr<AudioClip> AudioClip::FromDecoded(const DecodedAudio& decoded, std::string name) {
  auto clip = std::make_unique<AudioClip>();
  auto stereo = std::make_shared<const std::vector<float>>(ToStereo(decoded, kFrequency));
  // Counted before the move below empties the pointer; 96000 floats make 48000 frames, one second.
  clip->frames_ = static_cast<int>(stereo->size() / kStoredChannels);
  clip->data_ = std::move(stereo);
  clip->sourceChannels_ = decoded.channels;
  clip->sourceFrequency_ = decoded.frequency;
  if (!name.empty()) clip->SetName(std::move(name));
  return clip;
}

std::unique_ptr<AudioClip> AudioClip::TryStream(const std::string& file, float streamAboveSeconds) {
  std::int64_t frames = 0;
  int channels = 0, frequency = 0;
  std::string ignored;  // a file that cannot be probed is decoded whole, which reports the fault
  if (!AudioStream::Probe(file, frames, channels, frequency, ignored)) return nullptr;
  // Other rates would need resampling while mixing; they are decoded whole and converted once.
  if (frequency != kFrequency || frames > INT32_MAX) return nullptr;
  // Strictly longer: with a limit of 10 seconds, 480000 frames are decoded whole and 480001 are
  // streamed.
  if (!(static_cast<double>(frames) > static_cast<double>(streamAboveSeconds) * kFrequency)) return nullptr;
  auto clip = std::make_unique<AudioClip>();
  clip->streamFile_ = file;
  clip->frames_ = static_cast<int>(frames);
  clip->sourceChannels_ = channels;
  clip->sourceFrequency_ = frequency;
  return clip;
}

std::unique_ptr<AudioStream> AudioClip::OpenStream(std::int64_t startFrame, std::string& error) const {
  if (!IsStreamed()) {
    error = "the clip is not streamed";
    return nullptr;
  }
  return AudioStream::Open(streamFile_, startFrame, kFrequency, error);
}

std::unique_ptr<AudioClip> AudioClip::LoadFile(const std::string& file, std::string& error, float streamAboveSeconds) {
  if (EndsWith(file, ".ogg"))
    if (auto streamed = TryStream(file, streamAboveSeconds)) return streamed;
  DecodedAudio decoded;
  if (!DecodeFile(file, decoded, error)) return nullptr;
  auto clip = FromDecoded(decoded, {});
  // Set only here, so clips built from samples keep an empty path and ReleaseSamples refuses them.
  clip->decodedFile_ = file;
  return clip;
}

const std::shared_ptr<const std::vector<float>>& AudioClip::GetData() const {
  RestoreSamples();
  return data_;
}

bool AudioClip::ReleaseSamples() {
  // A second release changes nothing but still returns true.
  if (decodedFile_.empty() || released_) return !decodedFile_.empty();
  // An empty vector rather than a null pointer, because GetData promises never to return null.
  data_ = std::make_shared<const std::vector<float>>();
  released_ = true;
  return true;
}

void AudioClip::RestoreSamples() const {
  if (!released_) return;
  // Cleared before decoding, so a failed attempt is not repeated on every read; another
  // ReleaseSamples arms it again.
  released_ = false;
  DecodedAudio decoded;
  std::string error;
  // A file that went away since the first load leaves the clip silent rather than failing a play.
  if (!DecodeFile(decodedFile_, decoded, error)) return;
  auto stereo = std::make_shared<const std::vector<float>>(ToStereo(decoded, kFrequency));
  // frames_ was fixed at load, so if the file now decodes to another length the result is
  // discarded and the data stays empty.
  if (stereo->size() == static_cast<std::size_t>(frames_) * kStoredChannels) data_ = std::move(stereo);
}

void AudioClip::OnSceneChanged(bool used, std::uint64_t /*change*/) {
  if (used)
    RestoreSamples();
  else
    ReleaseSamples();
}

float AudioClip::GetLength() const { return static_cast<float>(frames_) / kFrequency; }

}  // namespace engine
