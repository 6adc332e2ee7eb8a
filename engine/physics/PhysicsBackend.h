#pragma once
// PhysicsBackend: the one adapter between the engine's colliders and Box2D
// 2.4, private to the physics module (the only header that includes Box2D).
//
//   Bodies     one b2Body per object with colliders (its Rigidbody2D gives the type)
//   Fixtures   one or more per collider, built from its ShapePieces in the body's frame
//   Sync       placement, shape fields, trigger flag, layer and body type from the engine side;
//              the placement only of objects whose Transform change count moved
//   Queries    point and ray queries through the broad phase, exact tests by the colliders
//   Triggers   overlaps of triggers around the colliders that can move, found with b2Distance,
//              handed to TriggerPairs
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>
#include <box2d/b2_distance.h>

#include "engine/core/World.h"
#include "engine/physics/Affine2.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SortKey.h"
#include "engine/physics/TriggerPairs.h"

namespace engine {

class Collider2D;
class GameObject;
class World;
struct BodyHost;

/// The backend's record of one registered collider.
struct ColliderProxy {
  Collider2D* collider = nullptr;
  Ref<Collider2D> ref;
  BodyHost* host = nullptr;
  std::vector<b2Fixture*> fixtures;
  bool trigger = false;       ///< isTrigger as built
  std::uint64_t serial = 0;   ///< registration order, never reused
  std::size_t slot = 0;       ///< index in the backend's list
};

/// One object's body and the colliders on it.
struct BodyHost {
  // What every sync reads comes first, to share as few cache lines as possible.
  GameObject* object = nullptr;
  std::vector<ColliderProxy*> colliders;
  std::uint64_t transformChanges = 0;  ///< the Transform's change count at the last sync
  std::size_t componentCount = 0;
  int layer = 0;
  RigidbodyType2D type = RigidbodyType2D::Static;
  float gravityScale = 1;
  bool moved = false;      ///< its Transform was moved after it was added
  bool simulated = false;  ///< has a Kinematic or Dynamic Rigidbody2D
  Ref<Rigidbody2D> rigidbody;  ///< looked up again when the object's components change
  b2Body* body = nullptr;
  Affine2 placement;     ///< object space to world at the last sync
  Affine2 shapeMatrix;   ///< object space to the body's frame (scale and mirroring; no translation)
  float z = 0;           ///< world z of the object at the last sync
};

class PhysicsBackend : public b2ContactFilter {
 public:
  PhysicsBackend();
  ~PhysicsBackend() override;

  void SetWorld(World& world) { world_ = &world; }
  b2World& Box2D() { return b2world_; }
  std::array<std::uint32_t, 32> layerMatrix;  ///< bit b of row a: layers a and b meet
  std::function<SortKey(const GameObject&)> sortKeyOf;

  /// Every registered collider (teardown).
  [[nodiscard]] std::vector<Collider2D*> Colliders() const;
  void Register(Collider2D& c);
  void Unregister(Collider2D& c, bool withExit);
  /// Registers enabled colliders that existed before the system (once).
  void Adopt(World& world);

  void Sync();
  void SyncIfStale();
  void Simulate(float dt);
  /// Runs right after Sync (and Simulate), whose list of movable objects it uses.
  void FindAndDeliverTriggers();

  [[nodiscard]] std::vector<ColliderProxy*> QueryPoint(Vector2 p, int mask, float minDepth, float maxDepth);
  [[nodiscard]] ColliderProxy* Front(std::vector<ColliderProxy*>& candidates);
  void SortFrontFirst(std::vector<ColliderProxy*>& candidates);
  [[nodiscard]] RaycastHit2D CastRay(Vector2 origin, Vector2 dir, float distance, int mask, float minDepth,
                                     float maxDepth);

  // b2ContactFilter: solid colliders of different objects whose layers meet.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

 private:
  BodyHost& HostFor(GameObject& go);
  void DropHost(BodyHost& host);
  void SyncHost(BodyHost& host);
  void SyncPlacement(BodyHost& host);
  void PlaceBody(BodyHost& host, const Affine2& placement);
  void ReadRigidbody(BodyHost& host);
  void BuildFixtures(ColliderProxy& p);
  void DestroyFixtures(ColliderProxy& p);
  void GrowExtent(const b2Fixture& f);
  void WriteBack(BodyHost& host);
  [[nodiscard]] bool LayersMeet(int a, int b) const;
  void CollectTriggerPairs(ColliderProxy& mover, TriggerPairs::PairMap& out);
  [[nodiscard]] float Reach(Vector2 origin) const;

  b2World b2world_;
  World* world_ = nullptr;
  std::vector<std::unique_ptr<ColliderProxy>> proxies_;
  std::unordered_map<GameObject*, std::unique_ptr<BodyHost>> hosts_;
  std::vector<BodyHost*> hostList_;  ///< in creation order
  TriggerPairs pairs_;
  std::uint64_t nextSerial_ = 1;
  bool adopted_ = false;
  b2AABB extent_{};
  bool hasExtent_ = false;
  std::size_t dynamicHosts_ = 0;  ///< objects with a Dynamic body at the last sync
  std::vector<BodyHost*> movable_;  ///< at the last sync: objects that have moved or have a rigidbody
  std::int64_t syncFrame_ = -1;
  FramePhase syncPhase_ = FramePhase::Idle;
};

}  // namespace engine
