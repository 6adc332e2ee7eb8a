// Integrated loudness of a 48 kHz WAV file in LUFS: K-weighting (the shelf that
// models the head, then the low cut), mean square over 400 ms blocks overlapping
// by 75 %, blocks below -70 LUFS dropped, then blocks more than 10 LU below the
// loudness of the rest dropped (a clip shorter than a block is one block). The voice bake normalises every clip with it.
//
//   nibblet_voice_meter FILE.wav            prints the loudness, e.g. "-16.02"
//   nibblet_voice_meter FILE.wav TARGET     prints the gain in dB that brings FILE to TARGET
//
// Reads 16-bit PCM or 32-bit float WAV at 48 kHz, any channel count (channels summed
// with weight 1, as for front speakers). Exit 1 with the reason on anything else.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Wav {
  int channels = 0;
  int rate = 0;
  std::vector<float> samples;  // interleaved
};

std::uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t U16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

bool DecodeData(const std::vector<unsigned char>& d, int format, int bits, Wav& wav, std::string& error) {
  if (format == 1 && bits == 16) {
    for (std::size_t i = 0; i + 1 < d.size(); i += 2)
      wav.samples.push_back(static_cast<float>(static_cast<std::int16_t>(U16(&d[i]))) / 32768.0f);
    return true;
  }
  if (format == 3 && bits == 32) {
    for (std::size_t i = 0; i + 3 < d.size(); i += 4) {
      float f;
      std::memcpy(&f, &d[i], 4);
      wav.samples.push_back(f);
    }
    return true;
  }
  error = "only 16-bit PCM or 32-bit float WAV is read";
  return false;
}

bool ReadWav(const std::string& path, Wav& wav, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(&bytes[8], "WAVE", 4) != 0) {
    error = "not a WAV file";
    return false;
  }
  int format = 0, bits = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t size = U32(&bytes[at + 4]);
    const unsigned char* body = &bytes[at + 8];
    if (at + 8 + size > bytes.size()) break;
    if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16) {
      format = U16(body) == 0xFFFE && size >= 26 ? U16(body + 24) : U16(body);
      wav.channels = U16(body + 2);
      wav.rate = static_cast<int>(U32(body + 4));
      bits = U16(body + 14);
    } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
      return DecodeData(std::vector<unsigned char>(body, body + size), format, bits, wav, error);
    }
    at += 8 + size + (size & 1);
  }
  error = "no data chunk";
  return false;
}

// One biquad section, direct form I.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Run(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The K-weighting at 48 kHz.
Biquad Shelf() { return {1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585}; }
Biquad LowCut() { return {1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621}; }

double BlockLoudness(double meanSquare) { return -0.691 + 10.0 * std::log10(meanSquare); }

// Mean square per channel-summed 100 ms step, K-weighted.
std::vector<double> StepPowers(const Wav& wav) {
  const std::size_t frames = wav.samples.size() / static_cast<std::size_t>(wav.channels);
  const std::size_t step = 4800;
  std::vector<double> steps(frames / step, 0.0);
  for (int c = 0; c < wav.channels; ++c) {
    Biquad shelf = Shelf(), cut = LowCut();
    for (std::size_t f = 0; f < steps.size() * step; ++f) {
      const double y = cut.Run(shelf.Run(wav.samples[f * static_cast<std::size_t>(wav.channels) + c]));
      steps[f / step] += y * y / step;
    }
  }
  return steps;
}

// Integrated loudness; -inf when the file is silent or shorter than one block.
double Integrated(const Wav& wav) {
  const std::vector<double> steps = StepPowers(wav);
  std::vector<double> blocks;
  for (std::size_t i = 0; i + 4 <= steps.size(); ++i)
    blocks.push_back((steps[i] + steps[i + 1] + steps[i + 2] + steps[i + 3]) / 4);
  // A word shorter than one block is measured as one block of its own length.
  if (blocks.empty() && !steps.empty()) {
    double sum = 0;
    for (double s : steps) sum += s;
    blocks.push_back(sum / static_cast<double>(steps.size()));
  }
  auto gatedMean = [&](double gate) {
    double sum = 0;
    int n = 0;
    for (double b : blocks)
      if (b > 0 && BlockLoudness(b) > gate) sum += b, ++n;
    return n ? sum / n : 0.0;
  };
  const double absolute = gatedMean(-70.0);
  if (absolute <= 0) return -INFINITY;
  const double relative = gatedMean(BlockLoudness(absolute) - 10.0);
  return relative > 0 ? BlockLoudness(relative) : -INFINITY;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: nibblet_voice_meter FILE.wav [TARGET_LUFS]\n");
    return 1;
  }
  Wav wav;
  std::string error;
  if (!ReadWav(argv[1], wav, error) || wav.channels < 1) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.empty() ? "no channels" : error.c_str());
    return 1;
  }
  if (wav.rate != 48000) {
    std::fprintf(stderr, "%s: the meter weighs 48000 Hz audio, not %d Hz\n", argv[1], wav.rate);
    return 1;
  }
  const double loudness = Integrated(wav);
  if (!std::isfinite(loudness)) {
    std::fprintf(stderr, "%s: silent (or shorter than 0.1 s)\n", argv[1]);
    return 1;
  }
  std::printf("%.2f\n", argc == 3 ? std::atof(argv[2]) - loudness : loudness);
  return 0;
}
