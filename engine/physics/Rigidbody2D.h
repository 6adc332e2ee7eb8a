#pragma once
// Rigidbody2D: gives the colliders of its own object a body type. Without one
// an object's colliders are static. Dynamic bodies are simulated by the
// PhysicsWorld and write their placement back to the Transform each step.
#include "engine/core/Component.h"

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() { SetReceivesFrameCalls(false); }

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;  ///< read at every physics step
  float gravityScale = 1;                                ///< multiplies the world's gravity (dynamic bodies)
};

}  // namespace engine
