#pragma once
// GamepadController: the gamepad's hand in a game scene. The right stick
// ("Cursor X", "Cursor Y") moves the marker that stands in for the pointer;
// the left trigger makes the marker the lens; the right trigger presses what a
// tap at the marker would reach — playing a creature, or opening its card
// under the lens — and closes a card that is open. A held trigger acts once.
// (The left stick steers the character: CharacterMovementController.)
//
// The keyboard plays the same way: the arrows steer (they feed the steering
// axes), Space presses as the right trigger does, and L switches the lens
// on and off as holding the left trigger would. A keyboard has no second
// stick, so while L has the lens on the arrows move the marker instead and
// the mouse stands still, as it does while a lens is dragged.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {
class Input;
class World;
}

namespace game {

class GamepadController : public engine::Component {
 public:
  /// The marker moves and the triggers act only above this deflection.
  static constexpr float kThreshold = 0.5f;

  engine::Ref<engine::Camera> guiCamera;  ///< the camera that draws the marker
  float markerSpeed = 0;                  ///< marker travel per frame at full deflection
  bool rightTriggerPressed = false;       ///< run time: the right trigger was held last frame
  bool lensLatched = false;               ///< run time: L has switched the lens on

  void Update() override;

  /// True while the arrows move the marker (L has the lens on), so they do not steer.
  [[nodiscard]] static bool ArrowsCarryMarker(engine::World& world);

  /// {"marker" (see GamepadMarker, or null), "rightTriggerPressed"} of the first controller of
  /// the loaded scenes; null when there is none.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  /// The arrow keys held now as a direction (-1, 0 or 1 on x and y).
  [[nodiscard]] static engine::Vector3 ArrowKeys(const engine::Input& input);
  /// The right trigger's press at the marker.
  void PressUnderMarker();
  /// The object a tap at `screen` (pixels, origin bottom left) would reach; nullptr when none.
  [[nodiscard]] engine::GameObject* ObjectUnder(engine::Vector2 screen) const;

  bool markerMissing_ = false;
};

}  // namespace game
