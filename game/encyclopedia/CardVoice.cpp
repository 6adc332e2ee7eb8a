/*
 * Reads a card through one audio source, with one routine at a time: Speak and SpeakClip both call
 * Stop before starting theirs, and a routine that runs to its end calls Finish. Speak prefers the
 * kept recording and otherwise requests the baked lines and plays them in order. Two flags,
 * ducked_ and silenced_, decide the music level, which ApplyMusicLevel turns into a fade. Stop
 * also takes the clip off the source, so that its owner may free it.
 */
#include "game/encyclopedia/CardVoice.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "game/audio/AudioController.h"
#include "engine/core/Log.h"
#include "game/encyclopedia/RecordedVoiceStore.h"
#include "game/encyclopedia/TabScreenshotsTool.h"
#include "game/settings/ReadAloudSetting.h"

namespace game {

// No highlight has index -1, so any that the template left visible goes off.
void CardVoice::Awake() { ShowLine(-1); }

void CardVoice::Start() {
  // The card photographs show the card as it reads, without a highlight.
  if (GetWorld().FindObjectOfType<TabScreenshotsTool>(true)) return;
  if (ReadAloudSetting::IsOn(GetWorld())) Speak();
}

void CardVoice::OnDestroy() {
  // The source must stop before the loop below releases samples it may be playing.
  if (audioSource) audioSource->Stop();
  // A voice line is a few megabytes decoded, and a child may open every card in every language.
  for (const auto& request : lineRequests_)
    if (auto* clip = request ? dynamic_cast<engine::AudioClip*>(request->asset.Get()) : nullptr) clip->ReleaseSamples();
  lineRequests_.clear();
  if (!ducked_ && !silenced_) return;
  AudioController* controller = AudioController::Instance(GetWorld());
  // Cleared before ApplyMusicLevel, which reads both flags and so returns the music to MAX_VOLUME.
  ducked_ = silenced_ = false;
  if (controller && !GetWorld().IsDestroyPending(*controller)) {
    ApplyMusicLevel();
    return;
  }
  // The scene goes with the card: no fade would finish, and the mixer outlives the scene.
  std::string error;
  auto* resources = GetWorld().GetSystem<engine::Resources>();
  if (auto* mixer = resources ? dynamic_cast<engine::AudioMixer*>(resources->TryLoad(
                                    AudioController::kMixerPath, typeid(engine::AudioMixer), error))
                              : nullptr)
    mixer->SetFloat(kDuckParameter, AudioController::MAX_VOLUME);
}

void CardVoice::Speak() {
  Stop();
  speaking_ = true;
  Duck(true);
  if (engine::AudioClip* recording = LoadRecording())
    routine_ = StartCoroutine(SpeakOneRoutine(recording));
  else
    routine_ = StartCoroutine(SpeakRoutine(RequestClips()));
}

void CardVoice::SpeakClip(engine::AudioClip& clip) {
  Stop();
  speaking_ = true;
  Duck(true);
  routine_ = StartCoroutine(SpeakOneRoutine(&clip));
}

engine::AudioClip* CardVoice::LoadRecording() {
  recording_.reset();  // Stop has taken it off the source
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  auto store = RecordedVoiceStore::For(GetWorld());
  const std::string language = loc ? loc->GetCurrentLanguageCode() : "en";
  if (!store.Has(language, link)) return nullptr;
  std::string error;
  recording_ = store.Load(language, link, error);
  // A damaged recording is reported once per reading, and the baked voice reads instead.
  if (!recording_) GetWorld().GetLog().Error("Cannot read the recorded voice of " + link + ": " + error);
  return recording_.get();
}

void CardVoice::Stop() {
  if (routine_) StopCoroutine(routine_);
  routine_ = engine::RoutineHandle();
  if (audioSource) {
    audioSource->Stop();
    audioSource->clip = nullptr;  // a take or recording it played may go now
  }
  speaking_ = false;
  ShowLine(-1);
  Duck(false);
}

std::vector<engine::ResourceRequestPtr> CardVoice::RequestClips() {
  // All lines at once: the name is ready on the next frame and the facts while it plays.
  auto* resources = GetWorld().GetSystem<engine::Resources>();
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  const std::string folder = std::string(kVoiceFolder) + (loc ? loc->GetCurrentLanguageCode() : "en") + "/" + link + "/";
  std::vector<engine::ResourceRequestPtr> requests;
  // Adds one entry per line, null without a resource system, so a request's index is also its
  // line's index. The copy kept in lineRequests_ lets OnDestroy release lines whose reading was
  // stopped early.
  for (const char* line : kLines)
    requests.push_back(resources ? resources->LoadAsync<engine::AudioClip>(folder + line) : nullptr);
  lineRequests_.insert(lineRequests_.end(), requests.begin(), requests.end());
  return requests;
}

// The list is taken by value because the routine outlives the call that starts it.
engine::Routine CardVoice::SpeakRoutine(std::vector<engine::ResourceRequestPtr> requests) {
  for (std::size_t i = 0; i < requests.size(); ++i) {
    if (requests[i]) co_await engine::WaitFor(requests[i]);
    auto* clip = requests[i] ? dynamic_cast<engine::AudioClip*>(requests[i]->asset.Get()) : nullptr;
    // A missing line is skipped without a pause of its own and the index still advances: without
    // fact2, fact3 follows fact1 after 0.4 s and still shows highlight 3.
    if (!clip || !audioSource) continue;
    ShowLine(static_cast<int>(i));
    audioSource->clip = clip;
    audioSource->Play();
    co_await engine::WaitWhile([this] { return audioSource && audioSource->IsPlaying(); });
    ShowLine(-1);
    if (i + 1 < requests.size()) co_await engine::WaitForSeconds(kPauseBetweenLines);
  }
  Finish();
}

engine::Routine CardVoice::SpeakOneRoutine(engine::Ref<engine::AudioClip> clip) {
  if (clip && audioSource) {
    audioSource->clip = clip;
    audioSource->Play();
    co_await engine::WaitWhile([this] { return audioSource && audioSource->IsPlaying(); });
  }
  Finish();
}

// Called from inside the routine that is ending, so it drops the handle where Stop would call
// StopCoroutine. The clip stays on the source until the next Stop.
void CardVoice::Finish() {
  routine_ = engine::RoutineHandle();
  speaking_ = false;
  Duck(false);
}

void CardVoice::ShowLine(int line) {
  spokenLine_ = line;
  for (std::size_t i = 0; i < highlights.size(); ++i)
    if (highlights[i]) highlights[i]->SetActive(static_cast<int>(i) == line);
}

void CardVoice::Duck(bool down) {
  // Stop calls this even when nothing is being spoken; an unchanged flag starts no new fade.
  if (ducked_ == down) return;
  ducked_ = down;
  ApplyMusicLevel();
}

void CardVoice::SilenceMusic(bool silent) {
  if (silenced_ == silent) return;
  silenced_ = silent;
  ApplyMusicLevel();
}

void CardVoice::ApplyMusicLevel() {
  // Silence outranks the duck: with both set the music goes to MIN_VOLUME, and clearing one flag
  // leaves the level the other asks for.
  const float level = silenced_ ? AudioController::MIN_VOLUME : ducked_ ? kDuckVolume : AudioController::MAX_VOLUME;
  AudioController::ChangeVolume(GetWorld(), kDuckParameter, level, kDuckFade);
}

nlohmann::json CardVoice::SnapshotJson(engine::World& world) {
  const CardVoice* voice = world.FindObjectOfType<CardVoice>();
  if (!voice) return nullptr;
  const int line = voice->spokenLine_;
  nlohmann::json highlight = nullptr;
  // The list may be shorter than kLines or hold empty entries; the highlight is then null while
  // the line is still reported.
  if (line >= 0 && static_cast<std::size_t>(line) < voice->highlights.size() && voice->highlights[line])
    highlight = voice->highlights[line]->GetName();
  const engine::AudioClip* clip = voice->audioSource ? voice->audioSource->clip.Get() : nullptr;
  // During a recording or a take, speaking is true but line stays null, because SpeakOneRoutine
  // shows no line.
  return {{"speaking", voice->speaking_},
          {"line", line >= 0 ? nlohmann::json(kLines[static_cast<std::size_t>(line)]) : nlohmann::json(nullptr)},
          {"clip", clip ? nlohmann::json(clip->GetPath()) : nlohmann::json(nullptr)},
          {"playing", voice->audioSource && voice->audioSource->IsPlaying()},
          {"highlight", highlight}};
}

}  // namespace game
