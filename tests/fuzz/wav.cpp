// WAV clips: the RIFF reader, then the conversion to the mixer's format.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<unsigned char> bytes(data, data + size);
  engine::DecodedAudio audio;
  std::string error;
  if (engine::DecodeWavBytes(bytes, audio, error)) (void)engine::ToStereo(audio, 48000);
  return 0;
}
