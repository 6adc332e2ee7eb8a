#pragma once
// TransitionSnapshot: the state-snapshot keys of scene transitions. A
// transition counts as running from an accepted fade request until the last
// fade has ended, including the loading scene between a menu and a game scene.
#include <nlohmann/json_fwd.hpp>

namespace engine {
class World;
}

namespace game {

class TransitionSnapshot {
 public:
  TransitionSnapshot() = delete;

  /// `fading`: true while AutoFade fades or a loading scene has not finished; null before the
/// first fade request (no fade exists yet).
  [[nodiscard]] static nlohmann::json Fading(engine::World& world);
  /// `fadeAlpha`: how covered the latest frame was, 0..1 (0 when no fade drew in it); null
/// before the first fade request.
  [[nodiscard]] static nlohmann::json FadeAlpha(engine::World& world);
};

}  // namespace game
