#pragma once
// CameraManager: publishes the scene's cameras to the rest of the game through
// class-wide state kept by its world, so any code can convert between screen,
// world and interface coordinates without searching the scene, and offers the
// hit tests that find the 2D collider under a screen point through a list of
// cameras.
//
// The class-wide state is copied from the most recently created manager. When
// that manager is destroyed (with its scene) the main camera and the camera
// list are cleared — only if no newer manager has published its own since;
// the interface camera and the mask stay until the next manager replaces them.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/Camera.h"

namespace engine {
class Collider2D;
class World;
}  // namespace engine

namespace game {

class CameraManager : public engine::Component {
 public:
  CameraManager() { SetReceivesFrameCalls(false); }

  // --- scene-configured ---------------------------------------------------
  std::vector<engine::Ref<engine::Camera>> raycastCameras;  ///< cameras tried by the hit tests, in order
  engine::Ref<engine::Camera> mainCamera;  ///< the camera of the illustrated world
  engine::Ref<engine::Camera> guiCamera;   ///< the camera of the interface layer
  int raycastMask = engine::PhysicsWorld::AllLayers;  ///< physics layers the hit tests consider

  /// The camera list of the hit tests.
  using CameraList = std::optional<std::vector<engine::Ref<engine::Camera>>>;

  // --- class-wide state of a world, copied from its last created manager -----
  /// Copy of raycastCameras; none (nullopt) before the first manager and after its destruction.
  [[nodiscard]] static const CameraList& RAYCAST_CAMERAS(engine::World& world);
  /// Copy of mainCamera; nullptr once the manager is destroyed. Valid until the end of the call.
  [[nodiscard]] static engine::Camera* MAIN_CAMERA(engine::World& world);
  /// Copy of guiCamera; kept until the next manager is created. Valid until the end of the call.
  [[nodiscard]] static engine::Camera* GUI_CAMERA(engine::World& world);
  /// Copy of raycastMask; kept until the next manager is created (all layers before the first).
  [[nodiscard]] static int LAYER_MASK(engine::World& world);

  /// Publishes the cameras before the first frame of any component of the scene.
  void Awake() override;
  /// Clears MAIN_CAMERA and RAYCAST_CAMERAS while they are still this manager's (a scene's
  /// objects are destroyed before the next scene's manager publishes its own).
  void OnDestroy() override;

  // --- class-wide operations -------------------------------------------------
  /// The world point that MAIN_CAMERA shows at the screen point where `cam` shows `pos` (both
  /// of `cam`'s world). `pos` unchanged when either camera is absent.
  [[nodiscard]] static engine::Vector3 ToWorldCameraPosition(engine::Vector3 pos, const engine::Camera* cam);
  /// Whether anything on LAYER_MASK lies under the current pointer position.
  [[nodiscard]] static bool SomethingClicked(engine::World& world);
  /// The first hit through the cameras of RAYCAST_CAMERAS in order; false (empty hit) when none.
  static bool Raycast(engine::World& world, engine::Vector2 coords, engine::RaycastHit2D& hit);
  /// Whether `collider` is the hit seen through any camera of RAYCAST_CAMERAS (of its world).
  [[nodiscard]] static bool Raycast(const engine::Collider2D& collider, engine::Vector2 coords);
  /// The hit seen through one camera (skipped when absent or disabled), on the LAYER_MASK of
  /// the camera's world. `coords`: screen pixels.
  static bool Raycast(const engine::Camera* camera, engine::Vector2 coords, engine::RaycastHit2D& hit);
};

}  // namespace game
