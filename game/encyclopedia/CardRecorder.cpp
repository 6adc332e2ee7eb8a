/*
 * Runs a card's voice recording as a state machine: each button operation returns at once unless
 * its own state is current, and SetState alone changes the state and redraws the panel. While
 * recording, Update pulls samples into take_, which StopRecording wraps in a clip for playback and
 * Keep hands to the store. The card's voice plays that clip, so it is stopped before the clip is
 * freed.
 */
#include "game/encyclopedia/CardRecorder.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/loc/LocalizedText.h"
#include "engine/platform/AudioDevice.h"
#include "game/encyclopedia/CardVoice.h"
#include "game/encyclopedia/RecordedVoiceStore.h"
#include "game/encyclopedia/TabScreenshotsTool.h"
#include "game/settings/RecordVoicesSetting.h"

namespace game {

namespace {

constexpr int kRate = engine::AudioClip::kFrequency;

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

CardRecorder::CardRecorder() = default;
CardRecorder::~CardRecorder() = default;

void CardRecorder::Start() {
  engine::World& world = GetWorld();
  // Read before SetState below, which empties the meter by writing to this same x scale.
  if (meter) meterLength_ = meter->GetTransform().GetLocalScale().x;
  auto* audio = world.GetSystem<engine::AudioSystem>();
  // Evaluated only here, and nothing leads out of Hidden, so a microphone plugged in while the
  // card is open does not bring up the panel.
  const bool possible = voice && RecordVoicesSetting::IsOn(world) && audio && audio->HasCaptureDevice() &&
                        !world.FindObjectOfType<TabScreenshotsTool>(true);
  SetState(possible ? State::Waiting : State::Hidden);
}

void CardRecorder::OnDestroy() {
  capture_.reset();
  if (voice && takeClip_) voice->Stop();  // the take is about to go while its source may still hold it
}

void CardRecorder::Update() {
  if (state_ != State::Recording) return;
  TakeDueSound(GetWorld().GetTime().deltaTime);
  // TakeDueSound caps the take at this same length, so the limit counts samples received, not time
  // passed.
  if (TakeSeconds() >= kLongestSeconds) StopRecording();
}

void CardRecorder::TakeDueSound(float dt) {
  recordingTime_ += dt;
  const std::size_t longest = static_cast<std::size_t>(kLongestSeconds * kRate);
  // After 1 s of game time the target is 1.1 s of sound; a take holding 1 s asks for 0.1 s. A
  // short read needs no handling, since the next frame measures the gap from take_.size() again.
  const std::size_t due = std::min(longest, static_cast<std::size_t>((recordingTime_ + kReadAhead) * kRate));
  if (due <= take_.size()) return;
  readBuffer_.resize(due - take_.size());
  const int got = capture_->Read(readBuffer_.data(), static_cast<int>(readBuffer_.size()));
  const std::size_t n = static_cast<std::size_t>(std::max(got, 0));
  take_.insert(take_.end(), readBuffer_.begin(), readBuffer_.begin() + static_cast<std::ptrdiff_t>(n));
  MoveMeter(readBuffer_.data(), n, dt);
}

void CardRecorder::MoveMeter(const float* samples, std::size_t count, float dt) {
  float peak = 0;
  for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::fabs(samples[i]));
  // A peak of 0.1 is -20 dB and reads 1 - 20/50 = 0.6; -50 dB or less reads 0. Silence is set
  // apart because the logarithm of zero is minus infinity.
  const float db = peak > 0 ? 20 * std::log10(peak) : -kMeterRangeDb;
  const float reading = std::clamp(1 + db / kMeterRangeDb, 0.0f, 1.0f);
  level_ = std::max(reading, level_ - kMeterFall * dt);
  if (!meter) return;
  engine::Vector3 scale = meter->GetTransform().GetLocalScale();
  scale.x = level_ * meterLength_;
  meter->GetTransform().SetLocalScale(scale);
}

void CardRecorder::Record() {
  if (state_ != State::Waiting) return;
  if (voice) voice->Stop();  // the microphone should hear the grown-up, not the card
  takeClip_.reset();
  take_.clear();
  auto* audio = GetWorld().GetSystem<engine::AudioSystem>();
  capture_ = audio ? audio->OpenCaptureDevice(error_) : nullptr;
  if (!capture_) {
    GetWorld().GetLog().Error("Cannot record: " + error_);
    SetState(State::Waiting);
    return;
  }
  take_.reserve(static_cast<std::size_t>(kLongestSeconds * kRate));
  recordingTime_ = 0;
  level_ = 0;
  capture_->SetPaused(false);
  if (voice) voice->SilenceMusic(true);
  SetState(State::Recording);
}

void CardRecorder::StopRecording() {
  if (state_ != State::Recording) return;
  // The input closes before the music fades back in, so none of it reaches the take.
  capture_.reset();
  if (voice) voice->SilenceMusic(false);
  level_ = 0;
  takeClip_ = engine::AudioClip::FromSamples(take_, 1, kRate, "take");
  takeClip_->SetPath("Recordings/take");
  SetState(State::Reviewing);
}

void CardRecorder::PlayTake() {
  if (state_ != State::Reviewing || !voice || !takeClip_) return;
  voice->SpeakClip(*takeClip_);
}

void CardRecorder::Keep() {
  if (state_ != State::Reviewing) return;
  if (voice) voice->Stop();
  auto store = RecordedVoiceStore::For(GetWorld());
  if (!store.Keep(Language(), Link(), take_, kRate, error_)) {
    // The take stays for another try; an earlier recording is still there.
    GetWorld().GetLog().Error("Cannot keep the recording: " + error_);
    return;
  }
  error_.clear();
  // The state is still Reviewing, so Discard goes through, and its SetState asks the store again
  // and offers the delete button.
  Discard();
}

void CardRecorder::Discard() {
  if (state_ != State::Reviewing) return;
  if (voice) voice->Stop();
  takeClip_.reset();
  take_ = {};
  SetState(State::Waiting);
}

void CardRecorder::Delete() {
  if (state_ != State::Waiting) return;
  if (voice) voice->Stop();
  auto store = RecordedVoiceStore::For(GetWorld());
  if (!store.Delete(Language(), Link(), error_)) GetWorld().GetLog().Error("Cannot delete the recording: " + error_);
  // Entering the same state again hides the delete button once the store no longer has the
  // recording.
  SetState(State::Waiting);
}

float CardRecorder::TakeSeconds() const { return static_cast<float>(take_.size()) / static_cast<float>(kRate); }

void CardRecorder::SetState(State state) {
  state_ = state;
  const bool waiting = state == State::Waiting, recording = state == State::Recording,
             reviewing = state == State::Reviewing;
  Show(panel, state != State::Hidden);
  Show(recordButton, waiting);
  Show(stopButton, recording);
  Show(playButton, reviewing);
  Show(keepButton, reviewing);
  Show(discardButton, reviewing);
  Show(deleteButton, waiting && HasKept());
  Show(meter, recording);
  Show(meterTrack, recording);
  // Waiting, Recording and Reviewing map to hint terms 0, 1 and 2. Hidden would wrap round to a
  // huge index, so it is tested separately.
  const auto index = static_cast<std::size_t>(state) - 1;
  if (hint && state != State::Hidden && index < hintTerms.size()) hint->SetTerm(hintTerms[index]);
  // No samples read as 0, and one second of fall takes off 1.5 bars, so the meter empties from any
  // level.
  if (meter) MoveMeter(nullptr, 0, 1);
}

std::string CardRecorder::Language() {
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  return loc ? loc->GetCurrentLanguageCode() : "en";
}

std::string CardRecorder::Link() const { return voice ? voice->link : std::string(); }

bool CardRecorder::HasKept() {
  auto store = RecordedVoiceStore::For(GetWorld());
  return store.Has(Language(), Link());
}

nlohmann::json CardRecorder::SnapshotJson(engine::World& world) {
  CardRecorder* r = world.FindObjectOfType<CardRecorder>();
  if (!r) return nullptr;
  // Indexed by the enum's value, so the names must keep the order of State.
  static constexpr const char* kStates[] = {"hidden", "waiting", "recording", "reviewing"};
  return {{"state", kStates[static_cast<int>(r->state_)]},
          {"seconds", std::round(r->TakeSeconds() * 100) / 100},
          {"level", std::round(r->level_ * 100) / 100},
          {"kept", r->voice ? r->HasKept() : false},
          {"error", r->error_}};
}

}  // namespace game
