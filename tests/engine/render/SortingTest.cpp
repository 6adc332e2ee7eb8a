// Draw order of a mixed scene: sorting layer, then order in layer, then hierarchy.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

TEST(Sorting, LayerThenOrderThenHierarchy) {
  World world({.logToStderr = false});
  // No platform is needed, as the test reads only the computed order and no pixels.
  auto& render = world.AddSystem<RenderSystem>(world, nullptr);
  world.CreateGameObject("Cam").AddComponent<Camera>();
  // Objects without a parent follow one another in the order they are added, which decides ties in
  // layer and order.
  auto add = [&](const char* name, const char* layer, int order, GameObject* parent = nullptr) -> GameObject& {
    auto& go = world.CreateGameObject(name, parent);
    auto& r = go.AddComponent<SpriteRenderer>();
    r.sortingLayerName = layer;
    r.sortingOrder = order;
    return go;
  };
  // Added first and with the lowest order, yet expected last: the layer outweighs both.
  add("gui", "GUI", -100);
  auto& parent = add("parent", "Default", 0);
  add("child", "Default", 0, &parent);
  add("front", "Foreground", 0);
  add("back2", "Background", 2);
  add("back1", "Background", 1);
  // Falls back to Default, so it lands between "child" and "sibling", just where it was added.
  add("unknownLayer", "NoSuchLayer", 0);
  add("defaultLow", "Default", -1);
  add("sibling", "Default", 0);
  add("backAlso1", "Background", 1);
  // This object and the disabled renderer below must be absent from the list, not merely sorted
  // last.
  auto& hidden = add("inactive", "Default", 0);
  hidden.SetActive(false);
  add("disabled", "Default", 0).GetComponent<SpriteRenderer>()->SetEnabled(false);
  world.Step(1.0f / 60);

  std::vector<std::string> names;
  for (Renderer* r : render.DrawOrder()) names.push_back(r->GetName());
  // Default shows all three rules: -1 comes first, then the zeros in hierarchy order, with the
  // child right after its parent.
  EXPECT_EQ(names, (std::vector<std::string>{"back1", "backAlso1", "back2", "defaultLow", "parent", "child",
                                             "unknownLayer", "sibling", "front", "gui"}));
  EXPECT_EQ(SortingLayers::IndexOf("Background"), 0);
  EXPECT_EQ(SortingLayers::IndexOf("GUI"), 3);
  EXPECT_EQ(SortingLayers::IndexOf("gui"), 1) << "names are case-sensitive; unknown means Default";
}

}  // namespace
}  // namespace engine
