/*
 * Draws a fade's quad and stamps it with the frame count.
 */
#include "game/flow/FadeQuad.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace game {

void FadeQuad::Draw(engine::World& world, engine::Color color, float alpha) {
  lastAlpha_ = alpha;
  lastFrame_ = world.GetTime().frameCount;
  if (auto* render = world.GetSystem<engine::RenderSystem>())
    render->DrawFullScreenQuad({color.r, color.g, color.b, alpha});
}

float FadeQuad::AlphaThisFrame(engine::World& world) const {
  // The stamp makes the alpha expire: 0.4 drawn in frame 7 reads 0 in frame 8.
  return lastFrame_ == world.GetTime().frameCount ? lastAlpha_ : 0.0f;
}

}  // namespace game
