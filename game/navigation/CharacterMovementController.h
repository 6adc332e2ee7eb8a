#pragma once
// CharacterMovementController: the component on the mouse character. Every
// frame it reads a pending background press (or the gamepad), turns it into a
// walk along the waypoint graph, moves the character, drives its animation
// state machine ("speed", "xSpeed"), turns and tilts it toward its direction
// of travel, plays the movement sound, and keeps the camera target that the
// camera controller follows — clamped into the current camera area. A small
// animated click pointer marks the accepted goal of each press.
//
// One per playable scene, reachable through Instance(world); a second one logs
// "Destroying other CharacterMovementController" and removes itself. The
// registered controller is also its world's camera target, and listens to the
// world's background presses.
//
// Swimming: a press sets the goal at the pointer, or on the water's edge toward
// the character when the pointer is over dry land; every frame the character
// swims at most speed x frame time toward it, and a step that would leave the
// water is refused whole. The gamepad's steering replaces a pending press while
// the stick is held (at least half a deflection on either axis).
//
// Sections of CharacterMovementController.cpp: lifecycle; the frame; input and
// walks; swimming and the gamepad; facing, animation and sound; teleport and
// camera; snapshot.
#include <cstdint>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Event.h"
#include "engine/data/Template.h"
#include "game/camera/ICameraTarget.h"
#include "game/navigation/SwimmingBounds.h"
#include "game/navigation/WaypointManager.h"
#include "game/navigation/WaypointSequence.h"
#include "game/settings/MovementType.h"

namespace engine {
class PointerEventData;
class World;
}  // namespace engine

namespace game {

class CharacterMovementController : public engine::Component, public ICameraTarget {
 public:
  /// How the character moves: along the waypoint graph, or by swimming in the water area.
  using MovementType = game::MovementType;

  /// The registered controller of `world`; nullptr once its object is destroyed (nothing
  /// clears it). Valid until the end of the call.
  [[nodiscard]] static CharacterMovementController* Instance(engine::World& world);
  /// Animation ids of the character's float "speed" and "xSpeed" and the click pointer's trigger "Press".
  static constexpr int Speed = engine::Animator::StringToHash("speed");
  static constexpr int XSpeed = engine::Animator::StringToHash("xSpeed");
  static constexpr int Press = engine::Animator::StringToHash("Press");

  /// A press closer than this to the current goal changes nothing (world units).
  static constexpr float kRepeatPressDistance = 0.5f;
  /// A press closer than this to the character is a press on the character (world units).
  static constexpr float kCharacterPressDistance = 0.2f;
  /// Facing and tilt change only when the character moved more than this in a frame (world units).
  static constexpr float kFacingThreshold = 0.1f;
  /// Share of the way the rotation eases toward its target each frame.
  static constexpr float kRotationBlend = 0.2f;

  // --- fields, in declared order (scene-configured unless marked run time) ----
  engine::Ref<WaypointManager> waypointManager;          ///< run time: the world's WaypointManager
  engine::Ref<SwimmingBounds> swimmingBounds;            ///< run time: the water, when the scene starts swimming
  engine::Ref<engine::Template> clickPointerTemplate;    ///< the click pointer to instantiate
  engine::Ref<engine::Animator> clickPointer;            ///< run time: made at creation from the template
  float speed = 1;                                       ///< walking speed, world units per second
  engine::Vector2 velocity;                              ///< run time: displacement in this frame (not per second)
  engine::Vector3 targetPosition;                        ///< run time: last accepted goal, a point of the graph
  engine::Quaternion targetRotation;                     ///< run time: the rotation eased toward
  bool hasTargetRotation = false;                        ///< run time: targetRotation has been computed
  bool moving = false;                                   ///< run time: the character moved in this frame
  engine::Ref<engine::Animator> animator;                ///< the character's animation state machine
  engine::Ref<engine::AudioSource> audioMovement;        ///< movement sound, resumed and paused
  engine::Ref<engine::AudioSource> audioMovementEnd;     ///< played once when movement stops
  engine::Vector3 targetCameraPosition;                  ///< run time: the camera target, clamped each frame
  float maximalGraphDistance = 30;                       ///< walks of this length or longer are refused
  bool rotateCharacter = true;                           ///< whether the character tilts along its travel
  engine::Vector2 swimmingCameraOffset;                  ///< added to the position for the camera while swimming
  std::optional<WaypointSequence> movementSequence;      ///< run time: the walk in progress
  bool pressed = false;                                  ///< run time: a background press waits to be handled

