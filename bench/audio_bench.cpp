// Audio mix cost: one second of 32 voices at 48 kHz, rendered in device-sized
// blocks through the same path the device callback takes. The counter
// "core_percent" is the share of one core the mix needs in real time
// (CPU time per second of sound, in percent); the budget is 5.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

constexpr int kVoices = 32;
constexpr int kBlock = 1024;

std::unique_ptr<AudioClip> Tone(float hz, float seconds) {
  std::vector<float> s(static_cast<std::size_t>(seconds * AudioClip::kFrequency) * 2);
  for (std::size_t i = 0; i < s.size() / 2; ++i) {
    const float v = 0.05f * std::sin(6.2831853f * hz * static_cast<float>(i) / AudioClip::kFrequency);
    s[2 * i] = v;
    s[2 * i + 1] = -v;
  }
  return AudioClip::FromSamples(s, 2, AudioClip::kFrequency);
}

/// `pitched`: every other voice plays off pitch (the interpolating path);
/// `moving`: volumes change every block (gain ramps).
void MixOneSecond(benchmark::State& state, bool pitched, bool moving) {
  World world({.logToStderr = false});
  auto& audio = world.AddSystem<AudioSystem>(AudioSystemDef{.openDevice = false, .bufferFrames = kBlock});
  std::vector<std::unique_ptr<AudioClip>> clips;
  std::vector<AudioSource*> sources;
  for (int i = 0; i < kVoices; ++i) {
    clips.push_back(Tone(110.0f + 20.0f * static_cast<float>(i), 0.7f + 0.05f * static_cast<float>(i)));
    auto& s = world.CreateGameObject("Voice").AddComponent<AudioSource>();
    s.clip = clips.back().get();
    s.loop = true;
    s.pitch = pitched && i % 2 ? 0.8f + 0.01f * static_cast<float>(i) : 1.0f;
    s.Play();
    sources.push_back(&s);
  }
  world.Step(1.0f / 60);
  if (audio.GetVoiceCount() != kVoices) state.SkipWithError("voices were not all published");
  std::vector<float> out(2 * kBlock);
  int block = 0;
  double mixSeconds = 0;  // the render calls only: world steps are the game's cost, not the mix's
  for (auto _ : state) {
    for (int done = 0; done < AudioClip::kFrequency; done += kBlock) {
      if (moving) {
        for (int i = 0; i < kVoices; ++i)
          sources[static_cast<std::size_t>(i)]->volume = 0.5f + 0.5f * static_cast<float>((block + i) % 2);
        world.Step(1.0f / 60);
      }
      const auto t0 = std::chrono::steady_clock::now();
      audio.RenderOffline(out.data(), kBlock);
      benchmark::DoNotOptimize(out.data());
      mixSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      ++block;
    }
  }
  // Each iteration mixes one second of sound (46.875 blocks rounded up to 47: 1.0027 s).
  const double soundSeconds = static_cast<double>(block) * kBlock / AudioClip::kFrequency;
  state.counters["core_percent"] = 100.0 * mixSeconds / soundSeconds;
}

void BM_Mix32Voices(benchmark::State& state) { MixOneSecond(state, false, false); }
void BM_Mix32VoicesPitched(benchmark::State& state) { MixOneSecond(state, true, false); }
void BM_Mix32VoicesMovingVolumes(benchmark::State& state) { MixOneSecond(state, true, true); }

BENCHMARK(BM_Mix32Voices)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mix32VoicesPitched)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mix32VoicesMovingVolumes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
