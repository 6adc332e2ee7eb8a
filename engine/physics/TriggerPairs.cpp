/*
 * Turns the difference between two steps' overlap maps into enter, exit and stay calls. Deliver
 * first gathers notices for both sides of each pair, then stores the new map, and only then calls
 * listeners. Colliders that go away between steps are taken out of the stored map beforehand, with
 * or without a queued exit.
 */
#include "engine/physics/TriggerPairs.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ITriggerListener.h"

namespace engine {

void TriggerPairs::EndWithExit(std::uint64_t serial) {
  for (auto it = previous_.begin(); it != previous_.end();) {
    if (it->first.first == serial || it->first.second == serial) {
      // Queued because the pair leaves the map here, where Deliver would otherwise find it
      // missing. If it overlaps again by the next step, listeners get an exit and then an enter.
      pendingExits_.push_back(it->second);
      it = previous_.erase(it);
    } else {
      ++it;
    }
  }
}

void TriggerPairs::EndSilently(std::uint64_t serial) {
  std::erase_if(previous_, [serial](const auto& kv) { return kv.first.first == serial || kv.first.second == serial; });
}

namespace {
// Destroyed, or about to be (a destroy asked for this frame): it says nothing more.
bool Leaving(const Ref<Collider2D>& c) {
  if (!c || c->IsDestroyRequested()) return true;
  // A destroy request on any ancestor counts as well, so the whole parent chain is walked.
  for (const GameObject* o = &c->GetGameObject(); o; o = o->GetParent())
    if (o->IsDestroyRequested()) return true;
  return false;
}
}  // namespace

void TriggerPairs::Collect(std::vector<Notice>& out, Kind kind, const Pair& p) {
  // A pair with a destroyed collider says nothing to either side.
  if (Leaving(p.a) || Leaving(p.b)) return;
  out.push_back({kind, p.a, p.b});
  out.push_back({kind, p.b, p.a});
}

void TriggerPairs::Deliver(PairMap current, Log& log) {
  std::vector<Notice> notices;
  for (auto& p : pendingExits_) Collect(notices, Kind::Exit, p);
  pendingExits_.clear();
  for (auto& [key, p] : previous_)
    if (!current.contains(key)) Collect(notices, Kind::Exit, p);
  for (auto& [key, p] : current)
    if (!previous_.contains(key)) Collect(notices, Kind::Enter, p);
  for (auto& [key, p] : current)
    if (previous_.contains(key)) Collect(notices, Kind::Stay, p);
  // Stored before any listener runs, so a listener that ends a collider's pairs changes the new
  // map, and its exits wait for the next Deliver.
  previous_ = std::move(current);
  for (auto& n : notices) Notify(n, log);
}

void TriggerPairs::Notify(const Notice& n, Log& log) {
  if (!n.self || !n.other) return;  // destroyed by an earlier listener
  // Listeners are gathered as references first, since a callback may add or remove components;
  // each reference is checked again before its call.
  std::vector<Ref<Component>> listeners;
  for (auto& c : n.self->GetGameObject().Components())
    if (!c->IsDead() && dynamic_cast<ITriggerListener*>(c.get())) listeners.emplace_back(c.get());
  for (auto& ref : listeners) {
    Component* c = ref.Get();
    if (!c || !n.self || !n.other) continue;
    auto* l = dynamic_cast<ITriggerListener*>(c);
    try {
      if (n.kind == Kind::Enter) l->OnTriggerEnter2D(*n.other);
      else if (n.kind == Kind::Exit) l->OnTriggerExit2D(*n.other);
      else l->OnTriggerStay2D(*n.other);
    } catch (const std::exception& ex) {
      log.Error(std::string("trigger listener of ") + c->GetName() + ": " + ex.what(), c);
    }
  }
}

}  // namespace engine
