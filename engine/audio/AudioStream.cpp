/*
 * Decodes Ogg Vorbis files piece by piece into interleaved stereo floats. Probe reads length and
 * format and closes the file again, while Open returns a decoder standing at the start frame. Read
 * then moves that decoder on through ReadOnce, rewinding and calling it again when a looping
 * stream runs out before the buffer is full.
 */
#include "engine/audio/AudioStream.h"

#include <vorbis/vorbisfile.h>

#include "engine/audio/AudioDecode.h"

namespace engine {

// Owns the decoder state, so dropping the stream closes the file. The destructor runs ov_clear, so
// vf must be either open or zeroed.
struct AudioStream::File {
  OggVorbis_File vf{};
  int channels = 0;
  ~File() { ov_clear(&vf); }
};

namespace {
bool OpenFile(const std::string& file, OggVorbis_File& vf, int& channels, long& rate, std::string& error) {
  if (!OpenOggFile(file, vf, error)) return false;
  const vorbis_info* info = ov_info(&vf, -1);
  channels = info->channels;
  rate = info->rate;
  return true;
}
}  // namespace

AudioStream::AudioStream(std::unique_ptr<File> file) : file_(std::move(file)) {}
AudioStream::~AudioStream() = default;

bool AudioStream::Probe(const std::string& file, std::int64_t& frames, int& channels, int& frequency,
                        std::string& error) {
  OggVorbis_File vf;
  long rate = 0;
  if (!OpenFile(file, vf, channels, rate, error)) return false;
  frames = ov_pcm_total(&vf, -1);
  frequency = static_cast<int>(rate);
  ov_clear(&vf);
  if (frames < 0) {
    error = "Ogg Vorbis file has no known length: " + file;
    return false;
  }
  return true;
}

std::unique_ptr<AudioStream> AudioStream::Open(const std::string& file, std::int64_t startFrame, int frequency,
                                               std::string& error) {
  auto f = std::make_unique<File>();
  long rate = 0;
  if (!OpenFile(file, f->vf, f->channels, rate, error)) {
    f->vf = OggVorbis_File{};  // already cleared: the destructor must not clear it twice
    return nullptr;
  }
  // Nothing here resamples, so a file at another rate is refused; returning lets f close the
  // decoder.
  if (rate != frequency) {
    error = "Ogg Vorbis stream is not at " + std::to_string(frequency) + " Hz: " + file;
    return nullptr;
  }
  if (startFrame > 0 && ov_pcm_seek(&f->vf, startFrame) != 0) {
    error = "cannot seek in Ogg Vorbis stream: " + file;
    return nullptr;
  }
  return std::unique_ptr<AudioStream>(new AudioStream(std::move(f)));
}

int AudioStream::ReadOnce(float* out, int frames) {
  int written = 0;
  int section = 0;
  while (written < frames) {
    float** pcm = nullptr;
    // One call may deliver fewer frames than asked for, so the loop repeats. The samples lie in
    // the decoder's own buffers and are copied out before the next call.
    const long got = ov_read_float(&file_->vf, &pcm, frames - written, &section);
    if (got == OV_HOLE) continue;  // a gap in the stream: skip it, keep decoding
    if (got <= 0) break;           // the end, or a damaged stream: ends like the end
    const bool mono = file_->channels == 1;
    for (long i = 0; i < got; ++i) {
      // Frame 3 goes to out[6] and out[7].
      out[2 * written] = pcm[0][i];
      out[2 * written + 1] = pcm[mono ? 0 : 1][i];
      ++written;
    }
  }
  return written;
}

int AudioStream::Read(float* out, int frames, bool loop) {
  int written = ReadOnce(out, frames);
  while (loop && written < frames) {
    if (ov_pcm_seek(&file_->vf, 0) != 0) break;
    // With 1000 of 1024 frames written, the remaining 24 start at out + 2000.
    const int more = ReadOnce(out + 2 * written, frames - written);
    if (more == 0) break;  // an empty file loops to nothing
    written += more;
  }
  return written;
}

}  // namespace engine
