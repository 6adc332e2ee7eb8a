/*
 * Keeps the scene's waypoints in one indexed list and answers nearest-point, shortest-path and
 * sliding queries on it. FindPath, FindClosestPosition and FindPositionInGraph first call
 * EnsureGraph, and NearestEdge then measures the edges against a fresh snapshot of node positions.
 * FindPath splices the start and goal nodes into the edges it found, and one of the two searches
 * fills the distances and predecessors that GeneratePath turns into a sequence. A node's slot
 * indexes the list, the snapshot and the search arrays alike, so entries must not be removed or
 * reordered once the graph is built.
 */
#include "game/navigation/WaypointManager.h"

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "game/navigation/GraphGeometry.h"

namespace game {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;

// --- lifecycle and graph build ---------------------------------------------

WaypointManager* WaypointManager::Instance(engine::World& world) {
  return engine::SingleInstance<WaypointManager>::Get(world);
}

void WaypointManager::Awake() {
  engine::SingleInstance<WaypointManager>::Claim(*this, "Destroying other waypoint manager");
}

void WaypointManager::Start() {
  // A refused manager is destroyed at the end of the frame; it must not add nodes meanwhile.
  if (Instance(GetWorld()) == this) EnsureGraph();
}

void WaypointManager::EnsureGraph() {
  if (!built_) {
    built_ = true;
    // Both temporary nodes are created under the manager before its children are collected, so the
    // loop below gives them slots like scene nodes.
    startWaypoint = &CreateWaypoint(Vector3::Zero(), {}, "startWaypoint");
    endWaypoint = &CreateWaypoint(Vector3::Zero(), {}, "endWaypoint");
    // Only nodes active now take part; the list is not rebuilt later.
    waypoints.clear();
    for (Waypoint* w : GetGameObject().GetComponentsInChildren<Waypoint>()) IndexNode(*w);
    return;
  }
  // Someone destroyed a temporary node: make it again so searches keep working.
  for (Ref<Waypoint>* temporary : {&startWaypoint, &endWaypoint}) {
    if (*temporary) continue;
    Waypoint& w = CreateWaypoint(Vector3::Zero(), {}, temporary == &startWaypoint ? "startWaypoint" : "endWaypoint");
    *temporary = &w;
    // The new node goes to the end and the destroyed one's empty entry stays, so no other slot
    // changes. An inactive node stays unlisted: SlotOf then gives -1 for it, and without a start
    // slot BeginSearch reports failure.
    if (w.GetGameObject().IsActiveInHierarchy()) IndexNode(w);
  }
}

void WaypointManager::IndexNode(Waypoint& w) {
  w.graphSlot_ = static_cast<int>(waypoints.size());
  waypoints.emplace_back(&w);
}

int WaypointManager::SlotOf(const Waypoint* w) const {
  if (!w) return -1;
  const int slot = w->graphSlot_;
  // Only this list's own entry counts (the slot of a node that is not ours reads as none).
  if (slot < 0 || slot >= static_cast<int>(waypoints.size()) || waypoints[static_cast<std::size_t>(slot)].Get() != w)
    return -1;
  return slot;
}

// Entries of destroyed nodes keep an old or default position here. NearestEdge skips such nodes
// and SlotOf gives no index for them, so those values are not read.
void WaypointManager::RefreshPositions() {
  positions_.resize(waypoints.size());
  for (std::size_t i = 0; i < waypoints.size(); ++i)
    if (const Waypoint* w = waypoints[i].Get()) positions_[i] = w->Position();
}

Waypoint& WaypointManager::CreateWaypoint(Vector3 position, std::vector<Ref<Waypoint>> TargetWaypoints,
                                          const std::string& waypointName) {
  Waypoint& w = MakeWaypointObject(position, waypointName);
  w.targetWaypoints = std::move(TargetWaypoints);
  w.ConnectTargets();
  return w;
}

Waypoint& WaypointManager::MakeWaypointObject(Vector3 position, const std::string& waypointName) {
  auto* resources = GetWorld().GetSystem<engine::Resources>();
  if (resources && !templateUnavailable_) {
    if (engine::GameObject* go =
            resources->Instantiate("Waypoint", position, engine::Quaternion::Identity(), &GetTransform())) {
      go->SetName(waypointName);
      if (auto* w = go->GetComponent<Waypoint>()) return *w;
      return go->AddComponent<Waypoint>();
    }
  }
  // Reached also when there is no Resources system, so that case gets the same single warning.
  if (!templateUnavailable_) {
    // Said once per manager; every later waypoint is made in code without retrying.
    templateUnavailable_ = true;
    GetLog().Warning("Waypoint template unavailable; waypoints are made in code", this);
  }
  engine::GameObject& go = GetWorld().CreateGameObject(waypointName, &GetGameObject());
  go.GetTransform().SetPosition(position);
  return go.AddComponent<Waypoint>();
}

// --- nearest-point queries and splicing ------------------------------------

WaypointManager::EdgeHit WaypointManager::NearestEdge(Vector3 position, const Waypoint* importantWaypoint) {
  RefreshPositions();
  EdgeHit hit;
  float best = engine::Mathf::Infinity;
  for (std::size_t i = 0; i < waypoints.size(); ++i) {
    Waypoint* w = waypoints[i].Get();
    if (!w) continue;
    const Vector3 a = positions_[i];
    // A two-way connection comes up twice, once from each end, so which end becomes w1 says
    // nothing about the walking direction.
    for (const auto& tRef : w->targetWaypoints) {
      Waypoint* t = tRef.Get();
      if (!t) continue;
      const Vector3 b = PositionOf(*t, SlotOf(t));
      // Its point is also an end of the neighbouring edges, and it has no direction.
      if (geometry::IsDegenerate(a, b)) continue;
      const Vector3 p = geometry::NearestPointOnSegment(a, b, position);
      const float d = Vector3::Distance(position, p);
      // With A at 0, B at 10, the start spliced in at 2 and a goal at 7, the edges A-B and start-B
      // are both at distance 0. Preferring start-B links the goal to the start, a walk of 5;
      // linking it to A and B instead would force the walk back through A, 2 + 7 = 9.
      const bool touchesImportant = importantWaypoint && (w == importantWaypoint || t == importantWaypoint);
      if (d < best || (d == best && touchesImportant)) {
        best = d;
        hit = {w, t, p};
      }
    }
  }
  return hit;
}

WaypointPosition WaypointManager::FindPositionInGraph(Vector3 position, const Waypoint* importantWaypoint) {
  EnsureGraph();
  const EdgeHit hit = NearestEdge(position, importantWaypoint);
  if (!hit.w1) return WaypointPosition(position);
  return WaypointPosition(hit.w1, hit.w2, hit.point);
}

Vector3 WaypointManager::FindClosestPosition(Vector3 position) {
  EnsureGraph();
  const EdgeHit hit = NearestEdge(position, nullptr);
  return hit.w1 ? hit.point : position;
}

// The waypoint is itself a graph node when FindPath calls this, so its old links must be gone
// first, or the nearest edge could be one of its own.
bool WaypointManager::CreateWaypointInGraph(Vector3 position, Waypoint& waypoint, const Waypoint* importantWaypoint) {
  const WaypointPosition g = FindPositionInGraph(position, importantWaypoint);
  if (!g.HasEdge()) return false;
  waypoint.GetTransform().SetPosition(g.position);
  waypoint.targetWaypoints = {g.w1, g.w2};
  waypoint.rotateCharacter = g.w1->rotateCharacter && g.w2->rotateCharacter;
  waypoint.cameraOffset = Vector3::Lerp(g.w1->cameraOffset, g.w2->cameraOffset, g.progress);
  waypoint.ConnectTargets();
  return true;
}

// --- the search ---------------------------------------------------------------

std::optional<WaypointSequence> WaypointManager::FindPath(Vector3 start, Vector3 target) {
  EnsureGraph();
  Waypoint* s = startWaypoint.Get();
  Waypoint* e = endWaypoint.Get();
  // Unhook both from the previous search so it leaves no trace in this one.
  if (s) s->CleanConnections();
  if (e) e->CleanConnections();
  if (!s || !e) return std::nullopt;
  // The start goes in first, so a goal on the start's own edge ties in favour of the
  // sub-edge that touches the start and the walk goes straight there.
  if (!CreateWaypointInGraph(start, *s, nullptr) || !CreateWaypointInGraph(target, *e, s)) return std::nullopt;
  // The returned sequence refers to the temporary nodes, so they stay spliced in after the search.
  // The next FindPath moves them, and with them the ends of an earlier path.
  return searchStrategy == SearchStrategy::Linear ? SearchLinear() : SearchHeap();
}

int WaypointManager::BeginSearch() {
  const std::size_t n = waypoints.size();
  dist.assign(n, engine::Mathf::Infinity);
  previous.assign(n, -1);
  open_.assign(n, 0);
  q.clear();
  heap_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    if (!waypoints[i]) continue;
    open_[i] = 1;
    q.push_back(static_cast<int>(i));
  }
  // The goal node was moved after the last NearestEdge snapshot, so the positions must be taken
  // again.
  RefreshPositions();
  const int s = SlotOf(startWaypoint.Get());
  if (s >= 0) dist[static_cast<std::size_t>(s)] = 0;
  return s;
}

