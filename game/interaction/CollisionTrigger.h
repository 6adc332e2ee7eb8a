#pragma once
// CollisionTrigger: an area sensor for scene authors. It sits on an object with
// a 2D trigger collider, accepts the colliders that enter and leave by their
// object's physics layer and tag, remembers the accepted ones inside (in order
// of entry) and raises events for every accepted entry and exit and for the
// area becoming occupied and free. It can switch itself off after its first
// entry or exit (one-shot sensors). Scenes wire the events; no code calls it.
//
// Notifications arrive in the physics step. A collider disabled or deactivated
// inside the area sends an exit at the next step; a destroyed one sends none,
// so the list may hold dead entries: they count for nothing (`IsOccupied`) and
// are dropped, without an event, the next time an entry or exit walks past them.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ITriggerListener.h"

namespace engine {
class World;
}

namespace game {

class CollisionTrigger : public engine::Component, public engine::ITriggerListener {
 public:
  /// Configurable event with the collider concerned.
  using TriggerEvent = engine::Event<engine::Collider2D*>;

  CollisionTrigger() { SetReceivesFrameCalls(false); }

  bool disableTriggerOnEnter = false;  ///< disable this component after an accepted entry
  bool disableTriggerOnExit = false;   ///< disable this component after an accepted exit
  std::uint32_t approveLayers = 0xFFFFFFFFu;  ///< bit per object layer that counts
  std::vector<std::string> approveTags;        ///< tags that count; empty: every tag
  /// The accepted colliders inside, in order of entry (run time; may hold destroyed ones).
  std::vector<engine::Ref<engine::Collider2D>> colliders;
  TriggerEvent onTriggerEnter;        ///< every accepted entry
  TriggerEvent onTriggerExit;         ///< every accepted exit
  TriggerEvent onBeginBeingOccupied;  ///< a collider added to an empty list
  TriggerEvent onStopBeingOccupied;   ///< the list emptied by an exit

  /// True while a remembered collider that still exists is inside.
  [[nodiscard]] bool IsOccupied() const;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  /// List bookkeeping and the occupied events, without filter and without enter / exit events
  /// (a pointer, so scene data can wire another sensor's events here); none: nothing.
  void ColliderEnter(engine::Collider2D* collider);
  void ColliderExit(engine::Collider2D* collider);

  /// Every trigger on an active object of the loaded scenes: {"name", "enabled", "occupied",
  /// "colliders" (names of the objects of the live entries, in order of entry)}.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 protected:
  /// True when `approveTags` is empty, `component` is none, or its object carries one of the tags.
  [[nodiscard]] bool IsApprovedTag(const engine::Component* component) const;

 private:
  /// Enabled, on an approved layer, with an approved tag.
  [[nodiscard]] bool Accepts(const engine::Collider2D& collider) const;
};

}  // namespace game
