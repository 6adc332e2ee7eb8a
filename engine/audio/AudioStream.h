#pragma once
// AudioStream: one playback of a long Ogg Vorbis clip, decoded while it plays.
// The main thread opens it (headers, the seek to the start position); from
// then on only the mixing thread reads it, a buffer at a time, so a playing
// track holds the decoder's state and no decoded clip. At the end of the file
// a looping stream seeks back to the start within the same read: the loop
// point is as seamless as a clip held in memory.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioStream {
 public:
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  /// Opens `file` at `startFrame`; nullptr with `error` when it cannot be opened or is not
  /// stereo-convertible at `frequency` frames per second.
  static std::unique_ptr<AudioStream> Open(const std::string& file, std::int64_t startFrame, int frequency,
                                           std::string& error);
  /// Frames of the whole file and its channel count, without decoding; false with `error`.
  static bool Probe(const std::string& file, std::int64_t& frames, int& channels, int& frequency, std::string& error);

  /// Writes up to `frames` interleaved stereo frames (mono copied to both sides); with `loop`
  /// the file starts over at its end. Returns the frames written: fewer only at the end of a
  /// stream that does not loop (or of a damaged one).
  int Read(float* out, int frames, bool loop);

 private:
  struct File;
  explicit AudioStream(std::unique_ptr<File> file);
  int ReadOnce(float* out, int frames);

  std::unique_ptr<File> file_;
};

}  // namespace engine
