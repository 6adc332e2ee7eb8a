/*
 * Walks a scene's tap triggers, turns the audio sources they play into clip paths and looks each
 * path up in the caption table. AddScene finds the sources, CheckSound reports a clip without a
 * caption, and Table loads the table once for all scenes. Terms flow on to TermRules from two
 * places: the table's own list, and each captioned sound with the object that plays it.
 */
#include "tools/lint/CaptionRules.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "game/audio/SoundCaptions.h"
#include "game/interaction/AnimationAudioTrigger.h"
#include "game/interaction/AnimationTrigger.h"
#include "tools/lint/TermRules.h"

namespace tools {

namespace {

const std::string kTableFile = std::string("Resources/") + game::SoundCaptions::kResource + ".json";

/// The resource path of a source's clip, loaded or not; empty without one.
std::string ClipPath(const engine::AudioSource& source) {
  // A clip that did not load is still looked up, under the path it was authored with, so a missing
  // sound does not hide a missing caption.
  if (source.clip) return source.clip->GetPath();
  return source.clip.missingPath;
}

}  // namespace

const game::SoundCaptions* CaptionRules::Table() {
  if (!loaded_) {
    // Set before the load, so a failed load is not tried again for each sound; table_ then stays
    // nullptr and CheckSound reports the missing table at each sound.
    loaded_ = true;
    std::string error;
    if (auto* resources = world_.GetSystem<engine::Resources>())
      table_ = dynamic_cast<game::SoundCaptions*>(
          resources->TryLoad(game::SoundCaptions::kResource, typeid(game::SoundCaptions), error));
    if (table_)
      for (const auto& [clip, term] : table_->terms)
        terms_.Add(term, kTableFile + ": the caption of " + clip, TermRules::Use::Text);
  }
  return table_;
}

void CaptionRules::CheckSound(const std::string& clip, const std::string& where, std::vector<std::string>& problems) {
  if (clip.empty()) return;
  const game::SoundCaptions* table = Table();
  if (!table) {
    problems.push_back(where + " plays " + clip + ", but there is no caption table (" + kTableFile + ")");
    return;
  }
  const std::string term = table->TermFor(clip);
  if (term.empty()) problems.push_back(where + " plays " + clip + ", which has no caption in " + kTableFile);
  else terms_.Add(term, where + ": the caption of " + clip, TermRules::Use::Text);
}

void CaptionRules::AddScene(const std::vector<const engine::GameObject*>& roots, const std::string& file,
                            std::vector<std::string>& problems) {
  (void)Table();  // the table's own terms are uses even where no tap object plays a sound
  for (const engine::GameObject* root : roots) {
    for (const auto* trigger : root->GetComponentsInChildren<game::AnimationTrigger>(true))
      if (const engine::AudioSource* source = trigger->audioSourceToPlay.Get())
        CheckSound(ClipPath(*source), file + ": AnimationTrigger on " + trigger->GetGameObject().GetName(), problems);
    for (const auto* trigger : root->GetComponentsInChildren<game::AnimationAudioTrigger>(true)) {
      const std::string where = file + ": AnimationAudioTrigger on " + trigger->GetGameObject().GetName();
      // The search starts at the trigger's own object and can return a source sitting there; the
      // address comparison skips it, since the trigger plays the sources below it.
      for (const auto* source : trigger->GetGameObject().GetComponentsInChildren<engine::AudioSource>(true))
        if (&source->GetGameObject() != &trigger->GetGameObject())
          CheckSound(ClipPath(*source), where + " (" + source->GetGameObject().GetName() + ")", problems);
    }
  }
}

}  // namespace tools
