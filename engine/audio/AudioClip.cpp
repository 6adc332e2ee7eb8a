#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/AudioDecode.h"

namespace engine {

namespace {
bool EndsWith(const std::string& s, const std::string& suffix) {
  if (s.size() < suffix.size()) return false;
  return std::equal(suffix.rbegin(), suffix.rend(), s.rbegin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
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
  clip->frames_ = static_cast<int>(stereo->size() / kStoredChannels);
  clip->data_ = std::move(stereo);
  clip->sourceChannels_ = decoded.channels;
  clip->sourceFrequency_ = decoded.frequency;
  if (!name.empty()) clip->SetName(std::move(name));
  return clip;
}

std::unique_ptr<AudioClip> AudioClip::LoadFile(const std::string& file, std::string& error) {
  DecodedAudio decoded;
  bool ok = false;
  if (EndsWith(file, ".wav")) ok = DecodeWavFile(file, decoded, error);
  else if (EndsWith(file, ".ogg")) ok = DecodeOggFile(file, decoded, error);
  else error = "not a sound file (.wav or .ogg): " + file;
  if (!ok) return nullptr;
  return FromDecoded(decoded, {});
}

float AudioClip::GetLength() const { return static_cast<float>(frames_) / kFrequency; }

}  // namespace engine
