#pragma once
// BoatTrigger: the pressable boat of a swimming scene. Pressed, the character
// swims to it and climbs in: from then on it walks the surface network (the
// scene switches to waypoints) and the boat travels with it. Pressed again,
// the character dives back in. Each change is a timed routine that holds the
// character's input and the boat's hover, plays the climb animation and sound,
// swaps the under-water and above-water ambience and moves the wave band in
// front of or behind the character.
//
// A boat the character cannot reach (a rock between them) ends the climb-in
// at the first frame the character is stuck: input and hover come back.
#include <nlohmann/json_fwd.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventHandlers.h"
#include "game/input/CursorHover.h"
#include "game/input/IGamepadPressable.h"

namespace engine {
class World;
}

namespace game {

class CharacterMovementController;

class BoatTrigger : public CursorHover, public engine::IPointerDownHandler, public IGamepadPressable {
 public:
  /// The character counts as at the boat this close (world units).
  static constexpr float kArrivalDistance = 0.01f;
  /// The character's speed in the boat.
  static constexpr float kBoatSpeed = 3;
  /// The camera looks this far above the character in the boat.
  static constexpr float kBoatCameraRise = 5;
  static constexpr float kAmbientFade = 1;
  static constexpr float kHideBoatAfter = 0.1f;   ///< in: the drawn boat goes when the mouse is in it
  static constexpr float kInSettle = 1.5f;        ///< in: then the character may row
  static constexpr float kOutJump = 1.66f;        ///< out: the jump before the boat is drawn again
  static constexpr float kOutSettle = 0.1f;       ///< out: then the character may swim
  static constexpr const char* kForegroundLayer = "Foreground";
  static constexpr const char* kBackgroundLayer = "Background";
  static constexpr int BoatIn = engine::Animator::StringToHash("BoatIn");
  static constexpr int BoatOut = engine::Animator::StringToHash("BoatOut");

  /// Which routine runs, for the snapshot.
  enum class Routine { none, in, out };

  BoatTrigger() { SetReceivesFrameCalls(true); }

  // --- scene-configured -------------------------------------------------------
  engine::Ref<engine::GameObject> boat;                ///< the boat drawing; hidden while the mouse is in it
  engine::Ref<engine::SpriteRenderer> foreground;      ///< "Background" while swimming, "Foreground" in the boat
  engine::Ref<engine::AudioSource> underWaterAmbient;
  engine::Ref<engine::AudioSource> aboveWaterAmbient;
  engine::Ref<engine::AudioSource> jumpInAudio;
  engine::Ref<engine::AudioSource> jumpOutAudio;

  // --- run time ------------------------------------------------------------------
  float originalSpeed = 0;                   ///< the character's speed before climbing in
  engine::RoutineHandle boatRoutine;         ///< the climb in or out in progress
  engine::RoutineHandle underWaterFadeRoutine;
  engine::RoutineHandle aboveWaterFadeRoutine;

  [[nodiscard]] bool IsIn() const { return isIn_; }
  [[nodiscard]] Routine RunningRoutine() const { return boatRoutine ? routineKind_ : Routine::none; }

  /// The wave band behind the character; the above-water ambience started and paused.
  void Start() override;
  /// While the character is in the boat, the boat (and its pressable area) stays with it.
  void Update() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  /// Starts the climb in or out unless one runs.
  void Press();
  /// The plain marker presses the boat; the lens has no card of it.
  void GamepadPressed(bool asLens) override;

  /// {"isIn", "routine" none/in/out, "position", "boatShown", "foregroundLayer"} of the first
  /// boat of the loaded scenes, null when there is none.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  engine::Routine BoatInRoutine();
  engine::Routine BoatOutRoutine();
  void GetIn(CharacterMovementController& character);
  void GetOut(CharacterMovementController& character);
  /// Fades the above-water ambience up and the under-water one down (or the reverse),
  /// stopping the fades that run.
  void SwapAmbience(bool intoAir);
  void SetBusy(bool busy);
  void SetForegroundLayer(const char* layer);
  [[nodiscard]] float DistanceToCharacter(const CharacterMovementController& character) const;

  bool isIn_ = false;
  Routine routineKind_ = Routine::none;
};

}  // namespace game
