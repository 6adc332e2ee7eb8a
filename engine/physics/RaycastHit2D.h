#pragma once
// RaycastHit2D: the result of a 2D ray or point query.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
  Ref<Collider2D> collider;  ///< empty when nothing was hit; reads empty once the collider is destroyed
  Vector2 point;             ///< world point of the hit (the origin for point queries and rays starting inside)
  Vector2 normal;            ///< unit surface normal at the hit, facing the ray; zero for point queries
  float distance = 0;        ///< world units from the origin to the hit
  float fraction = 0;        ///< distance as a fraction of the requested distance

  explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace engine
