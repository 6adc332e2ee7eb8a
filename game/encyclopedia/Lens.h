#pragma once
// Lens: the magnifying lens the player drags over the picture to discover
// cards. It rests in the world of its own camera (above the scene); while it is
// held it follows the pointer, the scene's lens marks show and the character
// holds up its own magnifier ("lupa"). Let go over an object that owns a card,
// it opens that card; then it jumps back to its resting place. It cannot be
// picked up while a card is open.
//
// With the lens mode set to tap it needs no held button: a tap picks it up, it
// follows the pointer (marks shown, idle stopped, as when dragged) and the
// next tap anywhere sets it down there, opening the card under it or only
// going back to rest; Escape puts it back.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/encyclopedia/LensMarker.h"
#include "game/input/CursorHover.h"
#include "game/input/IMarkerLens.h"
#include "game/interaction/ILens.h"

namespace engine {
class World;
}

namespace game {

class Lens : public CursorHover,
             public ILens,
             public IMarkerLens,
             public engine::IPointerDownHandler,
             public engine::IPointerUpHandler {
 public:
  /// Distance in front of the lens camera at which the dragged lens is placed (world units).
  static constexpr float kDragDepth = 10;
  static constexpr const char* kLupa = "lupa";
  static constexpr const char* kLupaOpened = "lupaOpened";

  Lens() { SetReceivesFrameCalls(true); }

  /// The registered lens of `world`; nullptr once its object is destroyed. Valid until the end
  /// of the call.
  [[nodiscard]] static Lens* Instance(engine::World& world);

  bool dragging = false;                       ///< run time: true from press to release
  engine::Vector3 startPosition;               ///< run time: the local position on the first frame
  engine::Ref<engine::Camera> cam;             ///< the lens's camera; none: the nearest ancestor's camera
  std::vector<engine::Ref<LensMarker>> lensMarkers;  ///< run time: the markers active on the first frame
  engine::Ref<engine::GameObject> center;      ///< the point of the lens that selects an object
  int animationMask = 0;                       ///< physics layers searched for objects with cards
  engine::Ref<engine::Animator> animator;      ///< the lens's own animation; off while held

  /// Registers (as the world's ILens too), or — when another live lens is registered — logs
  /// "Destroying other Lens" and destroys this newcomer.
  void Awake() override;
  /// Resting place and markers (collected and hidden).
  void Start() override;
  /// While dragging: follows the pointer.
  void Update() override;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  /// Picks the lens up, unless a card is open.
  void Pressed();
  /// Lets it go: opens the card under `center` (when no card is open) and returns to rest.
  void UnPressed();
  void ShowLensMarkers() override;
  void HideLensMarkers() override;
  /// Activates or deactivates the lens's object.
  void Show() override;
  void Hide() override;

  [[nodiscard]] bool IsDragging() const override { return dragging; }
  [[nodiscard]] engine::Camera* ViewCamera() const override { return LensCamera(); }
  bool PutBack() override;
  /// True while the lens, picked up by a tap, waits for the tap that sets it down.
  [[nodiscard]] bool IsHeldByTap() const { return tapHeld_; }

  /// {"dragging", "markersShown"} of the registered lens, null when there is none.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 protected:
  /// LensHover while hovered and hoverActive; Default when left; nothing while a card is open.
  void ActivateHover(bool value) override;

 private:
  [[nodiscard]] engine::Camera* LensCamera() const;
  void SetMarkersVisible(bool visible);
  /// Sets the character's "lupa" and "lupaOpened" (when there is a character with a state machine).
  void SetCharacterLens(bool lupa) const;
  void OpenCardUnderCenter() const;
  /// The screen position of the pointer that holds the lens; false when that pointer is gone.
  [[nodiscard]] bool PointerScreenPosition(engine::Vector3& screen) const;
  void MoveUnder(engine::Vector3 screen);
  /// While held by a tap every press on the view is the lens's, so none walks or plays a creature.
  void CatchEveryPress(bool on);
  void PutDownAfterTap();
  void ReturnToRest();

  bool markersShown_ = false;
  int pointerId_ = -1;  ///< the pointer that holds the lens
  bool tapHeld_ = false;
  bool placedByTap_ = false;  ///< the press that set the lens down has not been released yet
  float restRadius_ = 0;      ///< the press area's radius while it is not catching every press
};

}  // namespace game
