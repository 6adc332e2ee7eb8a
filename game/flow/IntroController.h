#pragma once
// IntroController: the guided introduction of the first game scene, shown
// until it has been completed once (`tutorialFinished` of the saved record).
//
// It starts with the camera sweeping down a tall tree while the intro's
// timeline plays, the character placed and still and the lens hidden. Then a
// hint pointer shows the lens; once the lens is picked up it points at the cup
// (a creature with a card), and back at the lens if the lens is dropped
// elsewhere. When a card opens the character may move again; when it closes
// the camera follows the character once more and the intro is saved as done.
// Leaving the scene earlier saves nothing, so the intro runs again next visit.
//
// Its first frame must come before the first frames of the camera and the
// character: the camera controller's first frame then skips the enter
// transition (the intro played it) and the character snaps to its walking
// graph only where the intro put it down. So from its enabling until that
// first frame the intro holds both disabled, whatever order the scene starts
// its components in.
//
// The pointer is drawn by the interface camera: the lens and the cup are
// placed under it through the screen, from the world of the camera that shows
// them (the same point where both worlds coincide).
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/camera/CameraController.h"
#include "game/navigation/CharacterMovementController.h"

namespace engine {
class Camera;
class TypeRegistry;
class World;
}  // namespace engine

namespace game {

enum class IntroState : std::int32_t { Timeline = 0, LensPointer = 1, CupPointer = 2, TabOpened = 3, Ended = 4 };

class IntroController : public engine::Component {
 public:
  /// Where the character is put down when the intro begins.
  static constexpr engine::Vector3 kCharacterStart{6.75f, -5, 0};
  /// Where the camera is put when the intro begins.
  static constexpr engine::Vector3 kCameraStart{0, 26, -10};
  /// Camera heights at the beginning and the end of the sweep (before clamping into the bounds).
  static constexpr float kSweepTop = 34;
  static constexpr float kSweepBottom = -2;

  // --- scene-configured -----------------------------------------------------
  engine::Ref<engine::Transform> cameraTransform;                   ///< the scene camera, moved by the intro
  engine::Ref<CameraController> cameraController;                   ///< disabled until the intro ends
  engine::Ref<CharacterMovementController> characterMovementController;  ///< disabled until a card opens
  engine::Ref<engine::GameObject> pointer;   ///< the hint pointer, drawn by the interface camera
  engine::Ref<engine::Transform> cup;        ///< where the pointer points once the lens is picked up
  engine::Ref<engine::Transform> lens;       ///< where the pointer points first
  float cameraDownDuration = 4;              ///< seconds of the camera sweep
  float timelineDuration = 4;                ///< seconds before the pointer appears
  engine::AnimationCurve cameraCurve;        ///< sweep progress 0..1 -> interpolation 0..1

  /// The first time it is enabled: holds the camera and character controllers until its first frame.
  void OnEnable() override;
  /// Disabled before its first frame: gives the held controllers back.
  void OnDisable() override;
  /// Done before: deactivates its own object. Otherwise begins the intro (Activate).
  void Start() override;
  /// One step of the current phase, after every per-frame update.
  void LateUpdate() override;

  [[nodiscard]] IntroState GetState() const { return state; }

  /// {"state", "pointerActive", "cup"} of the scene's running intro; null when there is none.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  friend void RegisterFlowTypes(engine::TypeRegistry&);

  void Activate();
  void HoldControllers();
  void ReleaseControllers();
  void StepTimeline();
  void StepLensPointer();
  void StepCupPointer();
  /// A card is open: the pointer goes and the mouse may walk (true); else false.
  bool CardOpened();
  void PrepareCupCard();
  void StepTabOpened();
  /// Activates the pointer and puts it over `target` as the interface camera sees it.
  void PointAt(const engine::Transform* target);
  /// The camera whose view shows `target`: the lens's own camera, an ancestor's, else the main one.
  [[nodiscard]] engine::Camera* ShowingCamera(const engine::Transform& target) const;
  [[nodiscard]] engine::Camera* PointerCamera() const;
  void SetLensShown(bool shown) const;

  engine::Ref<engine::TimelinePlayer> director;  ///< plays the intro's authored sequence
  float cameraDownElapsed = 0;  ///< seconds since the sweep began
  float timelineElapsed = 0;    ///< seconds since the intro began
  IntroState state = IntroState::Timeline;

  bool holdingCamera_ = false;     ///< the camera controller is disabled by the hold
  bool holdingCharacter_ = false;  ///< the character controller is disabled by the hold
};

/// "Timeline", "LensPointer", "CupPointer", "TabOpened" or "Ended".
[[nodiscard]] const char* IntroStateName(IntroState state);

}  // namespace game
