/*
 * Numbers renderers from a counter kept per world: Sort resets it, and a recursive walk takes one
 * value for each renderer it changes.
 */
#include "game/animation/SpriteSorter.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {
// A type of its own, because the registry is asked for the counter by type.
struct SharedIndex {
  std::int32_t value = 0;
};
}  // namespace

std::int32_t& SpriteSorter::LayerIndex(engine::World& world) {
  return engine::InstanceRegistry::Of(world).Value<SharedIndex>().value;
}

void SpriteSorter::Awake() { Sort(); }

void SpriteSorter::Sort() {
  if (!sort) return;
  LayerIndex(GetWorld()) = layerIndexStart;
  SortChildren(GetTransform());
}

void SpriteSorter::SortChildren(engine::Transform& parent) {
  for (int i = 0; i < parent.GetChildCount(); ++i) {
    engine::Transform& child = *parent.GetChild(i);
    engine::GameObject& object = child.GetGameObject();
    if (auto* renderer = object.GetComponent<engine::Renderer>()) {
      if (object.GetComponent<SpriteSorter>()) continue;  // it sorts itself and its subtree
      renderer->sortingLayerName = layerName;
      // With layerIndexStart 5 the first renderer gets 5 and the next 6. A parent takes its number
      // before its children are walked, and they come before its next sibling.
      renderer->sortingOrder = LayerIndex(GetWorld())++;
    }
    SortChildren(child);
  }
}

}  // namespace game