// The caller closes u first, so its distance is final and can serve as the base. With base 3 and
// an edge of 2, a neighbour at 6 drops to 5 and gets u as predecessor, while one already at 5 is
// left as it is.
template <class OnImproved>
void WaypointManager::Relax(int u, OnImproved onImproved) {
  const Waypoint& node = *waypoints[static_cast<std::size_t>(u)];
  const Vector3 from = positions_[static_cast<std::size_t>(u)];
  const float base = dist[static_cast<std::size_t>(u)];
  for (const auto& vRef : node.targetWaypoints) {
    const int v = SlotOf(vRef.Get());
    if (v < 0 || !open_[static_cast<std::size_t>(v)]) continue;
    const float alt = base + Vector3::Distance(from, positions_[static_cast<std::size_t>(v)]);
    // Strictly shorter only: among equal walks the predecessor found first stays.
    if (dist[static_cast<std::size_t>(v)] > alt) {
      dist[static_cast<std::size_t>(v)] = alt;
      previous[static_cast<std::size_t>(v)] = u;
      onImproved(alt, v);
    }
  }
}

std::optional<WaypointSequence> WaypointManager::SearchLinear() {
  if (BeginSearch() < 0) return std::nullopt;
  const int goal = SlotOf(endWaypoint.Get());
  while (!q.empty()) {
    const int at = FindSmallestDistance(q);
    if (at < 0) break;
    const int u = q[static_cast<std::size_t>(at)];
    if (u == goal) return GeneratePath(u);
    // Erasing in place keeps q in ascending list order, so the scan resolves ties by list position
    // as the heap does; moving the last entry into the gap would break that.
    q.erase(q.begin() + at);
    open_[static_cast<std::size_t>(u)] = 0;
    Relax(u, [](float, int) {});
  }
  return std::nullopt;
}

