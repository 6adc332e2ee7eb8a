#pragma once
// TabHolderBackground: the dark backdrop behind an open card. Shown, it hides
// the scene a little and its collider takes every press meant for the scene
// behind it. Hidden, its sprite goes at once but the collider stays a moment
// longer ("CloseCollider", 0.01 s later), so the press that closed the card
// cannot fall through to the scene. While shown it is sized to a square as wide
// as the diagonal of the camera's view that draws it, so it covers the view at
// any aspect and through the holder's turn, and is never much larger than the
// screen: a picture many screens large is drawn the slow way by the software
// renderer every frame.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class TabHolderBackground : public engine::Component {
 public:
  static constexpr const char* kCloseCollider = "CloseCollider";
  static constexpr float kColliderDelay = 0.01f;  ///< seconds the collider outlives the sprite


  engine::Ref<engine::GameObject> lensAnimation;  ///< shown together with the backdrop; may be none

  /// Starts hidden.
  void Awake() override { Close(); }
  /// Cancels a pending collider switch-off; sprite, collider and lensAnimation on.
  void Open();
  /// Sprite and lensAnimation off now; the collider off kColliderDelay seconds later.
  void Close();
  /// Disables the 2D collider.
  void CloseCollider();
  /// Follows a change of the view's size while shown.
  void LateUpdate() override;

 private:
  void SetSpriteVisible(bool visible) const;
  /// Scales the backdrop to a square as wide as the view's diagonal (in the world).
  void FitToView();

  bool shown_ = false;
  float fittedSide_ = 0;  ///< the view diagonal the backdrop was last sized to
};

}  // namespace game
