#pragma once
// Renderer: base of everything the cameras draw in the scene. Draw order:
// sorting layer, then sortingOrder, then hierarchy order (depth-first).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderContext.h"

namespace engine {

class Camera;

class Renderer : public Component {
 public:
  Renderer();

  std::string sortingLayerName = "Default";  ///< "Background", "Default", "Foreground", "GUI"
  int sortingOrder = 0;                      ///< order inside the layer, lower first

  /// World-space box of what is drawn (z extent 0).
  [[nodiscard]] virtual Bounds GetBounds() const = 0;
  /// Seen by at least one camera at the last render.
  [[nodiscard]] bool IsVisible() const { return !visibleTo_.empty(); }
  /// Seen by this camera at the last render.
  [[nodiscard]] bool IsVisibleTo(const Camera& camera) const;
  /// Rank of sortingLayerName (see SortingLayers).
  [[nodiscard]] int SortingLayerIndex() const;

  /// Emits the geometry for one camera. Called only for enabled renderers on active objects.
  virtual void Draw(RenderContext& ctx) = 0;

  void OnDisable() override;

 private:
  friend class RenderSystem;
  std::vector<const void*> visibleTo_;  ///< camera identities (Ref keys) seen at the last render
};

}  // namespace engine
