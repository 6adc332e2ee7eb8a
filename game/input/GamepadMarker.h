#pragma once
// GamepadMarker: the on-screen marker that stands in for the pointer when the
// game is played with a gamepad. There is one per world, made on first use
// from the template "Prefabs/Game/GamepadMarker" at the centre of the
// interface camera's view, under that camera; it stays hidden until it first
// moves, and is kept inside the view so it cannot be lost off screen. It shows
// either the plain marker or the lens; turning into the lens shows the scene's
// hidden marks and puts the on-screen lens away.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
}

namespace game {

class GamepadMarker : public engine::Component {
 public:
  enum class state : std::int32_t { basic = 0, lens = 1 };
  static constexpr const char* kTemplate = "Prefabs/Game/GamepadMarker";
  /// Distance in front of the interface camera at which the marker is placed (world units).
  static constexpr float kDepth = 10;

  GamepadMarker() { SetReceivesFrameCalls(false); }

  state curState = state::basic;
  engine::Ref<engine::GameObject> center;         ///< template: the hot spot
  engine::Ref<engine::GameObject> gamepadMarker;  ///< template: the image of `basic`
  engine::Ref<engine::GameObject> lens;           ///< template: the image of `lens`

  /// The live marker of `world`, made from the template when there is none; nullptr when the
  /// template cannot be made (logged). Valid until the end of the call.
  [[nodiscard]] static GamepadMarker* Instance(engine::World& world);
  /// The live marker, never making one. Valid until the end of the call.
  [[nodiscard]] static GamepadMarker* Existing(engine::World& world);
  /// Moves the marker by `move` along its own axes, within the view, and shows it.
  static void Move(engine::World& world, engine::Vector3 move);
  /// Switches between the plain marker and the lens (nothing when already in `newState`).
  static void SetState(engine::World& world, state newState);

  /// Whether the marker is drawn (it is hidden until its first move).
  [[nodiscard]] bool Visible() const { return visible_; }
  /// The world position of the hot spot (the marker's own without one).
  [[nodiscard]] engine::Vector3 CenterPosition() const;

  /// Both images hidden; the marker registers as its world's.
  void Awake() override;
  /// A disabled marker is no longer the world's: the next use makes a new one.
  void OnDisable() override;

  /// {"state" basic/lens, "visible", "screen" ([x, y] of the hot spot in window pixels, origin
  /// top left, through the interface camera)} of the live marker; null when there is none.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  void ShowImage();
  void KeepInsideView();

  bool visible_ = false;
};

}  // namespace game
