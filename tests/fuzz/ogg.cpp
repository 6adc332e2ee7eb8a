// Ogg Vorbis clips through the file decoder, then the conversion to the mixer's format.
#include <cstdint>

#include "engine/audio/AudioDecode.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder("ogg");
  const std::string file = folder.Write("clip.ogg", data, size);
  engine::DecodedAudio audio;
  std::string error;
  if (engine::DecodeOggFile(file, audio, error)) (void)engine::ToStereo(audio, 48000);
  return 0;
}
