/*
 * Places and sizes a box from a text's rendered bounds, in a coroutine that first waits for the
 * end of the frame; fitted_ and refit_ carry an interrupted wait over to the next enabling.
 */
#include "game/menus/TextBox.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace game {

void TextBox::Awake() { StartCoroutine(FitAfterLayout()); }

void TextBox::OnEnable() {
  if (!refit_) return;
  refit_ = false;
  StartCoroutine(FitAfterLayout());
}

void TextBox::OnDisable() {
  if (fitted_) return;
  StopAllCoroutines();
  refit_ = true;
}

engine::Routine TextBox::FitAfterLayout() {
  co_await engine::WaitForEndOfFrame();
  UpdateBox();
  fitted_ = true;
  co_await engine::WaitForNextFrame();
}

void TextBox::UpdateBox() {
  engine::Transform& own = GetTransform();
  if (!own.GetParent() || !textRenderer) return;
  const float scaleX = textRenderer->GetTransform().GetLossyScale().x;
  // A text scaled to nothing has no size to fit.
  if (scaleX == 0.0f || !std::isfinite(scaleX)) return;
  const engine::Bounds bounds = textRenderer->GetBounds();
  // A world width of 6 at x scale 2 gives 3; with offset 0.5 the box scale becomes 3.5. The x
  // scale divides the height too.
  const engine::Vector3 size = bounds.Size() * (1.0f / scaleX);
  own.SetPosition(bounds.center + engine::Vector3{0.0f, 0.0f, 0.01f});
  own.SetLocalScale({size.x + offset, size.y + offset, 1.0f});
}

}  // namespace game
