/*
 * Rebuilds a scene's waypoint graph from its built objects and answers where a point snaps to and
 * whether the mouse can walk there and back. The constructor does the heavy work in a fixed order:
 * nodes, edges, lift links, then two searches from the mouse's edge, each step reading what the
 * earlier ones stored. Nearest afterwards only looks up the closest edge and tests its ends
 * against the two stored sets. Nodes are kept as plain pointers, so the scene's objects must
 * outlive this one.
 */
#include "tools/lint/WalkingNetwork.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/navigation/CharacterMovementController.h"
#include "game/navigation/Elevator.h"
#include "game/navigation/GraphGeometry.h"
#include "game/navigation/Waypoint.h"
#include "game/navigation/WaypointManager.h"

namespace tools {

bool WalkingNetwork::AuthoredActive(const engine::GameObject& go) {
  for (const engine::GameObject* o = &go; o; o = o->GetParent())
    if (!o->IsActiveSelf()) return false;
  return true;
}

WalkingNetwork::WalkingNetwork(const std::vector<const engine::GameObject*>& roots) {
  // Keeps the order in which the waypoints are found. nodes_ is sorted by pointer, and building
  // edges_ from it would make ties in NearestEdge vary between runs.
  std::vector<const game::Waypoint*> order;
  const game::CharacterMovementController* mouse = nullptr;
  for (const engine::GameObject* root : roots) {
    for (const auto* manager : root->GetComponentsInChildren<game::WaypointManager>(true))
      for (const auto* w : manager->GetComponentsInChildren<game::Waypoint>(true))
        if (AuthoredActive(w->GetGameObject()) && nodes_.insert(w).second) order.push_back(w);
    if (!mouse) mouse = root->GetComponentInChildren<game::CharacterMovementController>(true);
  }
  // The target need not be in nodes_: such an edge still counts for snapping, but Reach does not
  // cross it.
  for (const game::Waypoint* w : order)
    for (const auto& t : w->targetWaypoints)
      if (t) edges_.push_back({w, t.Get()});
  // NearestEdge takes the front of edges_, so nothing below may run without an edge. HasMouse()
  // then stays false even if the scene has a mouse.
  if (edges_.empty()) return;
  for (const engine::GameObject* root : roots)
    for (const auto* lift : root->GetComponentsInChildren<game::Elevator>(true))
      if (lift->topStepOutTarget && lift->bottomStepOutTarget) {
        engine::Vector3 point;
        const Edge top = NearestEdge(lift->topStepOutTarget->GetTransform().GetPosition(), point);
        const Edge bottom = NearestEdge(lift->bottomStepOutTarget->GetTransform().GetPosition(), point);
        // Pairs both ends of the top edge with both ends of the bottom one, in both directions:
        // eight links per lift. They stay out of edges_ so that no point snaps onto a lift.
        for (const game::Waypoint* a : {top.from, top.to})
          for (const game::Waypoint* b : {bottom.from, bottom.to}) {
            lifts_.push_back({a, b});
            lifts_.push_back({b, a});
          }
      }
  if (!mouse) return;
  hasMouse_ = true;
  mouse_ = mouse->GetTransform().GetPosition();
  engine::Vector3 start;
  const Edge& first = NearestEdge(mouse_, start);
  // The search splices the start into its edge with a two-way link to both ends.
  from_ = Reach({first.from, first.to}, true);
  back_ = Reach({first.from, first.to}, false);
}

const WalkingNetwork::Edge& WalkingNetwork::NearestEdge(engine::Vector3 p, engine::Vector3& point) const {
  const Edge* best = &edges_.front();
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const Edge& e : edges_) {
    const engine::Vector3 q = game::geometry::NearestPointOnSegment(e.from->Position(), e.to->Position(), p);
    // The strict comparison keeps the earlier edge on a tie; point is written together with best,
    // so the two belong to each other.
    if (const float d = (q - p).Magnitude(); d < bestDistance) {
      bestDistance = d;
      best = &e;
      point = q;
    }
  }
  return *best;
}

std::set<const game::Waypoint*> WalkingNetwork::Reach(const std::vector<const game::Waypoint*>& start,
                                                      bool forward) const {
  std::set<const game::Waypoint*> seen;
  std::vector<const game::Waypoint*> todo;
  // A node is marked in seen when it is queued, not when it is taken out, so loops in the graph
  // end and no node is queued twice.
  for (const game::Waypoint* w : start)
    if (nodes_.count(w) && seen.insert(w).second) todo.push_back(w);
  while (!todo.empty()) {
    const game::Waypoint* u = todo.back();
    todo.pop_back();
    for (const auto* links : {&edges_, &lifts_})
      for (const Edge& e : *links) {
        const game::Waypoint* next = forward ? (e.from == u ? e.to : nullptr) : (e.to == u ? e.from : nullptr);
        // Only collected nodes take part in the search; an edge toward another is never walked.
        if (next && nodes_.count(next) && seen.insert(next).second) todo.push_back(next);
      }
  }
  return seen;
}

WalkingNetwork::Snap WalkingNetwork::Nearest(engine::Vector3 p) const {
  Snap snap;
  const Edge& e = NearestEdge(p, snap.point);
  snap.distance = (snap.point - p).Magnitude();
  if (!hasMouse_) {
    snap.connected = true;
    return snap;
  }
  // From a point on an edge the mouse reaches either end, and either end reaches it.
  auto touches = [&](const std::set<const game::Waypoint*>& set) { return set.count(e.from) || set.count(e.to); };
  // The two sets may be touched by different ends. With the mouse on A->B and one-way edges B->C
  // and C->D, from_ is {A, B, C, D} and back_ is {A, B}: a point on B->C is connected through B,
  // one on C->D is not.
  snap.connected = touches(from_) && touches(back_);
  return snap;
}

}  // namespace tools
