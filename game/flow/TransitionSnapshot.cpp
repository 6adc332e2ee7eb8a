#include "game/flow/TransitionSnapshot.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "game/flow/AutoFade.h"
#include "game/flow/Loading.h"

namespace game {

namespace {

/// Before the first fade request there is no fade at all: the keys read null.
bool Absent(engine::World& world) {
  return !AutoFade::Exists(world) && world.FindObjectOfType<Loading>(true) == nullptr;
}

}  // namespace

nlohmann::json TransitionSnapshot::Fading(engine::World& world) {
  if (Absent(world)) return nullptr;
  return AutoFade::IsFading(world) || Loading::InProgress(world);
}

nlohmann::json TransitionSnapshot::FadeAlpha(engine::World& world) {
  if (Absent(world)) return nullptr;
  const float alpha = std::max(AutoFade::DrawnAlpha(world), Loading::DrawnAlpha(world));
  // Rounded like the snapshot's positions, so scripts compare readable values.
  return std::round(static_cast<double>(alpha) * 1e4) / 1e4;
}

}  // namespace game
