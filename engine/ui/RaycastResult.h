#pragma once
// RaycastResult: one object found under a pointer, with the keys that decide
// which of several hits is in front. The event system sorts the results of all
// raycasters with RaycastResult::InFront.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class IRaycaster;

struct RaycastResult {
  /// The object that was hit (a UI graphic's object or a collider's object).
  Ref<GameObject> gameObject;
  /// The raycaster that found it; valid while that raycaster is registered.
  const IRaycaster* module = nullptr;

  /// Broadest key: screen overlays (2) over camera-drawn UI (1) over the scene (0).
  int tier = 0;
  /// Order between canvases (canvas sorting order) or the camera depth for scene hits.
  float order = 0;
  /// Sorting layer value (scene hits; 0 for UI).
  int sortingLayer = 0;
  /// Order in layer (scene) or draw index inside the canvas (UI): higher is in front.
  int sortingOrder = 0;
  /// Hierarchy draw depth among equals (higher is in front).
  int depth = 0;
  /// Distance from the camera, world units (smaller is in front).
  float distance = 0;
  /// Last tie-break: the object created later is in front.
  std::uint64_t creation = 0;

  /// Where the hit was found, screen pixels and world units.
  Vector2 screenPosition;
  Vector3 worldPosition;

  [[nodiscard]] bool IsValid() const { return static_cast<bool>(gameObject); }
  /// True when `a` is drawn in front of `b`.
  [[nodiscard]] static bool InFront(const RaycastResult& a, const RaycastResult& b);
};

}  // namespace engine
