// VoiceMixer: the device-thread mix. Voices are summed with a per-block gain
// ramp (no zipper noise when a volume moves), a copy loop at pitch 1 and
// linear interpolation otherwise; the master gain and the limiter follow.
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

VoiceMixer::VoiceMixer(int frequency)
    : limiter_(frequency), streamChunk_(2 * static_cast<std::size_t>(kStreamChunk)) {}

void VoiceMixer::RenderCallback(void* user, float* out, int frames) { static_cast<VoiceMixer*>(user)->Render(out, frames); }

void VoiceMixer::Render(float* out, int frames) {
  if (frames <= 0) return;
  // Without a newly published block the previous one is mixed again, so voices play on when the
  // main thread is late.
  blocks_.Fetch();
  const Block& block = blocks_.Front();
  std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
  for (std::size_t i = 0; i < states_.size(); ++i) {
    const VoiceParams& p = block.voices[i];
    VoiceState& s = states_[i];
    // A streamed voice needs a nonzero frame count too, although MixStream does not use it.
    if (!p.active || (!p.samples && !p.stream) || p.frames == 0) {
      s.live = false;
      continue;
    }
    if (!s.live || s.generation != p.generation) {
      // A new playback starts at its own gain: no ramp from silence needed at a clip's start.
      s = VoiceState{true, false, p.generation, std::max(0.0, p.startFrame), p.gain};
      // A start at frame 250 of a looping 100-frame clip wraps to 50; without looping the voice
      // ends at once. A stream is not moved here, its position merely counts on from startFrame.
      if (!p.stream && s.position >= p.frames) {
        if (p.loop) s.position = std::fmod(s.position, static_cast<double>(p.frames));
        else s.ended = true;
      }
    }
    // An ended voice stays silent until its generation changes or its slot goes idle for a render.
    // The negated test also rejects a NaN pitch.
    if (s.ended || p.paused || !(p.pitch > 0)) continue;
    MixVoice(p, s, out, frames);
  }
  const float m0 = masterGain_, m1 = block.masterGain;
  if (m0 != 1 || m1 != 1) {
    const float dm = (m1 - m0) / static_cast<float>(frames);
    float m = m0;
    for (int f = 0; f < frames; ++f, m += dm) {
      out[2 * f] *= m;
      out[2 * f + 1] *= m;
    }
  }
  // Storing the target itself keeps rounding in the summed steps out of the next block.
  masterGain_ = m1;
  limiter_.Process(out, frames);
}

void VoiceMixer::MixVoice(const VoiceParams& p, VoiceState& s, float* out, int frames) {
  const float g0 = s.gain;
  // From 0.5 to 1 over 100 frames the step is 0.005: the last frame gets 0.995 and the next block
  // starts at 1.
  const float dg = (p.gain - g0) / static_cast<float>(frames);
  // MixSteady needs a whole position. A voice back at pitch 1 on frame 10.5 stays with MixPitched,
  // since truncating would make it jump.
  if (p.stream) MixStream(p, s, out, frames, g0, dg);
  else if (p.pitch == 1 && s.position == std::floor(s.position)) MixSteady(p, s, out, frames, g0, dg);
  else MixPitched(p, s, out, frames, g0, dg);
  s.gain = p.gain;
}

void VoiceMixer::MixSteady(const VoiceParams& p, VoiceState& s, float* out, int frames, float g0, float dg) {
  std::uint32_t pos = static_cast<std::uint32_t>(s.position);
  int remaining = frames;
  float g = g0;
  while (remaining > 0) {
    // Checked before p.frames - pos, which is unsigned and would leave nothing to copy at the end.
    // A clip that ends exactly with the block is marked ended, or wrapped, on the next render.
    if (pos >= p.frames) {
      if (!p.loop) {
        s.ended = true;
        break;
      }
      pos = 0;
    }
    // With 256 frames to fill from position 90 of a 100-frame loop, the runs are 10, 100, 100 and
    // 46.
    const int n = static_cast<int>(std::min<std::uint32_t>(static_cast<std::uint32_t>(remaining), p.frames - pos));
    const float* src = p.samples + 2 * static_cast<std::size_t>(pos);
    if (dg == 0) {
      for (int k = 0; k < 2 * n; ++k) out[k] += src[k] * g;
    } else {
      for (int k = 0; k < n; ++k, g += dg) {
        out[2 * k] += src[2 * k] * g;
        out[2 * k + 1] += src[2 * k + 1] * g;
      }
    }
    pos += static_cast<std::uint32_t>(n);
    out += 2 * n;
    remaining -= n;
  }
  s.position = pos;
}

void VoiceMixer::MixStream(const VoiceParams& p, VoiceState& s, float* out, int frames, float g0, float dg) {
  float g = g0;
  int remaining = frames;
  while (remaining > 0) {
    const int want = std::min(remaining, kStreamChunk);
    const int got = p.stream->Read(streamChunk_.data(), want, p.loop);
    const float* src = streamChunk_.data();
    for (int k = 0; k < got; ++k, g += dg) {
      out[2 * k] += src[2 * k] * g;
      out[2 * k + 1] += src[2 * k + 1] * g;
    }
    s.position += got;
    out += 2 * got;
    remaining -= got;
    // Looping is left to Read, so a short count is taken as the end of the stream.
    if (got < want) {
      s.ended = true;
      break;
    }
  }
}

void VoiceMixer::MixPitched(const VoiceParams& p, VoiceState& s, float* out, int frames, float g0, float dg) {
  const double length = p.frames;
  double pos = s.position;
  float g = g0;
  for (int k = 0; k < frames; ++k, g += dg) {
    if (pos >= length) {
      if (!p.loop) {
        s.ended = true;
        break;
      }
      // Keeps the overshoot: 100.25 in a 100-frame clip becomes 0.25, so the loop stays in time.
      pos = std::fmod(pos, length);
    }
    const std::uint32_t i = static_cast<std::uint32_t>(pos);
    // The last frame blends into frame 0 when looping and into itself otherwise, so nothing past
    // the samples is read.
    const std::uint32_t j = i + 1 < p.frames ? i + 1 : (p.loop ? 0 : i);
    const float t = static_cast<float>(pos - i);
    const float* a = p.samples + 2 * static_cast<std::size_t>(i);
    const float* b = p.samples + 2 * static_cast<std::size_t>(j);
    out[2 * k] += (a[0] + (b[0] - a[0]) * t) * g;
    out[2 * k + 1] += (a[1] + (b[1] - a[1]) * t) * g;
    pos += p.pitch;
  }
  s.position = pos;
}

}  // namespace engine
