#include "game/audio/CaptionView.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundCaptions.h"
#include "game/settings/CaptionsSetting.h"

namespace game {

namespace {

/// The band a line's text lies on (the text's own object when it has no parent).
engine::GameObject& BandOf(const engine::Text& text) {
  engine::GameObject& go = text.GetGameObject();
  return go.GetParent() ? *go.GetParent() : go;
}

}  // namespace

void CaptionView::Start() {
  on_ = CaptionsSetting::IsOn(GetWorld());
  for (std::size_t i = 0; i < lines.size(); ++i) ShowLine(i, {});
}

void CaptionView::Update() {
  if (!on_) return;
  TakeNewSounds();
  queue_.Expire(GetTime().time);
  ShowLines();
}

void CaptionView::TakeNewSounds() {
  const std::vector<const engine::AudioSource*> started = watch_.Started(GetWorld());
  if (!captions) return;
  for (const engine::AudioSource* source : started) {
    const engine::AudioClip* clip = source->GetPlayingClip();
    if (!clip) continue;
    const std::string term = captions->TermFor(clip->GetPath());
    if (!term.empty()) queue_.Show(term, clip->GetLength(), GetTime().time);
  }
}

void CaptionView::ShowLines() {
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  // The newest caption takes the bottom line; a translation marked absent shows nothing.
  std::vector<std::string> texts;
  for (auto c = queue_.Shown().rbegin(); c != queue_.Shown().rend(); ++c) {
    std::string text = loc ? loc->GetTranslation(c->term) : std::string();
    if (!text.empty() && text != "x") texts.push_back(std::move(text));
  }
  for (std::size_t i = 0; i < lines.size(); ++i) ShowLine(i, i < texts.size() ? texts[i] : std::string());
}

void CaptionView::ShowLine(std::size_t line, const std::string& text) {
  engine::Text* t = lines[line].Get();
  if (!t) return;
  if (t->GetText() != text) t->SetText(text);
  engine::GameObject& band = BandOf(*t);
  if (band.IsActiveSelf() == text.empty()) band.SetActive(!text.empty());
}

nlohmann::json CaptionView::SnapshotJson(engine::World& world) {
  const CaptionView* view = world.FindObjectOfType<CaptionView>(true);
  if (!view) return nullptr;
  nlohmann::json texts = nlohmann::json::array();
  for (auto line = view->lines.rbegin(); line != view->lines.rend(); ++line)
    if (const engine::Text* t = line->Get(); t && BandOf(*t).IsActiveSelf() && !t->GetText().empty())
      texts.push_back(t->GetText());
  return texts;
}

}  // namespace game
