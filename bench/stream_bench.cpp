// Streamed music: the cost of decoding one playing track while it is mixed
// (one second of a 60 s stereo Ogg Vorbis file, in device-sized blocks;
// "core_percent" is the share of one core needed in real time) and the heap a
// playing track holds ("bytes_per_track": the decoder opened and read from,
// measured with mallinfo2; the budget is 1 MB) against the whole-decoded
// clip ("bytes_whole").
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../tests/engine/audio/OggFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"

namespace {

using engine::AudioClip;

constexpr int kBlock = 1024;

const std::string& MusicFile() {
  static const std::string file = [] {
    const auto path = std::filesystem::temp_directory_path() / "nibblet_stream_bench.ogg";
    engine::testing::WriteOgg(path.string(), 60 * AudioClip::kFrequency);
    return path.string();
  }();
  return file;
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

void DecodeWhilePlaying(benchmark::State& state) {
  std::string error;
  auto clip = AudioClip::LoadFile(MusicFile(), error);
  if (!clip || !clip->IsStreamed()) {
    state.SkipWithError("not streamed");
    return;
  }
  std::vector<float> out(2 * kBlock);
  const std::size_t before = HeapInUse();
  auto stream = clip->OpenStream(0, error);
  stream->Read(out.data(), kBlock, true);
  const double perTrack = static_cast<double>(HeapInUse() - before);
  double decodeSeconds = 0, soundSeconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int done = 0; done < AudioClip::kFrequency; done += kBlock) {
      stream->Read(out.data(), kBlock, true);
      benchmark::DoNotOptimize(out.data());
      soundSeconds += static_cast<double>(kBlock) / AudioClip::kFrequency;
    }
    decodeSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["bytes_per_track"] = perTrack;
  state.counters["core_percent"] = 100.0 * decodeSeconds / soundSeconds;
  const std::size_t wholeBefore = HeapInUse();
  auto whole = AudioClip::LoadFile(MusicFile(), error, 1e9f);
  state.counters["bytes_whole"] = static_cast<double>(HeapInUse() - wholeBefore);
}
BENCHMARK(DecodeWhilePlaying)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
