// Sound file decoding: a RIFF/WAVE reader, Ogg Vorbis through libvorbisfile,
// and the conversion to the stored stereo format.
#include "engine/audio/AudioDecode.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 16;
// Sample rates a sound may have. Far outside them a file is damaged, and resampling it to
// the mixer's rate would take memory in proportion to the ratio (1 Hz: 48000 times the data).
constexpr long kMinRate = 1000;
constexpr long kMaxRate = 384000;

// Writes `error` only on failure. Both limits are themselves accepted. The rate is a long so that
// the value from vorbis_info can be tested before it is narrowed to int.
bool RateOk(long rate, const std::string& what, std::string& error) {
  if (rate >= kMinRate && rate <= kMaxRate) return true;
  error = what + " sample rate of " + std::to_string(rate) + " Hz is outside " + std::to_string(kMinRate) + ".." +
          std::to_string(kMaxRate);
  return false;
}

std::uint32_t U32(const unsigned char* p) {
  // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more shifted by
  // 24 would run into the sign bit.
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

struct WavFormat {
  std::uint16_t tag = 0;
  int channels = 0;
  int frequency = 0;
  int bits = 0;
  int blockAlign = 0;
};

// Fills `f` from the body of a format chunk. The caller must have `size` readable bytes at `p`. On
// success the sample size is a whole number of bytes and blockAlign is above zero, which
// ReadSamples relies on when it divides.
bool ReadFormat(const unsigned char* p, std::uint32_t size, WavFormat& f, std::string& error) {
  if (size < 16) {
    error = "WAV format chunk is too short";
    return false;
  }
  f.tag = U16(p);
  f.channels = U16(p + 2);
  // A stored rate of 2^31 or more turns negative here and is then refused by the `frequency < 1`
  // test below.
  f.frequency = static_cast<int>(U32(p + 4));
  f.blockAlign = U16(p + 12);
  f.bits = U16(p + 14);
  // The extensible header keeps the real format in the first two bytes of its sub-format GUID.
  if (f.tag == kFormatExtensible) {
    if (size < 40) {
      error = "WAV extensible format chunk is too short";
      return false;
    }
    f.tag = U16(p + 24);
  }
  if (f.tag != kFormatPcm && f.tag != kFormatFloat) {
    error = "unsupported WAV encoding " + std::to_string(f.tag) + " (only PCM and IEEE float)";
    return false;
  }
  const bool pcmBits = f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
  const bool floatBits = f.tag == kFormatFloat && (f.bits == 32 || f.bits == 64);
  if (!pcmBits && !floatBits) {
    error = "unsupported WAV sample size of " + std::to_string(f.bits) + " bits";
    return false;
  }
  // The block size must match packed samples: 2 channels of 16 bits need 2 * 16 / 8 = 4 bytes.
  // ReadSamples steps from sample to sample on that basis, with no gaps between frames.
  if (f.channels < 1 || f.channels > kMaxChannels || f.frequency < 1 || f.blockAlign != f.channels * f.bits / 8) {
    error = "WAV format chunk has inconsistent channels, rate or block size";
    return false;
  }
  return RateOk(f.frequency, "WAV", error);
}

// Converts one little-endian sample to float, with integer formats scaled so that their lowest
// value becomes -1. Tag and bit size must have passed ReadFormat, because the default case takes
// everything left to be 32-bit PCM.
float Sample(const unsigned char* p, const WavFormat& f) {
  if (f.tag == kFormatFloat) {
    if (f.bits == 32) {
      float v;
      std::memcpy(&v, p, 4);
      // Infinity and NaN become silence; a NaN would otherwise spread to neighbouring output
      // frames when ToStereo interpolates.
      return std::isfinite(v) ? v : 0.0f;
    }
    double v;
    std::memcpy(&v, p, 8);
    return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
  }
  switch (f.bits) {
    // 128 is the zero level: byte 0 gives -1, 128 gives 0 and 255 gives about 0.992.
    case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;  // 8-bit WAV is unsigned
    case 16: return static_cast<std::int16_t>(U16(p)) / 32768.0f;
    case 24: {
      // Shifting up puts the 24-bit sign in the top bit, and the signed shift back copies it down.
      // Bytes FF FF FF become 0xFFFFFF00, which is -256, then -1.
      std::int32_t v = static_cast<std::int32_t>(U32(p) << 8) >> 8;  // p[3] is 0 in the caller's copy
      return static_cast<float>(v) / 8388608.0f;
    }
    default: return static_cast<float>(static_cast<std::int32_t>(U32(p)) / 2147483648.0);
  }
}

void ReadSamples(const unsigned char* p, std::uint32_t size, const WavFormat& f, DecodedAudio& out) {
  const int bytes = f.bits / 8;
  // The division drops an incomplete last frame: 10 bytes with 4-byte blocks give 2 frames, and
  // the last 2 bytes are ignored.
  const std::size_t frames = size / static_cast<std::uint32_t>(f.blockAlign);
  out.channels = f.channels;
  out.frequency = f.frequency;
  out.samples.resize(frames * static_cast<std::size_t>(f.channels));
  for (std::size_t i = 0; i < out.samples.size(); ++i) {
    // Sample() reads 24-bit values as 4 bytes: copy each sample alone, zero-padded.
    unsigned char tmp[8] = {};
    std::memcpy(tmp, p + i * static_cast<std::size_t>(bytes), static_cast<std::size_t>(bytes));
    out.samples[i] = Sample(tmp, f);
  }
}

}  // namespace

