#include "game/flow/TransitionSnapshot.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "game/flow/AutoFade.h"
#include "game/flow/Loading.h"

namespace game {

nlohmann::json TransitionSnapshot::Fading(engine::World& world) {
  return AutoFade::IsFading(world) || Loading::InProgress(world);
}

nlohmann::json TransitionSnapshot::FadeAlpha(engine::World& world) {
  const float alpha = std::max(AutoFade::DrawnAlpha(world), Loading::DrawnAlpha(world));
  // Rounded like the snapshot's positions, so scripts compare readable values.
  return std::round(static_cast<double>(alpha) * 1e4) / 1e4;
}

}  // namespace game
