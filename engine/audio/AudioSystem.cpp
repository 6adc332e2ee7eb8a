// AudioSystem: voice bookkeeping on the main thread and the handoff of voice
// parameters to the mixing thread at the end of every frame.
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace engine {

static_assert(AudioSystem::kMaxVoices == VoiceMixer::kMaxVoices);

struct AudioSystem::Slot {
  Ref<AudioSource> owner;
  Ref<AudioClip> clip;                 ///< the clip of the playback, kept while the voice drains
  float drain = 0;                     ///< seconds the voice may still play after its playback ended
  std::uint32_t sourceGeneration = 0;  ///< the source's play generation this voice follows
  std::uint32_t voiceGeneration = 0;   ///< the mixer's generation of this playback; 0 = none yet
  std::shared_ptr<AudioStream> stream; ///< the decoder of a streamed clip's playback
};

AudioSystem::AudioSystem(AudioSystemDef def)
    : mixer_(std::make_unique<VoiceMixer>(AudioClip::kFrequency)), platform_(def.platform) {
  slots_.resize(kMaxVoices);
  // Two device buffers and a frame of slack: a voice whose playback ended in game time is
  // mixed that long, so even a click shorter than a frame is heard in full.
  drainSeconds_ = 2.0f * static_cast<float>(std::max(def.bufferFrames, 64)) / AudioClip::kFrequency + 0.05f;
  if (!def.openDevice || !def.platform) return;
  AudioDeviceDef d;
  d.frequency = AudioClip::kFrequency;
  d.channels = AudioClip::kStoredChannels;
  d.bufferFrames = std::max(def.bufferFrames, 64);
  d.render = &VoiceMixer::RenderCallback;
  d.user = mixer_.get();
  device_ = def.platform->OpenAudioDevice(d, deviceError_);
  if (device_) device_->SetPaused(false);
}

AudioSystem::~AudioSystem() {
  device_.reset();  // stops the callback before the mixer it reads goes away
}

bool AudioSystem::HasCaptureDevice() const { return platform_ && platform_->HasCaptureDevice(); }

std::unique_ptr<AudioCaptureDevice> AudioSystem::OpenCaptureDevice(std::string& error) {
  if (!platform_) {
    error = "no platform to record from";
    return nullptr;
  }
  return platform_->OpenCaptureDevice(AudioCaptureDef{.frequency = AudioClip::kFrequency, .channels = 1}, error);
}

void AudioSystem::SetGlobalVolume(float volume) { globalVolume_ = std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioSystem::Drive(AudioMixer& mixer) {
  for (auto& m : mixers_)
    if (m.Get() == &mixer) return;
  mixers_.push_back(Ref<AudioMixer>(mixer));
}

void AudioSystem::Register(AudioSource& source) {
  for (auto& s : sources_)
    if (s.Get() == &source) return;
  sources_.push_back(Ref<AudioSource>(source));
}

void AudioSystem::Unregister(AudioSource& source) {
  std::erase_if(sources_, [&](const Ref<AudioSource>& s) { return !s || s.Get() == &source; });
  for (auto& slot : slots_)
    if (slot.owner.Get() == &source) slot.owner.Reset();
}

bool AudioSystem::RenderOffline(float* out, int frames) {
  if (device_) return false;
  mixer_->Render(out, frames);
  return true;
}

void AudioSystem::OnEndOfFrame(World& world) {
  if (!deviceError_.empty() && !deviceErrorLogged_) {
    world.GetLog().Warning("No sound device, running silent: " + deviceError_);
    deviceErrorLogged_ = true;
  }
  AdvanceMixers(world);
  UpdateSlots(world.GetTime().deltaTime);
  for (const auto& e : streamErrors_) world.GetLog().Error(e);
  streamErrors_.clear();
  Publish();
}

void AudioSystem::AdvanceMixers(World& world) {
  std::vector<AudioMixer*> due;
  auto add = [&](AudioMixer* m) {
    if (m && std::find(due.begin(), due.end(), m) == due.end()) due.push_back(m);
  };
  std::erase_if(mixers_, [](const Ref<AudioMixer>& m) { return !m; });
  for (auto& m : mixers_) add(m.Get());
  for (auto& s : sources_)
    if (s && s->outputAudioMixerGroup) add(&s->outputAudioMixerGroup->GetMixer());
  for (AudioMixer* m : due) {
    LogMixerErrors(*m, world.GetLog());
    m->Advance(world.GetTime().deltaTime);
  }
}

void AudioSystem::LogMixerErrors(AudioMixer& mixer, Log& log) {
  if (std::find(reportedMixers_.begin(), reportedMixers_.end(), &mixer) != reportedMixers_.end()) return;
  reportedMixers_.push_back(&mixer);
  for (const auto& e : mixer.GetErrors()) log.Error("Audio mixer " + mixer.GetPath() + ": " + e);
}

int AudioSystem::AcquireSlot(AudioSource& source) {
  int index = -1;
  for (int i = 0; i < kMaxVoices && index < 0; ++i)
    if (slots_[static_cast<std::size_t>(i)].owner.Get() == &source) index = i;
  for (int i = 0; i < kMaxVoices && index < 0; ++i)
    if (!slots_[static_cast<std::size_t>(i)].owner) {
      index = i;
      slots_[static_cast<std::size_t>(i)].owner = Ref<AudioSource>(source);
      slots_[static_cast<std::size_t>(i)].voiceGeneration = 0;
    }
  if (index < 0) return -1;  // every voice busy: this source plays silently
  Slot& slot = slots_[static_cast<std::size_t>(index)];
  slot.clip = Ref<AudioClip>(source.GetPlayingClip());
  slot.drain = drainSeconds_;
  if (slot.voiceGeneration == 0 || slot.sourceGeneration != source.GetPlayGeneration()) {
    // Unique per playback, so a reused slot never continues another sound's position.
    slot.sourceGeneration = source.GetPlayGeneration();
    slot.voiceGeneration = nextGeneration_++;
    if (nextGeneration_ == 0) nextGeneration_ = 1;
    OpenStream(slot, source);
  }
  return index;
}

void AudioSystem::OpenStream(Slot& slot, AudioSource& source) {
  slot.stream.reset();
  const AudioClip* clip = slot.clip.Get();
  if (!clip || !clip->IsStreamed()) return;
  // Every playback (and every jump of its position) gets its own decoder, opened here on the
  // main thread; the mixer only reads it.
  std::string error;
  const auto start = static_cast<std::int64_t>(std::llround(source.GetStartTime() * AudioClip::kFrequency));
  slot.stream = clip->OpenStream(start, error);
  if (!slot.stream) streamErrors_.push_back("Cannot stream " + clip->GetName() + ": " + error);
}

void AudioSystem::OnPlay(AudioSource& source) {
  Register(source);
  AcquireSlot(source);
}

void AudioSystem::UpdateSlots(float dt) {
  std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
  for (auto& s : sources_)
    if ((s->IsPlaying() || s->IsPaused()) && s->GetPlayingClip()) AcquireSlot(*s);
  for (auto& slot : slots_) {
    AudioSource* source = slot.owner.Get();
    if (!source || source->IsPlaying() || source->IsPaused()) continue;
    if (source->EndedAtClipEnd() && slot.drain > 0 && slot.clip) {
      slot.drain -= dt;  // still reading the clip's last samples on the device
    } else {
      slot.owner.Reset();
      slot.clip.Reset();
      slot.stream.reset();
    }
  }
}

void AudioSystem::Publish() {
  VoiceMixer::Block& block = mixer_->Back();
  block.masterGain = globalVolume_;
  publishedVoices_ = 0;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    VoiceParams& p = block.voices[i];
    AudioSource* source = slot.owner.Get();
    AudioClip* clip = source ? slot.clip.Get() : nullptr;
    if (!clip || (clip->IsStreamed() && !slot.stream)) {
      p = VoiceParams{};
      block.keepAlive[i].reset();
      block.streams[i].reset();
      continue;
    }
    const bool draining = !source->IsPlaying() && !source->IsPaused();
    block.keepAlive[i] = clip->IsStreamed() ? nullptr : clip->GetData();
    block.streams[i] = slot.stream;
    p.active = true;
    p.paused = source->IsPaused();
    p.loop = source->loop && !draining;
    p.generation = slot.voiceGeneration;
    p.startFrame = draining ? 0 : source->GetStartTime() * AudioClip::kFrequency;
    p.samples = block.keepAlive[i] ? block.keepAlive[i]->data() : nullptr;
    p.stream = slot.stream.get();
    p.frames = static_cast<std::uint32_t>(clip->GetSamples());
    p.gain = source->GetMixGain();
    p.pitch = source->GetMixPitch();
    ++publishedVoices_;
  }
  mixer_->Publish();
}

}  // namespace engine
