#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/IVisibilityListener.h"
#include "engine/render/SortingLayers.h"

namespace engine {

Renderer::Renderer() { SetReceivesFrameCalls(false); }

bool Renderer::IsVisibleTo(const Camera& camera) const {
  return std::find(visibleTo_.begin(), visibleTo_.end(), static_cast<const void*>(&camera)) != visibleTo_.end();
}

int Renderer::SortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayerName); }

void Renderer::OnDisable() {
  if (visibleTo_.empty()) return;
  visibleTo_.clear();
  // A renderer that stops drawing leaves every view; an object on its way out tells no one.
  GameObject& go = GetGameObject();
  if (go.IsDestroyRequested() || IsDestroyRequested()) return;
  for (auto* l : go.GetComponents<IVisibilityListener>()) l->OnBecameInvisible();
}

}  // namespace engine
