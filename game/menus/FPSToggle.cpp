/*
 * Feeds the frame-rate switcher its labels and stored choice, and lays out the rate and the
 * light-mode note together. Start records the label's authored place before InitSwitcher first
 * runs, because ShowNote overwrites it. Language changes and light-mode changes both go through
 * InitSwitcher again, while a player's choice only saves and refreshes the note.
 */
#include "game/menus/FPSToggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/Switcher.h"
#include "game/settings/LowEndSetting.h"
#include "game/settings/SaveManager.h"

namespace game {

namespace {

constexpr const char* kRates[] = {"30 FPS", "60 FPS"};
/// Canvas units the rate moves up (and its box shrinks at both ends) to leave the note room.
constexpr float kNoteRoom = 18.0f;

engine::RectTransform* RectOf(engine::Text* text) { return text ? text->GetRectTransform() : nullptr; }

}  // namespace

void FPSToggle::Start() {
  if (engine::RectTransform* rt = RectOf(fpsSwitcher ? fpsSwitcher->valueLabel.Get() : nullptr)) {
    valueY_ = rt->anchoredPosition.y;
    valueHeight_ = rt->sizeDelta.y;
    valueKnown_ = true;
  }
  InitSwitcher();
  if (auto* loc = GetWorld().GetSystem<engine::Localization>())
    languageChanged_ = loc->languageChanged.AddListener([this] { InitSwitcher(); });
}

// Light mode still gets two entries, so both choices stay selectable while the plate reads 30 FPS.
std::vector<std::string> FPSToggle::Labels(bool lightMode) {
  if (lightMode) return {kRates[0], kRates[0]};
  return {kRates[0], kRates[1]};
}

std::string FPSToggle::NoteText(const std::string& translation, int index) {
  const std::string rate = kRates[std::clamp(index, 0, 1)];
  std::string text = translation;
  const std::size_t at = text.find("{0}");
  // Only the first "{0}" is replaced; a translation without one gets the rate appended after a
  // space.
  return at == std::string::npos ? text + " " + rate : text.replace(at, 3, rate);
}

void FPSToggle::InitSwitcher() {
  labels = Labels(LowEndSetting::IsOn(GetWorld()));
  const int fps = SaveManager::Instance(GetWorld()).data.GetFps();
  // Any value but 0 leaves the rate at 60, so that is what the chooser shows.
  const int index = fps == 0 ? 0 : 1;
  if (fpsSwitcher) fpsSwitcher->Init(labels, index);
  ShowNote(index);
}

void FPSToggle::ShowNote(int index) {
  // With no note attached this is false, so the rate keeps its authored place even in light mode.
  const bool shown = LowEndSetting::IsOn(GetWorld()) && note;
  if (note) {
    auto* loc = GetWorld().GetSystem<engine::Localization>();
    note->SetText(NoteText(loc ? loc->GetTranslation(lightModeTerm) : std::string("{0}"), index));
    if (note->GetGameObject().IsActiveSelf() != shown) note->GetGameObject().SetActive(shown);
  }
  if (engine::RectTransform* rt = RectOf(fpsSwitcher ? fpsSwitcher->valueLabel.Get() : nullptr); rt && valueKnown_) {
    // Offsets start from the authored values, so repeated calls do not add up: an authored height
    // of 60 becomes 60 - 36 = 24 with the note and returns to 60 without it.
    rt->anchoredPosition.y = valueY_ + (shown ? kNoteRoom : 0.0f);
    rt->sizeDelta.y = valueHeight_ - (shown ? 2 * kNoteRoom : 0.0f);
  }
}

void FPSToggle::ToggleFPS(int index) {
  SaveManager& save = SaveManager::Instance(GetWorld());
  save.data.SetFps(index);
  save.Save();
  ShowNote(index);
}

void FPSToggle::LightModeChanged() {
  // Setting the stored choice again applies it through the preset now in the store.
  PlayerData& data = SaveManager::Instance(GetWorld()).data;
  data.SetFps(data.GetFps());
  // Comes after the rate is reapplied and rereads light mode for the labels and note.
  InitSwitcher();
}

}  // namespace game