// Walks the chunks after the 12-byte RIFF header, skipping unknown ones. It stops at the first
// data chunk, so anything behind that is not read. `out` is written only when a data chunk is
// reached after a valid format chunk.
bool DecodeWavBytes(const std::vector<unsigned char>& bytes, DecodedAudio& out, std::string& error) {
  const std::size_t n = bytes.size();
  if (n < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return false;
  }
  WavFormat format;
  bool haveFormat = false;
  std::size_t pos = 12;
  // Needing 8 bytes for the chunk header also keeps body <= n, so the subtraction for `avail`
  // cannot wrap.
  while (pos + 8 <= n) {
    const unsigned char* chunk = bytes.data() + pos;
    const std::uint32_t size = U32(chunk + 4);
    const std::size_t body = pos + 8;
    // A data chunk cut short (a file still being written) keeps what is there.
    const std::uint32_t avail = static_cast<std::uint32_t>(std::min<std::size_t>(size, n - body));
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // A shortened format chunk is refused, unlike a shortened data chunk, because ReadFormat
      // trusts `size` as the number of bytes it may read.
      if (avail < size || !ReadFormat(chunk + 8, size, format, error)) {
        if (error.empty()) error = "WAV format chunk is truncated";
        return false;
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) {
        error = "WAV data chunk comes before its format chunk";
        return false;
      }
      ReadSamples(chunk + 8, avail, format, out);
      return true;
    }
    // A chunk of 5 bytes occupies 6, so the next header starts 6 bytes after the body. A size
    // reaching past the end of the file simply ends the loop.
    pos = body + size + (size & 1);  // chunks are padded to even sizes
  }
  error = haveFormat ? "WAV file has no data chunk" : "WAV file has no format chunk";
  return false;
}

bool DecodeWavFile(const std::string& file, DecodedAudio& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file;
    return false;
  }
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DecodeWavBytes(bytes, out, error);
}

bool OpenOggFile(const std::string& file, OggVorbis_File& vf, std::string& error) {
  if (ov_fopen(file.c_str(), &vf) != 0) {
    error = "not a readable Ogg Vorbis file: " + file;
    return false;
  }
  const vorbis_info* info = ov_info(&vf, -1);
  if (!info || info->channels < 1 || info->rate < 1) {
    // The open succeeded, so this failure path has to release the file itself; callers clear `vf`
    // only after a true result.
    ov_clear(&vf);
    error = "Ogg Vorbis file has no audio stream: " + file;
    return false;
  }
  return true;
}

