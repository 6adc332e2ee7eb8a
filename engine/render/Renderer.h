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

/// What a renderer's box depends on besides its Transform (see Renderer::ShapeOf).
struct RendererShape {
  const void* source = nullptr;  ///< e.g. the sprite drawn
  Rect local;                    ///< e.g. the sprite's rectangle around the pivot, world units
  bool operator==(const RendererShape& o) const {
    return source == o.source && local.x == o.local.x && local.y == o.local.y && local.width == o.local.width &&
           local.height == o.local.height;
  }
};

class Renderer : public Component {
 public:
  Renderer();

  std::string sortingLayerName = "Default";  ///< "Background", "Default", "Foreground", "GUI"
  int sortingOrder = 0;                      ///< order inside the layer, lower first

  /// World-space box of what is drawn (z extent 0).
  [[nodiscard]] virtual Bounds GetBounds() const = 0;
  /// Fills in everything GetBounds depends on apart from the Transform and returns true,
  /// so culling reads the box again only when one of them changes; false (the default)
  /// when the renderer cannot tell, and its box is read every frame.
  [[nodiscard]] virtual bool ShapeOf(RendererShape&) const { return false; }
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
