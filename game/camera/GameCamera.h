#pragma once
// GameCamera: the scene's game camera as the camera code sees it — the
// orthographic size and aspect of the engine camera on its object, and the
// enter transition played when a scene begins: the screen starts dark and
// opens as a circle around the character, drawn over everything at the end
// of each frame for `transitionDuration` seconds of game time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"

namespace engine {
class World;
}

namespace game {

class GameCamera : public engine::Component {
 public:
  GameCamera() { SetReceivesFrameCalls(false); }

  /// The engine camera; none: the one on this object (scene-configured).
  engine::Ref<engine::Camera> targetCamera;
  /// Length of the enter transition, seconds of game time.
  float transitionDuration = 0.8f;
  /// Colour of the closed part of the screen (a deep evening blue).
  engine::Color transitionColor{0.07f, 0.08f, 0.16f, 1};

  /// The engine camera shown through; nullptr when there is none. Valid until the end of the call.
  [[nodiscard]] engine::Camera* GetCamera() const;
  /// Half the view height, world units (0 without a camera).
  [[nodiscard]] float OrthographicSize() const;
  void SetOrthographicSize(float size);
  /// Width / height of the view (0 without a camera).
  [[nodiscard]] float Aspect() const;

  /// Starts the enter transition (again from the beginning when it is playing).
  void EnterTransition();
  /// True while the enter transition is drawn.
  [[nodiscard]] bool IsTransitionPlaying() const { return transition_.IsRunning(); }

  /// Becomes the world's game camera unless a live one is registered already.
  void Awake() override;

  /// The game camera of `world`: the one on the camera controller's object, else the first
  /// one created; nullptr when there is none. Valid until the end of the call.
  [[nodiscard]] static GameCamera* Instance(engine::World& world);

 private:
  engine::Routine PlayEnterTransition();
  /// Draws the dark screen with its opening at `progress` (0..1) of the transition.
  void DrawOpening(float progress) const;
  /// Where the opening is centred, in output pixels (origin bottom left): the character, else
  /// the middle of the screen.
  [[nodiscard]] engine::Vector2 OpeningCentre(engine::Vector2 outputSize) const;

  engine::RoutineHandle transition_;
};

}  // namespace game