bool DecodeOggFile(const std::string& file, DecodedAudio& out, std::string& error) {
  OggVorbis_File vf;
  if (!OpenOggFile(file, vf, error)) return false;
  const vorbis_info* info = ov_info(&vf, -1);
  // RateOk builds its message before ov_clear runs, which matters because `info` points into data
  // owned by `vf`.
  if (!RateOk(info->rate, "Ogg Vorbis", error)) {
    ov_clear(&vf);
    error += ": " + file;
    return false;
  }
  out.channels = info->channels;
  out.frequency = static_cast<int>(info->rate);
  out.samples.clear();
  const ogg_int64_t total = ov_pcm_total(&vf, -1);
  // The total is only a hint to avoid reallocations. ov_pcm_total can return a negative error
  // code, which must not be cast to a huge unsigned size.
  if (total > 0) out.samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(out.channels));
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    // 4096 is the most frames wanted per call; fewer may come back, so the loop runs until 0 marks
    // the end of the stream.
    const long got = ov_read_float(&vf, &pcm, 4096, &section);
    if (got == 0) break;
    if (got == OV_HOLE) continue;  // a gap in the stream: skip it, keep decoding
    if (got < 0) {
      ov_clear(&vf);
      error = "Ogg Vorbis stream is corrupt: " + file;
      return false;
    }
    // The decoder hands out one array per channel; walking frames outside and channels inside
    // interleaves them as left 0, right 0, left 1, right 1.
    for (long i = 0; i < got; ++i)
      for (int c = 0; c < out.channels; ++c) out.samples.push_back(pcm[c][i]);
  }
  ov_clear(&vf);
  return true;
}

std::vector<float> ToStereo(const DecodedAudio& in, int frequency) {
  const std::size_t ch = static_cast<std::size_t>(std::max(in.channels, 1));
  const std::size_t frames = in.samples.size() / ch;
  auto at = [&](std::size_t frame, std::size_t side) {
    return in.samples[frame * ch + (ch == 1 ? 0 : side)];
  };
  std::vector<float> out;
  // An unknown rate (0 or less) is taken as already matching. The empty case has to leave here
  // too, since `frames - 1` below would wrap around.
  if (in.frequency == frequency || in.frequency <= 0 || frames == 0) {
    out.resize(frames * 2);
    for (std::size_t f = 0; f < frames; ++f) {
      out[2 * f] = at(f, 0);
      out[2 * f + 1] = at(f, 1);
    }
    return out;
  }
  // Linear interpolation: sounds are baked at the mixer's rate, so this path only serves
  // stray files; a band-limited resampler would be the upgrade if they become common.
  const double step = static_cast<double>(in.frequency) / frequency;
  // Going from 24000 to 48000 Hz, step is 0.5 and 100 frames become 200. Very short input at a
  // higher rate can round down to no frames at all.
  const std::size_t outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(frames) / step));
  out.resize(outFrames * 2);
  for (std::size_t f = 0; f < outFrames; ++f) {
    // Computed from `f` each time instead of adding up steps, so rounding errors do not
    // accumulate. With step 0.5, output frame 3 reads position 1.5, halfway between input frames 1
    // and 2.
    const double src = static_cast<double>(f) * step;
    const std::size_t i = static_cast<std::size_t>(src);
    // The last input frame has no successor, so it is blended with itself and its value is held:
    // of 100 frames, position 99.5 uses frame 99 twice.
    const std::size_t j = std::min(i + 1, frames - 1);
    const float t = static_cast<float>(src - static_cast<double>(i));
    for (std::size_t side = 0; side < 2; ++side)
      out[2 * f + side] = at(i, side) + (at(j, side) - at(i, side)) * t;
  }
  return out;
}

}  // namespace engine
