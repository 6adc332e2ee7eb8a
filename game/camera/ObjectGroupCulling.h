#pragma once
// ObjectGroupCulling: switches a group of scene objects off while a box
// around this object's position lies outside the camera's view, and on again
// when the view reaches it. It tests every frame during the updates and
// touches its targets only when the result changes (and on its first frame),
// so other code may switch a target meanwhile. The box follows the position
// only; rotation and scale are not applied. A culler must not list its own
// object or one of its parents: a hidden culler could never show itself.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/camera/CameraCulling.h"

namespace engine {
class World;
}

namespace game {

class ObjectGroupCulling : public engine::Component {
 public:
  /// The objects switched together (scene-configured; entries may be empty).
  std::vector<engine::Ref<engine::GameObject>> targets;
  /// The group's extent; its centre is an offset from this object's world position (scene-configured).
  engine::Bounds bounds{{0, 0, 0}, {1, 1, 1}};
  /// Result of the latest test.
  bool inFrustum = false;
  /// Result last applied to the targets.
  bool lastInFrustum = false;
  /// The camera's culling component, found on the first frame.
  engine::Ref<CameraCulling> cameraCulling;

  void Start() override;
  void Update() override;

  /// Tests the box; applies the result to the targets when it changed or `force` is set.
  void CheckFrustum(bool force);
  /// Activates or deactivates every non-empty target.
  void SetActiveTargets(bool value);

  /// {box: the camera's visible box, groups: [name, inFrustum, targetsActive]}; null without culling.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  bool reportedCamera_ = false;
};

}  // namespace game
