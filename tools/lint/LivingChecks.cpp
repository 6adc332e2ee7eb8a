/*
 * Inspects the built objects of a scene or template for set-ups that load without error but go
 * wrong in play, mostly around culling groups and camera areas. Check is the entry point: the
 * culler and sound tests take one root at a time, while the tests that pair objects from anywhere
 * in the document take all the roots together. What would break play goes to the problems, and
 * what would only be seen popping in or out goes to the warnings. The objects are only read.
 */
#include "tools/lint/LivingChecks.h"

#include <cstdio>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/spline/BezierSpline.h"
#include "game/animation/MovingObject.h"
#include "game/audio/AudioDestroyAfterPlayed.h"
#include "game/audio/MusicPlayer.h"
#include "game/camera/CameraBounds.h"
#include "game/camera/ObjectGroupCulling.h"
#include "game/encyclopedia/IndexCharacterPlacement.h"
#include "game/encyclopedia/LensMarker.h"
#include "game/navigation/CharacterMovementController.h"

namespace tools {

namespace {

/// True when `ancestor` is `object` or one of its parents.
bool IsOnPath(const engine::GameObject& ancestor, const engine::GameObject& object) {
  // Climbs from the object itself to its root and compares addresses, not names. With a Bird under
  // a Tree, the Tree is on the Bird's path, but the Bird is not on the Tree's.
  for (const engine::Transform* t = &object.GetTransform(); t; t = t->GetParent())
    if (&t->GetGameObject() == &ancestor) return true;
  return false;
}

/// What under `target` (itself included) must never be switched off by a culler; empty when nothing.
std::string Protected(const engine::GameObject& target) {
  // The first hit names the reason, so a target holding both the mouse and a camera is reported
  // for the mouse alone.
  if (target.GetComponentInChildren<game::CharacterMovementController>(true)) return "the mouse";
  if (target.GetComponentInChildren<engine::Camera>(true)) return "a camera";
  if (target.GetComponentInChildren<game::CameraBounds>(true)) return "a camera area (CameraBounds)";
  if (target.GetComponentInChildren<game::LensMarker>(true)) return "a LensMarker (the lens finds only active ones)";
  if (target.GetComponentInChildren<game::IndexCharacterPlacement>(true))
    return "an IndexCharacterPlacement (the index finds only active ones)";
  if (target.GetComponentInChildren<game::MusicPlayer>(true)) return "a MusicPlayer";
  return {};
}

template <class T>
std::vector<const T*> AllOf(const std::vector<const engine::GameObject*>& roots) {
  // Keeps the order of the roots, which decides what GroupOf finds first and which character
  // CheckCameraAreaLayers takes as the mouse.
  std::vector<const T*> out;
  for (const engine::GameObject* root : roots)
    for (const T* c : root->GetComponentsInChildren<T>(true)) out.push_back(c);
  return out;
}

/// The culler whose targets hold `object`, or nullptr.
const game::ObjectGroupCulling* GroupOf(const std::vector<const game::ObjectGroupCulling*>& cullers,
                                        const engine::GameObject& object) {
  // The first culler in the list wins when an object lies under targets of several. Empty target
  // slots are skipped.
  for (const game::ObjectGroupCulling* culler : cullers)
    for (const auto& target : culler->targets)
      if (target && IsOnPath(*target, object)) return culler;
  return nullptr;
}

/// The group's box in the world: its centre is an offset from the culler's position.
engine::Bounds WorldBox(const game::ObjectGroupCulling& culler) {
  // Works on a copy, so the culler's own box stays an offset. A culler at (10, 0) with a box
  // centre of (2, 1) gives a world centre of (12, 1); the culler's rotation and scale are not
  // applied.
  engine::Bounds box = culler.bounds;
  box.center += culler.GetTransform().GetPosition();
  return box;
}

// Points on the edge count as inside, and z is ignored, so the depth of a box never matters.
bool Inside2D(const engine::Bounds& box, engine::Vector3 p) {
  const engine::Vector3 min = box.Min(), max = box.Max();
  return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

std::string Point(engine::Vector3 p) {
  // Two decimals each, as in (1.50, -2.00); snprintf cuts an overlong text instead of writing past
  // the buffer.
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return text;
}

/// The first point of the mover's path (sampled along its length) outside `box`; false when none.
bool PathLeaves(const game::MovingObject& mover, const engine::Bounds& box, engine::Vector3& where) {
  constexpr int kSamples = 256;
  engine::SplineIterator it = mover.spline->CreateIterator();
  // Takes 257 samples so that both ends are included: i = 0 gives 0, 128 gives 0.5 and 256 gives
  // 1. The output point is overwritten at each step, so it means something only when the result is
  // true.
  for (int i = 0; i <= kSamples; ++i) {
    it.SetOffsetPercent(static_cast<float>(i) / kSamples);
    where = it.GetPosition();
    if (!Inside2D(box, where)) return true;
  }
  return false;
}

void CheckMoverPaths(const std::vector<const engine::GameObject*>& roots,
                     const std::vector<const game::ObjectGroupCulling*>& cullers, const std::string& file,
                     std::vector<std::string>& warnings) {
  for (const game::MovingObject* mover : AllOf<game::MovingObject>(roots)) {
    if (!mover->spline || !mover->targetTransform) continue;
    // The group is looked up for the object being carried, not for the mover, which may sit
    // elsewhere. An object in no group cannot be culled away on its path, so it needs no test.
    const game::ObjectGroupCulling* culler = GroupOf(cullers, mover->targetTransform->GetGameObject());
    engine::Vector3 where;
    if (culler && PathLeaves(*mover, WorldBox(*culler), where))
      warnings.push_back(file + ": mover " + mover->GetName() + " carries " + mover->targetTransform->GetName() +
                         " out of the box of its culling group " + culler->GetName() + " (at " + Point(where) +
                         "): it would vanish or appear in view");
  }
}

}  // namespace

void LivingChecks::Check(const std::vector<const engine::GameObject*>& roots, const std::string& file,
                         const engine::PhysicsWorld* physics, Findings found) {
  for (const engine::GameObject* root : roots) {
    CheckCullers(*root, file, found.problems);
    CheckSelfRemovingSounds(*root, file, found.problems);
  }
  CheckMoverPaths(roots, AllOf<game::ObjectGroupCulling>(roots), file, found.warnings);
  CheckGroupBoxes(roots, file, found.warnings);
  // The layer test needs the physics settings and is left out when no physics world is given.
  if (physics) CheckCameraAreaLayers(roots, file, *physics, found.problems);
}

void LivingChecks::CheckCullers(const engine::GameObject& root, const std::string& file,
                                std::vector<std::string>& problems) {
  for (const game::ObjectGroupCulling* culler : root.GetComponentsInChildren<game::ObjectGroupCulling>(true)) {
    const std::string who = file + ": culler " + culler->GetGameObject().GetName() + " has target ";
    for (const auto& target : culler->targets) {
      if (!target) continue;
      // Tested before the protected components, so a target that holds the culler gives one
      // problem, not two.
      if (IsOnPath(*target, culler->GetGameObject()))
        problems.push_back(who + target->GetName() + " holding the culler itself (hidden, it never shows again)");
      else if (std::string what = Protected(*target); !what.empty())
        problems.push_back(who + target->GetName() + " holding " + what + ", which must stay active");
    }
  }
}

void LivingChecks::CheckSelfRemovingSounds(const engine::GameObject& root, const std::string& file,
                                           std::vector<std::string>& problems) {
  for (const auto* sound : root.GetComponentsInChildren<game::AudioDestroyAfterPlayed>(true)) {
    // Looks only at the source on the same object; without one there is no loop to report.
    const auto* source = sound->GetGameObject().GetComponent<engine::AudioSource>();
    if (source && source->loop)
      problems.push_back(file + ": AudioDestroyAfterPlayed on " + sound->GetGameObject().GetName() +
                         " has a looping source, so it would never be removed");
  }
}

void LivingChecks::CheckGroupBoxes(const std::vector<const engine::GameObject*>& roots, const std::string& file,
                                   std::vector<std::string>& warnings) {
  constexpr float kSlack = 0.01f;  // rounding of authored numbers
  for (const game::ObjectGroupCulling* culler : AllOf<game::ObjectGroupCulling>(roots)) {
    engine::Bounds box = WorldBox(*culler);
    // No slack on z, because Inside2D does not look at it.
    box.extents += engine::Vector3{kSlack, kSlack, 0};
    for (const auto& target : culler->targets) {
      if (!target) continue;
      for (const engine::Renderer* r : target->GetComponentsInChildren<engine::Renderer>(true)) {
        const engine::Bounds drawn = r->GetBounds();
        // Two opposite corners are enough for axis-aligned boxes: if both lie inside, so does
        // everything between them. With a group from x = 0 to 10, a picture drawn from 8 to 12
        // fails on its Max corner.
        if (!Inside2D(box, drawn.Min()) || !Inside2D(box, drawn.Max()))
          warnings.push_back(file + ": " + r->GetName() + " of culler " + culler->GetName() + "'s target " +
                             target->GetName() + " draws from " + Point(drawn.Min()) + " to " + Point(drawn.Max()) +
                             ", outside the group's box: it would appear in view");
      }
    }
  }
}

void LivingChecks::CheckCameraAreaLayers(const std::vector<const engine::GameObject*>& roots, const std::string& file,
                                         const engine::PhysicsWorld& physics, std::vector<std::string>& problems) {
  const auto characters = AllOf<game::CharacterMovementController>(roots);
  if (characters.empty()) return;  // without the mouse there is no layer to allow
  const int mouse = characters.front()->GetGameObject().layer;
  // A set, so that many areas sharing a layer give one report and not one per area.
  std::set<int> areaLayers;
  for (const game::CameraBounds* area : AllOf<game::CameraBounds>(roots)) areaLayers.insert(area->GetGameObject().layer);
  // Gives the number, followed by the quoted name when the layer has one.
  auto named = [&](int layer) {
    const std::string& name = physics.LayerToName(layer);
    return std::to_string(layer) + (name.empty() ? "" : " \"" + name + "\"");
  };
  for (const int area : areaLayers) {
    // The rule has two halves: an area's layer must meet the mouse's layer and no other. With
    // areas on 9 and the mouse on 8, the pair 9 and 8 must be on, and 9 with any other layer must
    // be off, 9 with itself included.
    if (!physics.GetLayerCollision(area, mouse))
      problems.push_back(file + ": the camera areas' layer " + named(area) + " does not meet the mouse's layer " +
                         named(mouse) + ": the camera would never change areas");
    for (int layer = 0; layer < 32; ++layer)
      if (layer != mouse && physics.GetLayerCollision(area, layer))
        problems.push_back(file + ": layer " + named(layer) + " meets the camera areas' layer " + named(area) +
                           " (physics settings): only the mouse's layer " + named(mouse) + " may reach them");
  }
}

}  // namespace tools
