#pragma once
// FadeQuad: the screen-covering quad of a fade, drawn after the frame has
// rendered (from a routine waiting for the end of the frame). It remembers the
// alpha it drew and in which frame, so the state snapshot can tell how covered
// the screen is. Without a renderer (tests) it only remembers.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace game {

class FadeQuad {
 public:
  /// Covers the screen with the red, green and blue of `color` at opacity `alpha` (0..1);
  /// the colour's own alpha is ignored.
  void Draw(engine::World& world, engine::Color color, float alpha);
  /// The alpha drawn in the world's latest frame; 0 when nothing was drawn in it.
  [[nodiscard]] float AlphaThisFrame(engine::World& world) const;

 private:
  float lastAlpha_ = 0;
  std::int64_t lastFrame_ = -1;
};

}  // namespace game