std::optional<WaypointSequence> WaypointManager::SearchHeap() {
  // The heap's order (distance, then list position) is the order in which the linear scan
  // picks nodes, so both settle the same nodes in the same order and give the same path.
  const int s = BeginSearch();
  if (s < 0) return std::nullopt;
  const int goal = SlotOf(endWaypoint.Get());
  const auto later = std::greater<std::pair<float, int>>();
  heap_.emplace_back(0.0f, s);
  while (!heap_.empty()) {
    std::pop_heap(heap_.begin(), heap_.end(), later);
    const auto [d, u] = heap_.back();
    heap_.pop_back();
    // Entries left behind by a later improvement, or for settled nodes, are stale.
    if (!open_[static_cast<std::size_t>(u)] || d != dist[static_cast<std::size_t>(u)]) continue;
    if (u == goal) return GeneratePath(u);
    open_[static_cast<std::size_t>(u)] = 0;
    // An improved node is pushed again rather than updated in place. If node 4 was pushed at 9 and
    // then at 7, the entry at 7 comes out first and closes it, and the one at 9 is skipped by the
    // check above.
    Relax(u, [&](float alt, int v) {
      heap_.emplace_back(alt, v);
      std::push_heap(heap_.begin(), heap_.end(), later);
    });
  }
  return std::nullopt;
}