  // --- properties ------------------------------------------------------------
  [[nodiscard]] MovementType CurrentMovementType() const { return currentMovementType_; }
  void SetCurrentMovementType(MovementType type) { currentMovementType_ = type; }
  /// When true, no press or gamepad input is read (a pending press waits).
  [[nodiscard]] bool InputDisabled() const { return inputDisabled_; }
  void SetInputDisabled(bool disabled) { inputDisabled_ = disabled; }
  /// When true, the facing and the tilt target are left alone.
  [[nodiscard]] bool FlippingDisabled() const { return flippingDisabled_; }
  void SetFlippingDisabled(bool disabled) { flippingDisabled_ = disabled; }
  /// The character's animation state machine; nullptr when none. Valid until the end of the call.
  [[nodiscard]] engine::Animator* GetAnimator() const { return animator.Get(); }

  // --- camera target ---------------------------------------------------------
  [[nodiscard]] engine::Vector3 CameraTargetPosition() const override { return targetCameraPosition; }
  [[nodiscard]] engine::GameObject& CameraTargetObject() const override { return GetGameObject(); }

  // --- lifecycle -------------------------------------------------------------
  /// Single instance (camera target, background presses), scene settings (movement type and
  /// sounds), the click pointer.
  void Awake() override;
  /// Takes the waypoint manager, puts the character on the graph, aims the camera at it.
  void Start() override;
  /// One frame: input, walk, animation, facing and tilt, camera target, sound.
  void Update() override;

  // --- operations --------------------------------------------------------------
  /// Marks a background press as pending when this component is enabled.
  void Pressed(engine::PointerEventData& eventData);
  /// The same, for configurable events without pointer data.
  void Pressed();
  /// Ends the walk in progress at once.
  void Stop();
  /// Asks for a walk to the network point nearest `pointerPosition` (world units). False when
  /// the press is next to the current goal or on the character, or the walk is refused.
  bool FindWaypoinstPath(engine::Vector2 pointerPosition);
  /// Puts the character at `position` at once (stopping any walk) and moves the camera there; in
  /// waypoint scenes the character is snapped to the graph as soon as the manager is known.
  void Teleport(engine::Vector3 position);
  /// targetCameraPosition = (x, y, 0).
  void SetCameraTarget(engine::Vector2 position);
  /// targetCameraPosition = `position` clamped into the current camera area.
  void ForceUpdateCameraPosition(engine::Vector3 position);
  /// Sets the camera offset used while swimming.
  void SetSwimmingCameraOffset(engine::Vector2 offset) { swimmingCameraOffset = offset; }
  /// Swims toward `position` from the next frame on (the boat calls it).
  void SwimToTarget(engine::Vector2 position);

  /// Steering: "Horizontal" and "Vertical" count from this deflection on (either axis).
  static constexpr float kSteeringThreshold = 0.5f;
  /// A swimming step shorter than this is not taken: the character rests at its goal.
  static constexpr float kSwimRestDistance = 0.001f;
  /// Length of the ray that puts a press outside the water on its edge.
  static constexpr float kWaterEdgeRay = 200;
  /// Gamepad swimming covers, per second, what it covers at this frame time.
  static constexpr float kGamepadSwimFrameTime = 1.0f / 60.0f;

  /// {"position", "moving", "movementType", "scale", "speed", "inputDisabled"} of the live
  /// controller, null when there is none.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  void ReadSceneSettings();
  void MakeClickPointer();
  void GetInput();
  /// Steering by the gamepad's "Horizontal" and "Vertical": true when it moved the character.
  bool GamepadInput();
  /// One frame of gamepad swimming in `direction` (not normalised).
  void SwimInDirection(engine::Vector2 direction);
  /// The goal of a press while swimming: the pointer's world point, or the water's edge
  /// toward the character when that point is dry.
  void SwimToClick();
  /// The frame's swimming step toward targetPosition.
  void SwimStep();
  /// The water, or nullptr after logging once that the scene has none.
  [[nodiscard]] const SwimmingBounds* Water();
  void FindSwimmingBounds();
  void FindPath();
  bool MoveToPosition(engine::Vector3 position);
  void UpdateClickPointer();
  void AdvanceWalk();
  void UpdateAnimation();
  void UpdateFacing();
  void ComputeTiltTarget();
  void UpdateMovementSound();
  engine::Routine WaypointTeleport();
  /// Clamps the camera target and puts the scene camera there at once.
  void SnapCamera();

  MovementType currentMovementType_ = MovementType::Waypoints;
  bool inputDisabled_ = false;
  bool flippingDisabled_ = false;
  bool wasMoving_ = false;  ///< moving in the previous frame: its end plays the stop sound once
  bool noWaterLogged_ = false;
  engine::RoutineHandle teleport_;
  engine::ScopedConnection backgroundPress_;
};

}  // namespace game
