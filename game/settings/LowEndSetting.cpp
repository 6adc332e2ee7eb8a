#include "game/settings/LowEndSetting.h"

#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/data/Resources.h"
#include "game/settings/SaveManager.h"
#include "game/settings/StoredChoice.h"

namespace game {

namespace {

/// Marks a run started with the preset on; it lives as long as the world and is never saved.
class LowEndForRun : public engine::WorldSystem {};

}  // namespace

bool LowEndSetting::IsOn(engine::World& world) {
  if (world.GetSystem<LowEndForRun>()) return true;
  return StoredChoice::Get(world, kKey, {kOn, kOff}, kOff) == kOn;
}

void LowEndSetting::SetForRun(engine::World& world) {
  if (!world.GetSystem<LowEndForRun>()) world.AddSystem<LowEndForRun>();
  Apply(world);
}

bool LowEndSetting::Set(engine::World& world, bool on) {
  const bool saved = StoredChoice::Set(world, kKey, on ? kOn : kOff);
  Apply(world);
  return saved;
}

void LowEndSetting::Apply(engine::World& world) {
  SaveManager* save = SaveManager::Existing(world);
  ApplyPictures(world, save && save->data.GetTextureQuality() == PlayerData::kLowTextureQuality);
  // The frame rate follows at once; the saved choice is applied again through the preset.
  if (save) save->data.SetFps(save->data.GetFps());
}

void LowEndSetting::ApplyPictures(engine::World& world, bool lowQuality) {
  if (auto* resources = world.GetSystem<engine::Resources>()) resources->SetHalfSizePictures(IsOn(world) || lowQuality);
}

}  // namespace game