int WaypointManager::FindSmallestDistance(const std::vector<int>& nodes) const {
  int chosen = -1;
  float min = engine::Mathf::Infinity;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const float d = dist[static_cast<std::size_t>(nodes[i])];
    if (d < min) {
      min = d;
      chosen = static_cast<int>(i);
    }
  }
  return chosen;
}

WaypointSequence WaypointManager::GeneratePath(int u) const {
  std::vector<Ref<Waypoint>> path;
  // Follows predecessors until the start's -1: with previous[7] = 4, previous[4] = 2 and
  // previous[2] = -1 it collects 7, 4, 2, and the reversal gives 2, 4, 7.
  for (int at = u; at >= 0; at = previous[static_cast<std::size_t>(at)]) path.push_back(waypoints[static_cast<std::size_t>(at)]);
  std::reverse(path.begin(), path.end());
  return WaypointSequence(std::move(path));
}

// --- steering -------------------------------------------------------------------

void WaypointManager::MoveInDirection(engine::Transform& movedObject, Vector2 direction, float speed,
                                      Vector2& velocity, Vector3& targetCameraPosition) {
  // The place on the network is looked up again on each call, so an object standing off it is
  // first pulled onto the nearest edge, and that pull is part of the reported velocity.
  const Vector3 before = movedObject.GetPosition();
  WaypointPosition g = FindPositionInGraph(before, nullptr);
  if (!g.HasEdge()) {
    velocity = Vector2::Zero();
    targetCameraPosition = before;
    return;
  }
  const Vector3 heading(direction.x, direction.y, 0);
  float step = GetTime().deltaTime * speed;
  // The edge may be stored against the heading. On an edge running toward +x with direction (-1,
  // 0) the angle is 180 degrees, so a step of 0.06 becomes -0.06 and the point moves toward w1;
  // exactly 90 degrees also goes that way.
  if (geometry::Angle(g.w2->Position() - g.w1->Position(), heading) >= 90.0f) step = -step;
  g.UpdateProgress(step, heading);
  velocity = (g.position - before).XY();
  movedObject.SetPosition(g.position);
  targetCameraPosition =
      movedObject.GetPosition() + Vector3::Lerp(g.w1->cameraOffset, g.w2->cameraOffset, g.progress);
}

// --- debug ------------------------------------------------------------------------

nlohmann::json WaypointManager::DebugGraphJson() const {
  // Before the build the children are read directly instead of calling EnsureGraph, so taking a
  // snapshot does not create the temporary nodes.
  std::vector<const Waypoint*> nodes;
  if (built_) {
    for (const auto& w : waypoints)
      if (w) nodes.push_back(w.Get());
  } else {
    for (const Waypoint* w : GetGameObject().GetComponentsInChildren<Waypoint>()) nodes.push_back(w);
  }
  nlohmann::json out = nlohmann::json::array();
  for (const Waypoint* w : nodes) {
    const Vector3 p = w->Position();
    nlohmann::json targets = nlohmann::json::array();
    for (const auto& t : w->targetWaypoints)
      if (t) targets.push_back(t->GetName());
    out.push_back({{"name", w->GetName()}, {"position", {p.x, p.y, p.z}}, {"targets", std::move(targets)}});
  }
  return out;
}

}  // namespace game
