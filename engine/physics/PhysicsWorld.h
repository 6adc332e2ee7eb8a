#pragma once
// PhysicsWorld: the 2D physics of one World, on Box2D behind one adapter
// (PhysicsBackend). Add it once: world.AddSystem<PhysicsWorld>(); colliders
// enabled before it exists are adopted at its first step.
//
// Each physics step (WorldSystem::OnPhysics) it
//   1. syncs the colliders: placement where the Transform's change count moved, and the
//      shape fields, trigger flag, layer and body type of each,
//   2. simulates dynamic bodies and writes their placement back,
//   3. finds the trigger pairs and tells the ITriggerListener components of both objects:
//      exits first (pairs that separated, or whose collider was disabled or deactivated;
//      a destroyed collider sends none), then enters, then stays.
// A pair is reported when one of the two is a trigger, their layers collide, they
// belong to different objects, and at least one of them can move: it has a
// Kinematic or Dynamic Rigidbody2D, or its Transform has been moved since it was
// added. Trigger overlaps are computed here rather than by Box2D contacts, which a
// static sensor never makes with a kinematic body or a body moved by SetTransform.
//
// Queries include triggers and see placements as of the last sync: every physics
// step, the first query in each frame phase, and SyncTransforms().
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/SortKey.h"

namespace engine {

class Collider2D;
class GameObject;
class PhysicsBackend;

class PhysicsWorld : public WorldSystem {
 public:
  /// Every layer (all 32 bits set).
  static constexpr int AllLayers = -1;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// World units per second squared; zero by default (nothing falls).
  void SetGravity(Vector2 gravity);
  [[nodiscard]] Vector2 GetGravity() const;

  /// Whether colliders on layers a and b (0..31) meet: trigger pairs and collisions. All meet by default.
  void SetLayerCollision(int a, int b, bool collide);
  [[nodiscard]] bool GetLayerCollision(int a, int b) const;

  /// Names of layers (0..31), empty until set (PhysicsSettings sets them from content).
  void SetLayerName(int layer, std::string name);
  /// The layer's name; empty for an unnamed layer or one out of range.
  [[nodiscard]] const std::string& LayerToName(int layer) const;
  /// The layer named `name`, or -1 when no layer has that name.
  [[nodiscard]] int NameToLayer(std::string_view name) const;

  /// Where an object draws; decides which of several colliders under a point is front-most.
  /// Empty (the default): every object draws alike, so the most recently created wins.
  void SetSortKeyFunction(std::function<SortKey(const GameObject&)> fn);

  // --- queries (include trigger colliders) ------------------------------
  /// The front-most collider containing `point` on the layers of `layerMask` whose object's
  /// z lies in [minDepth, maxDepth]: the one that draws on top, then the most recently
  /// created. nullptr when none. Valid until the end of the call.
  [[nodiscard]] Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers,
                                         float minDepth = -Mathf::Infinity, float maxDepth = Mathf::Infinity);
  /// Every collider containing `point`, front-most first. Valid until the end of the call.
  [[nodiscard]] std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers,
                                                         float minDepth = -Mathf::Infinity,
                                                         float maxDepth = Mathf::Infinity);
  /// The first collider along the ray, up to `distance` world units. A zero `direction`
  /// is a point query at `origin`; a ray starting inside a collider hits it at the origin
  /// (fraction 0, normal against the ray). Empty hit when nothing is met or an input is NaN.
  [[nodiscard]] RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                     int layerMask = AllLayers, float minDepth = -Mathf::Infinity,
                                     float maxDepth = Mathf::Infinity);
  /// Brings every collider to its Transform's placement now (queries do this once per frame phase).
  void SyncTransforms();

  /// True when `layer` (0..31) is one of the bits of `mask`; false for layers out of range.
  [[nodiscard]] static bool InMask(int layer, int mask) {
    return layer >= 0 && layer < 32 && ((static_cast<std::uint32_t>(mask) >> layer) & 1u) != 0;
  }

  // --- WorldSystem --------------------------------------------------------
  void OnPhysics(World& world) override;

  // --- used by Collider2D -------------------------------------------------
  /// A collider became enabled and active.
  void Register(Collider2D& collider);
  /// A collider stopped being enabled and active: its pairs end with exits at the next step.
  void Unregister(Collider2D& collider);
  /// A collider is being destroyed: its pairs end silently.
  void Forget(Collider2D& collider);

 private:
  std::unique_ptr<PhysicsBackend> backend_;
  std::array<std::string, 32> layerNames_;
};

}  // namespace engine
